#pragma once

#include <cstddef>
#include <string>

class EngineHost;
class Folder;

// Gives the files of the most recent batch that has not been undone their old names again,
// newest move first, in the directory the batch acted in, which the folder then holds. A file is
// moved back only while its new name still holds the very file that the batch moved there
// (device and inode), and never onto an existing name; a file that cannot be restored stays
// where it is and the rest go on. The settings are disabled and the progress moves as in the
// rename, which the user may stop as the rename (the next undo then gives the rest their old
// names back; the undo of a renumbering, which takes its files back through their temporary
// names, runs to its end instead). At the end the output list is emptied, the listing is read
// again, and one box says how many files got their old names back, with every file not restored and
// why. Works from the journal alone: after a restart, and after a batch cut short (the disk then
// shows which moves happened). With nothing to undo, a warning says so. Runs under the folder's
// batch lock. Throws EJournalError when the journal cannot be read or another batch runs,
// EInOutError when its directory cannot be opened.
void RunUndo(EngineHost& host, Folder& folder);

// How many files got their old names back, as the undo's boxes say it: "No file got its old name
// back.", "1 file got its old name back." or "N files got their old names back."
std::string RestoredText(std::size_t restored);

// The caption of the undo's warnings.
inline constexpr const char* kUndoCaption = "Undo last rename";
