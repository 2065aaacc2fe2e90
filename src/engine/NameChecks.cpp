/*
 * Tests proposed file names against a file system's rules and finds names that two files would
 * get. FitsNameRules gives a bare yes or no; ProblemOfName then goes through the rules again, one
 * reason at a time, to word the first that is broken. Repeats are found in two ways: NameHashes
 * gathers bare hashes and reports those that recur, while NewNamesSeen keeps the names in a hash
 * table and compares their bytes. Both group hashes by the top 32 bits that Tag leaves.
 */
#include "engine/NameChecks.h"

#include "engine/DirectoryIndex.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// The marks, besides "/" and control characters, that a name under Windows' rules may not hold.
constexpr std::string_view WindowsRefusedMarks = "<>:\"\\|?*";

// Folds A to Z only, byte by byte and without regard to locale. The sizes are compared first
// because the loop indexes both views by the length of a.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// Whether stem names a device on Windows: CON, PRN, AUX, NUL, and COM or LPT with a digit 1 to 9
// or a superscript one, two or three, in any letter case.
bool IsDeviceName(std::string_view stem)
{
    static constexpr std::array<std::string_view, 4> Plain = {"con", "prn", "aux", "nul"};
    for (const std::string_view device : Plain) {
        if (EqualIgnoringAsciiCase(stem, device)) {
            return true;
        }
    }
    // Four bytes at least, so that a bare "COM" is no device and number below is never empty.
    if (stem.size() < 4 || !(EqualIgnoringAsciiCase(stem.substr(0, 3), "com") ||
                             EqualIgnoringAsciiCase(stem.substr(0, 3), "lpt"))) {
        return false;
    }
    const std::string_view number = stem.substr(3);
    // A superscript digit takes two bytes in UTF-8, hence the comparison with whole strings.
    // "COM1" leaves "1" and is a device; "COM0" and "COM10" are not.
    return (number.size() == 1 && number[0] >= '1' && number[0] <= '9') || number == "\xC2\xB9" ||
           number == "\xC2\xB2" || number == "\xC2\xB3";
}

// What Windows takes as the device part of a name: up to its first dot, without the spaces
// before that dot ("NUL .txt" is NUL too).
std::string_view DevicePart(std::string_view name)
{
    // Without a dot, find gives npos and substr takes the whole name. "nul.tar.gz" gives "nul";
    // ".txt" gives an empty stem, which matches no device.
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ') {
        stem.remove_suffix(1);
    }
    return stem;
}

// Counts a code point from U+10000 up as two units, a surrogate pair, and every other step, an
// invalid one too, as one. "a" with an emoji of four bytes is 5 bytes but 3 units. The count never
// exceeds the bytes, which the callers use to avoid decoding.
std::size_t Utf16Units(std::string_view name)
{
    std::size_t units = 0;
    for (std::size_t at = 0; at < name.size();) {
        const Utf8Step step = DecodeUtf8(name, at);
        units += step.valid && step.codePoint >= 0x10000 ? 2 : 1;
        at += step.length;
    }
    return units;
}

// Needs a name that is not empty, because it reads back(). It does not look for "/", which
// ProblemOfName reports before it calls this.
std::optional<NameProblem> WindowsProblem(std::string_view name)
{
    for (const char c : name) {
        // Where char is signed, the bytes of a UTF-8 letter are negative and would pass for
        // control characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20) {
            // "U+" and four digits make 6 characters, 7 with the closing null.
            char code[8];
            std::snprintf(code, sizeof code, "U+%04X", byte);
            //: %1: a file name; %2: the code of a character, such as U+0009.
            return NameProblem{
                UserText(NUMERANT_TEXT("NameChecks", "\"%1\" holds the control character %2, "
                                                     "which names on Windows and on FAT, exFAT "
                                                     "and NTFS disks cannot hold"))
                    .Name(std::string(name))
                    .Plain(code)};
        }
        if (WindowsRefusedMarks.find(c) != std::string_view::npos) {
            //: %1: a file name; %2: a mark in it, such as ?.
            return NameProblem{
                UserText(NUMERANT_TEXT("NameChecks", "\"%1\" holds \"%2\", which names on "
                                                     "Windows and on FAT, exFAT and NTFS disks "
                                                     "cannot hold"))
                    .Name(std::string(name))
                    .Name(std::string(1, c))};
        }
    }
    // Comes before the checks of the last character, so "NUL." is reported as a device and not for
    // its dot. The message names only the device part: "COM1" for "COM1.jpg".
    if (const std::string_view device = DevicePart(name); IsDeviceName(device)) {
        //: %1: a part of a file name, such as COM1.
        return NameProblem{UserText(NUMERANT_TEXT("NameChecks", "%1 is a device name on Windows"))
                               .Name(std::string(device))};
    }
    if (name.back() == '.') {
        return NameProblem{
            UserText(
                NUMERANT_TEXT("NameChecks", "\"%1\" ends in a dot, which Windows takes off a name"))
                .Name(std::string(name))};
    }
    if (name.back() == ' ') {
        return NameProblem{
            UserText(NUMERANT_TEXT("NameChecks",
                                   "\"%1\" ends in a space, which Windows takes off a name"))
                .Name(std::string(name))};
    }
    return std::nullopt;
}

} // namespace

