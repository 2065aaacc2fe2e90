#pragma once

#include "engine/DirectoryIndex.h"
#include "engine/UserText.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Which names the file system of the held directory takes, as the platform tells it.
struct NameRules {
    // Windows' own rules: no < > : " \ | ? * or control characters, no device names (CON, NUL,
    // COM1 ... with any extension), no name ending in a dot or a space. They hold on Windows, and
    // on Linux on FAT, exFAT and NTFS disks, whose drivers refuse those names too.
    bool windowsNames = false;
    // Whether a name that begins with "." is a hidden file, which the listing leaves out.
    bool leadingDotHides = true;
    // The longest name in bytes, and in UTF-16 units; 0: no such limit.
    std::size_t maxBytes = 255;
    std::size_t maxUtf16Units = 0;
    // How the file system compares names without letter case (p1.jpg and P1.JPG are one name);
    // none where it tells letter case apart.
    NameFold foldsCase = nullptr;
};

// Why a new name cannot be made, in a short clause that names it ("COM1 is a device name on
// Windows").
struct NameProblem {
    UserText reason;
};

// Whether name can be a new name under rules, found in one pass over its bytes.
bool FitsNameRules(std::string_view name, const NameRules& rules);

// The first reason why name cannot be a new name under rules: it leads out of the directory, it
// would be hidden, the file system would refuse it. Nothing for a name that can be made.
std::optional<NameProblem> ProblemOfName(std::string_view name, const NameRules& rules);

inline std::optional<NameProblem> CheckNewName(std::string_view name, const NameRules& rules)
{
    if (FitsNameRules(name, rules)) {
        return std::nullopt;
    }
    return ProblemOfName(name, rules);
}

// The new names of a batch so far, kept to find a name that two files would get. Memory: the
// names' bytes one after another, and about six 32-bit values a name.
class NewNamesSeen {
public:
    // Adds name, the new name of list entry `entry`; gives the entry that got it before, if one
    // did (and then keeps that one).
    std::optional<std::size_t> add(std::string_view name, std::size_t entry);

private:
    std::string_view nameAt(std::uint32_t at) const;
    void resize(std::size_t slots);

    std::string bytes_;
    std::vector<std::uint32_t> ends_;
    std::vector<std::uint32_t> entries_;
    // Open addressing: the top 32 bits of a name's hash above 1 + the index of the name, 0 for a
    // free slot, so that a probe compares the names only when their hashes nearly agree.
    std::vector<std::uint64_t> slots_;
};

// The 64-bit hashes of a walk's new names, sorted once the walk is done, to find the hashes that
// more than one name had: every name given twice shows there, and different names only where
// their hashes agree, which a look at the names themselves (NewNamesSeen) settles. Much cheaper
// than holding every name: 8 bytes a name, written in order.
class NameHashes {
public:
    explicit NameHashes(std::size_t count) { hashes_.reserve(count); }

    void add(std::string_view name);
    // The hashes that were added more than once, sorted; empty when all differ. Once only.
    std::vector<std::uint64_t> repeated();

private:
    std::vector<std::uint64_t> hashes_;
};
