#include "engine/NameChecks.h"

#include "engine/DirectoryIndex.h"
#include "engine/Utf8.h"

#include <array>
#include <cstdio>

namespace {

constexpr std::string_view WindowsDisks = "on Windows and on FAT, exFAT and NTFS disks";

std::string Quoted(std::string_view name)
{
    std::string quoted = "\"";
    quoted += name;
    quoted += '"';
    return quoted;
}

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
    if (stem.size() < 4 || !(EqualIgnoringAsciiCase(stem.substr(0, 3), "com") ||
                             EqualIgnoringAsciiCase(stem.substr(0, 3), "lpt"))) {
        return false;
    }
    const std::string_view number = stem.substr(3);
    return (number.size() == 1 && number[0] >= '1' && number[0] <= '9') || number == "\xC2\xB9" ||
           number == "\xC2\xB2" || number == "\xC2\xB3";
}

// What Windows takes as the device part of a name: up to its first dot, without the spaces
// before that dot ("NUL .txt" is NUL too).
std::string_view DevicePart(std::string_view name)
{
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ') {
        stem.remove_suffix(1);
    }
    return stem;
}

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

std::optional<NameProblem> WindowsProblem(std::string_view name)
{
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "U+%04X", byte);
            return NameProblem{Quoted(name) + " holds the control character " + code +
                               ", which names " + std::string(WindowsDisks) + " cannot hold"};
        }
        if (std::string_view("<>:\"\\|?*").find(c) != std::string_view::npos) {
            return NameProblem{Quoted(name) + " holds " + Quoted(std::string_view(&c, 1)) +
                               ", which names " + std::string(WindowsDisks) + " cannot hold"};
        }
    }
    if (const std::string_view device = DevicePart(name); IsDeviceName(device)) {
        return NameProblem{std::string(device) + " is a device name on Windows"};
    }
    if (name.back() == '.') {
        return NameProblem{Quoted(name) + " ends in a dot, which Windows takes off a name"};
    }
    if (name.back() == ' ') {
        return NameProblem{Quoted(name) + " ends in a space, which Windows takes off a name"};
    }
    return std::nullopt;
}

} // namespace

std::optional<NameProblem> CheckNewName(std::string_view name, const NameRules& rules)
{
    if (name.find('/') != std::string_view::npos) {
        return NameProblem{Quoted(name) + " holds \"/\", which separates directories"};
    }
    if (rules.leadingDotHides && name.starts_with('.')) {
        return NameProblem{Quoted(name) + " would be a hidden file, which the list cannot show"};
    }
    if (rules.windowsNames && !name.empty()) {
        if (std::optional<NameProblem> problem = WindowsProblem(name)) {
            return problem;
        }
    }
    if (rules.maxBytes != 0 && name.size() > rules.maxBytes) {
        return NameProblem{Quoted(name) + " has " + std::to_string(name.size()) +
                           " bytes, more than the " + std::to_string(rules.maxBytes) +
                           " that a name can have here"};
    }
    if (rules.maxUtf16Units != 0 && name.size() > rules.maxUtf16Units) {
        if (const std::size_t units = Utf16Units(name); units > rules.maxUtf16Units) {
            return NameProblem{Quoted(name) + " has " + std::to_string(units) +
                               " UTF-16 units, more than the " +
                               std::to_string(rules.maxUtf16Units) + " that a name can have " +
                               std::string(WindowsDisks)};
        }
    }
    return std::nullopt;
}

std::string_view NewNamesSeen::nameAt(std::uint32_t at) const
{
    const std::uint32_t begin = at == 0 ? 0 : ends_[at - 1];
    return std::string_view(bytes_).substr(begin, ends_[at] - begin);
}

void NewNamesSeen::grow()
{
    slots_.assign(slots_.empty() ? 1024 : slots_.size() * 2, 0);
    const std::size_t mask = slots_.size() - 1;
    for (std::uint32_t at = 0; at < ends_.size(); ++at) {
        std::size_t slot = NameHash(nameAt(at)) & mask;
        while (slots_[slot] != 0) {
            slot = (slot + 1) & mask;
        }
        slots_[slot] = at + 1;
    }
}

std::optional<std::size_t> NewNamesSeen::add(std::string_view name, std::size_t entry)
{
    // At most half full, so that a probe meets a free slot soon.
    if (2 * (ends_.size() + 1) > slots_.size()) {
        grow();
    }
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = NameHash(name) & mask;
    for (; slots_[slot] != 0; slot = (slot + 1) & mask) {
        const std::uint32_t at = slots_[slot] - 1;
        if (nameAt(at) == name) {
            return entries_[at];
        }
    }
    bytes_ += name;
    ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
    entries_.push_back(static_cast<std::uint32_t>(entry));
    slots_[slot] = static_cast<std::uint32_t>(ends_.size());
    return std::nullopt;
}