// CheckNewName asks ProblemOfName only about names refused here. A rule added only there would not
// stop a name that passes here, and one added only here would be refused without a reason, which
// CheckNewName's caller sees as no problem.
bool FitsNameRules(std::string_view name, const NameRules& rules)
{
    // The test for an empty name must stay first: front() here and back() below need a byte to
    // read.
    if (name.empty() || (rules.maxBytes != 0 && name.size() > rules.maxBytes) ||
        (rules.leadingDotHides && name.front() == '.')) {
        return false;
    }
    if (!rules.windowsNames) {
        return name.find('/') == std::string_view::npos;
    }
    // Every byte that a name under Windows' rules may not hold: control characters and
    // < > : " / \ | ? *.
    static const auto refused = [] {
        // Built once, by the first call that gets this far; after that each byte of a name costs
        // one lookup.
        std::array<bool, 256> bytes{};
        for (int byte = 0; byte < 0x20; ++byte) {
            bytes[static_cast<std::size_t>(byte)] = true;
        }
        for (const char c : WindowsRefusedMarks) {
            bytes[static_cast<unsigned char>(c)] = true;
        }
        // Added by hand because WindowsRefusedMarks leaves it out: ProblemOfName has its own
        // message for it.
        bytes['/'] = true;
        return bytes;
    }();
    for (const char c : name) {
        // The cast keeps the index within 0 to 255 for bytes above 0x7F.
        if (refused[static_cast<unsigned char>(c)]) {
            return false;
        }
    }
    // Units never outnumber bytes, so a name whose bytes are within the limit passes undecoded.
    // With a limit of 255, 150 two-byte letters are 300 bytes, so they are counted, and pass as
    // 150 units.
    return name.back() != '.' && name.back() != ' ' && !IsDeviceName(DevicePart(name)) &&
           (rules.maxUtf16Units == 0 || name.size() <= rules.maxUtf16Units ||
            Utf16Units(name) <= rules.maxUtf16Units);
}

// The order of the checks decides which reason a name with several problems gets: ".a/b" is
// reported for its slash, not as hidden.
std::optional<NameProblem> ProblemOfName(std::string_view name, const NameRules& rules)
{
    if (name.find('/') != std::string_view::npos) {
        return NameProblem{
            UserText(NUMERANT_TEXT("NameChecks", "\"%1\" holds \"/\", which separates directories"))
                .Name(std::string(name))};
    }
    if (rules.leadingDotHides && name.starts_with('.')) {
        return NameProblem{
            UserText(NUMERANT_TEXT("NameChecks",
                                   "\"%1\" would be a hidden file, which the list cannot show"))
                .Name(std::string(name))};
    }
    // WindowsProblem may not be given an empty name.
    if (rules.windowsNames && !name.empty()) {
        if (std::optional<NameProblem> problem = WindowsProblem(name)) {
            return problem;
        }
    }
    if (rules.maxBytes != 0 && name.size() > rules.maxBytes) {
        //: %1: a file name; %n: its length; %2: the most a name can have.
        return NameProblem{
            UserText::Counted(NUMERANT_TEXT_N("NameChecks", "\"%1\" has %n bytes, more than the "
                                                            "%2 that a name can have here"),
                              nullptr, name.size())
                .Name(std::string(name))
                .Number(static_cast<long long>(rules.maxBytes))};
    }
    if (rules.maxUtf16Units != 0 && name.size() > rules.maxUtf16Units) {
        if (const std::size_t units = Utf16Units(name); units > rules.maxUtf16Units) {
            //: %1: a file name; %n: its length; %2: the most a name can have.
            return NameProblem{
                UserText::Counted(NUMERANT_TEXT_N("NameChecks",
                                                  "\"%1\" has %n UTF-16 units, more than the %2 "
                                                  "that a name can have on Windows and on FAT, "
                                                  "exFAT and NTFS disks"),
                                  nullptr, units)
                    .Name(std::string(name))
                    .Number(static_cast<long long>(rules.maxUtf16Units))};
        }
    }
    return std::nullopt;
}

