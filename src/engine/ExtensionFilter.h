#pragma once

#include "engine/UserText.h"

#include <functional>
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
    // The extensions exactly as chosen, in the dialog's list order; a file is eligible when its
    // extension is one of them.
    static ExtensionFilter chosenList(std::vector<std::string> extensions);
    // The same, a file being eligible when its extension is one of extensions or of spellings:
    // the caption names the extensions chosen, while the spellings are what each stands for.
    static ExtensionFilter chosenList(std::vector<std::string> extensions,
                                      const std::vector<std::string>& spellings);

    Kind kind() const noexcept { return kind_; }
    const std::vector<std::string>& extensions() const noexcept { return extensions_; }

    // Whether extension is one of the extensions or spellings given, as a whole and with the
    // same case; O(1).
    bool lists(std::string_view extension) const;

private:
    // Looks up a string_view without making a std::string of it.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept
        {
            return std::hash<std::string_view>{}(text);
        }
    };

    Kind kind_ = NoneChosen;
    std::vector<std::string> extensions_;
    // Owns copies of extensions_, so that it stays valid when the filter is copied or moved.
    std::unordered_set<std::string, TextHash, std::equal_to<>> index_;
};

// The caption of the extension button for this filter.
UserText FilterCaption(const ExtensionFilter& filter);

// Whether a file with this extension (ExtensionOf its name) takes part; a ChosenList matches
// whole extensions only, byte for byte, letter case included, against the texts it was given.
bool IsEligible(const ExtensionFilter& filter, std::string_view extension);
