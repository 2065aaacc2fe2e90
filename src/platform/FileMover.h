#pragma once

#include <string>

class DirectoryHandle;

// Moves oldName to newName inside the directory, never replacing an existing file and with no
// window between a check and the move. Both are bare names; a newName that is not a plain name
// of that directory (a path separator, ".", "..", a NUL byte, empty) is refused with
// ErrorCode::InvalidName and nothing moves; so, on Windows, is a newName that Windows cannot
// hold as written (a trailing dot or space, a device name such as CON, one of <>:"|?*, a control
// character) and a name that is no UTF-8. Returns 0 on success or the system error code
// (ErrorCode in engine/Errors.h).
int RenameNoReplace(const DirectoryHandle& directory, const std::string& oldName,
                    const std::string& newName);

// The moves of one batch, from HoldForMoves to LetGoOfMoves, name their files through one handle
// of the directory held meanwhile, which shares every access, so that another program may still
// rename or move the directory and the moves follow it; on Windows each move otherwise opens the
// directory at its path once more. Nothing is held outside a batch. Does nothing where the
// directory's handle is always open (POSIX systems).
void HoldForMoves(const DirectoryHandle& directory);
void LetGoOfMoves(const DirectoryHandle& directory) noexcept;

// Whether RenameNoReplace may make placeholders in the directory: on a file system without a
// no-replace rename of its own and without hard links. Where it never does, an empty file with
// the placeholder's mark is the user's.
bool MakesPlaceholders(const DirectoryHandle& directory);
