#pragma once

#include "engine/NameChecks.h"
#include "platform/DirectoryHandle.h"

#include <string>
#include <vector>

// What the running system itself decides about names and errors: one implementation per system.

// Whether every name that begins with prefix is a hidden file here.
bool MakesHiddenName(const std::string& prefix);

// 0 when a file in a directory of this system can be given name as written: a plain name that
// the system holds and no longer than the longest name it allows; otherwise the code a move to it
// fails with (ErrorCode::InvalidName, or the system's code of a name too long).
int NameRefused(const std::string& name);

// The system's own description of a system error code (ErrorCode in engine/Errors.h) that the
// mover or the reader returned; empty when the system has none.
std::string SystemErrorText(int code);

// The programs that are using the file name in the directory, by the names their users know them
// by (the window's title or the program's description); none where the system cannot tell.
std::vector<std::string> ProgramsUsing(const DirectoryHandle& directory, const std::string& name);

// The rules for new names in directory: its system's, and its file system's.
NameRules NameRulesOf(const DirectoryHandle& directory);
