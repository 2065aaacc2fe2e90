#pragma once

#include "engine/UserText.h"

#include <cstddef>
#include <optional>
#include <string>

class EngineHost;
class Folder;

// The caption of the rename's note at its end.
//: The caption of the note at the end of a rename.
inline constexpr TextPattern kRenameCaption = NUMERANT_TEXT("BatchRename", "Rename");

// The warning of a preview or rename refused for too few digit places: the window's words, which
// a host whose settings have other names says in its own.
inline constexpr TextPattern TooFewDigitPlacesText =
    NUMERANT_TEXT("BatchRename", "Error: More files than digit places for new name. Increase "
                                 "digit places, or click the [Auto] button.");

// Shows in the output list the new name of every eligible file of the input list, made by the
// host's name format, and marks the first row whose name the rename would refuse (MarkRefusedRow)
// or else where it would stop (MarkStoppingRow). With the
// host's NumberSetsTogether, the files of a photo take one number (NameSets), and the digit places
// need to write the number of sets; with RenumberAmongThemselves, only a new name held by a file
// outside the batch is marked.
// Throws EConvertError for settings that are no integers or more than 224 digit places.
void RunPreview(EngineHost& host, Folder& folder);

// Moves every eligible file to its new name, in list order, with progress; then re-reads the
// listing, and a batch that moved files to its end says how many (ShowInformation, RenamedText).
// Refused with a warning, nothing moved, before a directory has been chosen, for a
// prefix that makes hidden files, and for new names that RefusesBatch refuses. Throws EConvertError
// as RunPreview, EJournalError when its journal cannot be written or another batch runs (the batch
// lock is held from the journal's creation to its last record), and EInOutError naming the file and
// its new name when a move fails (the batch stops at that file). The user may stop it after any
// file: the journal records how many moves were made, and the host shows it. The settings controls
// are enabled again on every way out.
//
// With the host's RenumberAmongThemselves, a new name held by another file of the batch is no
// obstacle: every file that changes its name moves to a hidden temporary name first, then on to
// its new name, each move journalled before the first (a move record, then a settle record). A new
// name held by a file outside the batch, or one the system cannot give, throws EInOutError before
// the journal, nothing moved. Such a batch is all or nothing: a move that fails takes every file
// moved so far back before EInOutError says what became of them (EInOutError::aftermath). It is
// not stopped halfway, where files would be left under temporary names: it runs to its end once
// begun. A file is never replaced either way. A folder that still holds files under temporary
// names of the newest journal, not undone, refuses the batch with a warning: the undo comes first.
void RunRename(EngineHost& host, Folder& folder);

// The rename's refusal of a prefix whose new names it would not make: hidden files, or names
// that lead out of the directory. Shows the warning and returns true for such a prefix.
bool RefusesPrefix(EngineHost& host, Folder& folder, const std::string& prefix);

// "1 file got its new name.", "2 files got their new names.": how many files a rename moved.
UserText RenamedText(std::size_t moved);

// The rename's refusals before its journal, of the settings as they stand: the prefix as
// RefusesPrefix (with the designed format), then every new name that the folder's file system
// would not take (NameChecks) or that two files would get. Shows the warning, or flashes the
// prefix field's highlight for an empty prefix, and returns true; a dry run asks it to refuse
// what the rename would.
bool RefusesBatch(EngineHost& host, Folder& folder);

// The new name of the first eligible file of the input list with the settings as they stand, as
// the preview would show it; nothing when no file is eligible, or when the format uses the prefix
// and it is empty. Shows nothing. Throws EConvertError as RunPreview.
std::optional<std::string> FirstNewName(EngineHost& host);
