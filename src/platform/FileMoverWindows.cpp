#include "engine/Errors.h"
#include "platform/DirectoryHandle.h"
#include "platform/FileMover.h"
#include "platform/WindowsText.h"

namespace {

bool IsPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}

std::wstring PathIn(const DirectoryHandle& directory, const std::string& name)
{
    std::wstring path = directory.path();
    if (!path.empty() && path.back() != L'\\') {
        path += L'\\';
    }
    return path + WideFromUtf8(name);
}

} // namespace

// Without MOVEFILE_REPLACE_EXISTING the move fails with 183 when the new name is taken, in one
// step, with no window between a check and the move.
int RenameNoReplace(const DirectoryHandle& directory, const std::string& oldName,
                    const std::string& newName)
{
    if (!IsPlainName(oldName) || !IsPlainName(newName)) {
        return ErrorCode::InvalidName;
    }
    if (!MoveFileExW(PathIn(directory, oldName).c_str(), PathIn(directory, newName).c_str(), 0)) {
        return static_cast<int>(GetLastError());
    }
    return 0;
}
