#pragma once

#include "engine/UserText.h"

#include <cstddef>
#include <string>
#include <vector>

class DirectoryIndex;
class EngineHost;
class Folder;
struct BatchJournal;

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
// shows which moves happened). The journal is marked undone once every move was looked at and no
// file is left under a temporary name (a box says so when the mark cannot be written); a folder
// that only forecasts (Folder::OnlyForecasts) gets the same run, worded as a forecast. With nothing
// to undo, a warning says so. Runs under the folder's batch lock. Throws EJournalError when the
// journal cannot be read or another batch runs, EInOutError when its directory cannot be opened.
void RunUndo(EngineHost& host, Folder& folder);

// How many files got their old names back, as the undo's boxes say it: "No file got its old name
// back.", "1 file got its old name back." or "N files got their old names back."
UserText RestoredText(std::size_t restored);
// The same as the undo's dry run forecasts it: "N files would get their old names back."
UserText ForecastRestoredText(std::size_t restored);

// What TakeMovesBack did.
struct MovesTakenBack {
    // Files that got their old names back, and files that did not.
    std::size_t restored = 0;
    std::size_t failed = 0;
    // Of those that did not, the files left under a temporary name of the batch, or that may be
    // (seen under no name).
    std::size_t hidden = 0;
    // How many moves were looked at, newest first: fewer than asked when the user stopped it.
    std::size_t done = 0;
    // A line for each of the first failures: the name the file is under now, the name it had,
    // and why.
    std::vector<UserText> listed = {};
};

// Takes the first `made` moves of journal back, newest first, as RunUndo does, in the folder's
// directory: a renumbering's files through their temporary names, a file that cannot get its old
// name back left visible under its new name where it can be. Moves the host's progress after each
// move; a stop the host asks for is taken, except in a renumbering. entries: the directory's
// entries as it begins (Folder::IndexListedDirectory).
MovesTakenBack TakeMovesBack(EngineHost& host, Folder& folder, const BatchJournal& journal,
                             std::size_t made, const DirectoryIndex& entries);

// "These files could not get their old names back..." with back's lines.
UserText NotRestoredText(const MovesTakenBack& back);

// The caption of the undo's warnings.
//: The caption of the undo's boxes.
inline constexpr TextPattern kUndoCaption = NUMERANT_TEXT("UndoRename", "Undo last rename");
