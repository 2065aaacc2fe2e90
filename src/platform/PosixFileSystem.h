#pragma once

#include <string>

// Helpers shared by the POSIX sources of this layer (and their tests); never built on Windows.

// The system error code (ErrorCode in engine/Errors.h, Windows values) for an errno value.
// The one place where errno values become codes.
int ErrorCodeFromErrno(int errnoValue);

// The code for a directory path that names nothing: PathNotFound when the directory above it is
// gone as well, FileNotFound otherwise.
int MissingDirectoryCode(const std::string& path);

using RenameAt2Function = int (*)(int oldDirFd, const char* oldName, int newDirFd,
                                  const char* newName, unsigned int flags);

// Moves oldName to newName inside dirFd without replacing anything: renameAt2 with
// RENAME_NOREPLACE, or, where the file system refuses that flag (EINVAL, ENOSYS), a hard link to
// the new name followed by the removal of the old one. Never falls back to a replacing rename.
// Returns 0 or the system error code. renameAt2 is ::renameat2 except in tests.
int MoveNoReplaceAt(int dirFd, const char* oldName, const char* newName,
                    RenameAt2Function renameAt2);
