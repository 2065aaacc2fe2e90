#pragma once

class EngineHost;
class Folder;

// Gives the files of the most recent batch that has not been undone their old names again,
// newest move first, in the directory the batch acted in, which the folder then holds. A file is
// moved back only while its new name still holds the very file that the batch moved there
// (device and inode), and never onto an existing name; a file that cannot be restored stays
// where it is and the rest go on. At the end one warning lists every file not restored and why,
// and the listing is read again. Works from the journal alone: after a restart, and after a batch
// cut short (the disk then shows which moves happened). With nothing to undo, a warning says so.
// Throws EJournalError when the journal cannot be read, EInOutError when its directory cannot be
// opened.
void RunUndo(EngineHost& host, Folder& folder);

// The caption of the undo's warnings.
inline constexpr const char* kUndoCaption = "Undo last rename";
