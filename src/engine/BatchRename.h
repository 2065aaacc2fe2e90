#pragma once

#include <string>

class EngineHost;
class Folder;

// Shows in the output list the new name of every eligible file of the input list.
// Throws EConvertError for settings that are no integers or more than 224 digit places.
void RunPreview(EngineHost& host, Folder& folder);

// Moves every eligible file to its new name, in list order, with progress; then re-reads the
// listing. Refused with a warning, nothing moved, before a directory has been chosen and for a
// prefix that makes hidden files. Throws EConvertError as RunPreview, EJournalError when its
// journal cannot be written or another batch runs (the batch lock is held from the journal's
// creation to its last record), and EInOutError naming the file and its new name when a move
// fails (the batch stops at that file). The user may stop it after any file: the journal records
// how many moves were made, and the host shows it. The settings controls are enabled again on
// every way out.
void RunRename(EngineHost& host, Folder& folder);

// The rename's refusal of a prefix whose new names it would not make: hidden files, or names
// that lead out of the directory. Shows the warning and returns true for such a prefix; a dry run
// asks it to refuse what the rename would.
bool RefusesPrefix(EngineHost& host, Folder& folder, const std::string& prefix);
