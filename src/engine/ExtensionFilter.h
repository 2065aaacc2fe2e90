#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// Which files of the input list the preview and the rename act on.
class ExtensionFilter {
public:
    enum Kind { NoneChosen, AllFiles, ChosenList };

    ExtensionFilter() = default; // NoneChosen
    static ExtensionFilter allFiles();
    // The extensions exactly as chosen, in the dialog's list order.
    static ExtensionFilter chosenList(std::vector<std::string> extensions);

    Kind kind() const noexcept { return kind_; }
    const std::vector<std::string>& extensions() const noexcept { return extensions_; }

    // Whether extension is one of extensions(), as a whole and with the same case; O(1).
    bool lists(std::string_view extension) const;

private:
    Kind kind_ = NoneChosen;
    std::vector<std::string> extensions_;
    // (the implementer adds a hashed index here so that lists() is O(1); it must stay valid
    // when the filter is copied or moved)
};

// The caption of the extension button for this filter.
std::string FilterCaption(const ExtensionFilter& filter);

// Whether a file with this extension (ExtensionOf its name) takes part; a ChosenList matches
// whole extensions only, byte for byte, letter case included.
bool IsEligible(const ExtensionFilter& filter, std::string_view extension);