namespace {

// Leaves the low 32 bits zero, so that the table can put an index there.
std::uint64_t Tag(std::uint64_t hash)
{
    return hash & 0xFFFFFFFF00000000U;
}

} // namespace

// ends_ holds the offset just past each name: after "ab" and "cde" it is 2, 5, so name 1 is the 3
// bytes from offset 2. The view points into bytes_ and does not outlive an add that makes it grow.
std::string_view NewNamesSeen::nameAt(std::uint32_t at) const
{
    const std::uint32_t begin = at == 0 ? 0 : ends_[at - 1];
    return std::string_view(bytes_).substr(begin, ends_[at] - begin);
}

// slots must be a power of two, for the mask, and greater than the number of names, or the probe
// would find no free slot. The names are hashed anew because a slot keeps only the top half of a
// hash, while its place comes from the low bits.
void NewNamesSeen::resize(std::size_t slots)
{
    slots_.assign(slots, 0);
    const std::size_t mask = slots - 1;
    for (std::uint32_t at = 0; at < ends_.size(); ++at) {
        const std::uint64_t hash = NameHash(nameAt(at));
        std::size_t slot = hash & mask;
        while (slots_[slot] != 0) {
            slot = (slot + 1) & mask;
        }
        slots_[slot] = Tag(hash) | (at + 1);
    }
}

std::optional<std::size_t> NewNamesSeen::add(std::string_view name, std::size_t entry)
{
    // At most half full, so that a probe meets a free slot soon.
    if (2 * (ends_.size() + 1) > slots_.size()) {
        // 1024 slots serve 512 names; the 513th makes it 2048. This has to precede the probe,
        // since it moves every slot.
        resize(slots_.empty() ? 1024 : slots_.size() * 2);
    }
    const std::uint64_t hash = NameHash(name);
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hash & mask;
    for (; slots_[slot] != 0; slot = (slot + 1) & mask) {
        const std::uint64_t held = slots_[slot];
        const auto at = static_cast<std::uint32_t>(held) - 1;
        // Different tags prove different names; equal tags prove nothing until the bytes are
        // compared.
        if (Tag(held) == Tag(hash) && nameAt(at) == name) {
            return entries_[at];
        }
    }
    bytes_ += name;
    ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
    entries_.push_back(static_cast<std::uint32_t>(entry));
    // ends_ already counts the new name, so its size is the name's index plus 1, as a slot wants
    // it.
    slots_[slot] = Tag(hash) | ends_.size();
    return std::nullopt;
}

void NameHashes::add(std::string_view name)
{
    hashes_.push_back(NameHash(name));
}

std::vector<std::uint64_t> NameHashes::repeated()
{
    // Sorted by their top 32 bits in four passes of a radix sort: equal hashes come together,
    // within runs of equal top bits that are one hash long but for a few.
    std::vector<std::uint64_t> sorted(hashes_.size());
    // Goes from the lowest of the four bytes to the highest. Each pass keeps the order of equal
    // digits, so the work of earlier passes survives.
    for (unsigned shift = 32; shift < 64; shift += 8) {
        std::size_t starts[257] = {};
        for (const std::uint64_t hash : hashes_) {
            // Counted one place up, so that the sums below give where each digit begins. Digits 2,
            // 0, 2 give starts[0] = 0 and starts[2] = 1.
            ++starts[((hash >> shift) & 0xFFU) + 1];
        }
        for (std::size_t digit = 1; digit < 257; ++digit) {
            starts[digit] += starts[digit - 1];
        }
        for (const std::uint64_t hash : hashes_) {
            sorted[starts[(hash >> shift) & 0xFFU]++] = hash;
        }
        hashes_.swap(sorted);
    }
    std::vector<std::uint64_t> repeated;
    for (std::size_t begin = 0; begin < hashes_.size();) {
        std::size_t end = begin + 1;
        while (end < hashes_.size() && Tag(hashes_[end]) == Tag(hashes_[begin])) {
            ++end;
        }
        if (end - begin > 1) {
            const auto first = hashes_.begin() + static_cast<std::ptrdiff_t>(begin);
            const auto last = hashes_.begin() + static_cast<std::ptrdiff_t>(end);
            // The passes ignored the low 32 bits, so equal hashes may still lie apart within a
            // run.
            std::sort(first, last);
            for (auto at = first; at + 1 != last; ++at) {
                // A hash held three times makes two equal pairs; the look at back() records it
                // once.
                if (at[0] == at[1] && (repeated.empty() || repeated.back() != at[0])) {
                    repeated.push_back(at[0]);
                }
            }
        }
        begin = end;
    }
    std::sort(repeated.begin(), repeated.end());
    hashes_.clear();
    return repeated;
}
