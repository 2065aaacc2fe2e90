#pragma once

#include "engine/DirectoryIndex.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The journal of one batch rename: the plan, written whole before the first move, then the
// outcome. It is a text of records, one a line ('\n'); fields are separated by one space, and
// every name and path is written with each byte outside '!' to '~', and '%' itself, as '%'
// followed by two upper-case hex digits, so that a field holds no space, line break or control
// byte and any name (newlines, tabs, bytes that are no UTF-8) comes back byte for byte:
//
//   numerant-journal 1                               (2: see second-phase)
//   directory <device> <inode> <path>
//   move <device> <inode> <old name> <new name>      one per planned move, in batch order
//   settle <device> <inode> <temporary> <new name>   a move from a temporary name that an
//                                                    earlier move of the batch gave the file
//   second-phase                                     in a journal of version 2 alone, on disk
//                                                    before the first settle move is made: a
//                                                    version 2 journal without it made none
//   end done                                         every move was made
//   end stopped <index> <code>                       move <index> (from 0) failed with <code>
//   end cancelled <count>                            the user stopped it after <count> moves
//   undone                                           the batch has been undone
//
// A journal without an end record is a batch that was cut short (a crash, a power loss): which
// of its moves happened, only the disk can tell. A last line without its '\n' was torn by such
// an end and is not read.

struct JournalMove {
    std::string oldName;
    std::string newName;
    FileIdentity file;
    // A settle record: oldName is a temporary name of the batch, not the file's own.
    bool fromTemporary = false;

    friend bool operator==(const JournalMove&, const JournalMove&) = default;
};

struct BatchJournal {
    enum class End { Unfinished, Done, Stopped, Cancelled };

    std::string directoryPath;
    FileIdentity directory;
    std::vector<JournalMove> moves;
    End end = End::Unfinished;
    // With End::Stopped: the move that failed, and its system error code. With End::Cancelled:
    // how many moves were made, the first ones.
    std::size_t stoppedAt = 0;
    int errorCode = 0;
    // Version 2: the journal records when its settle moves begin, and secondPhase says whether
    // they had begun. A journal of version 1 does not tell.
    bool recordsSecondPhase = false;
    bool secondPhase = false;
    bool undone = false;

    friend bool operator==(const BatchJournal&, const BatchJournal&) = default;
};

// The first two records; of version 2 with recordsSecondPhase.
std::string JournalHeader(std::string_view directoryPath, FileIdentity directory,
                          bool recordsSecondPhase = false);
// Appends one move record to text.
void AppendMoveRecord(std::string& text, std::string_view oldName, std::string_view newName,
                      FileIdentity file);
// Appends one settle record to text.
void AppendSettleRecord(std::string& text, std::string_view temporaryName, std::string_view newName,
                        FileIdentity file);
std::string SecondPhaseRecord();
std::string DoneRecord();
std::string StoppedRecord(std::size_t index, int code);
std::string CancelledRecord(std::size_t count);
std::string UndoneRecord();

// The whole journal as the records above write it.
std::string EncodeJournal(const BatchJournal& journal);
// Reads a journal; nothing when the text is not one (a wrong header, an unknown or malformed
// record, a move after the end record).
std::optional<BatchJournal> DecodeJournal(std::string_view text);
// The identity of the batch's directory, from the header alone: nothing where the header is not
// one. Tells the directory before the whole journal is read.
std::optional<FileIdentity> JournalDirectory(std::string_view text);
