#pragma once

class EngineHost;
class Folder;

// Shows in the output list the new name of every eligible file of the input list.
// Throws EConvertError for settings that are no integers or more than 224 digit places.
void RunPreview(EngineHost& host, Folder& folder);

// Moves every eligible file to its new name, in list order, with progress; then re-reads the
// listing. Refused with a warning, nothing moved, before a directory has been chosen and for a
// prefix that makes hidden files. Throws EConvertError as RunPreview, and EInOutError naming the
// file and its new name when a move fails (the batch stops at that file). The settings controls
// are enabled again on every way out.
void RunRename(EngineHost& host, Folder& folder);
