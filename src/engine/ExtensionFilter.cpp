/*
 * Decides which files take part by their extension, and words the button caption for that choice.
 * A filter is built by a factory, which fills an ordered list for the caption and a hash set for
 * matching. Eligibility asks only the set, so extra spellings can match without showing in the
 * caption. A default-made filter matches nothing.
 */
#include "engine/ExtensionFilter.h"

ExtensionFilter ExtensionFilter::allFiles()
{
    ExtensionFilter filter;
    filter.kind_ = AllFiles;
    return filter;
}

ExtensionFilter ExtensionFilter::chosenList(std::vector<std::string> extensions)
{
    return chosenList(std::move(extensions), {});
}

ExtensionFilter ExtensionFilter::chosenList(std::vector<std::string> extensions,
                                            const std::vector<std::string>& spellings)
{
    ExtensionFilter filter;
    filter.kind_ = ChosenList;
    // Copies the extensions into the set, so this must come before they are moved into extensions_
    // below. Duplicates, and spellings equal to an extension, collapse into one entry.
    filter.index_.insert(extensions.begin(), extensions.end());
    filter.index_.insert(spellings.begin(), spellings.end());
    filter.extensions_ = std::move(extensions);
    return filter;
}

bool ExtensionFilter::lists(std::string_view extension) const
{
    return index_.find(extension) != index_.end();
}

UserText FilterCaption(const ExtensionFilter& filter)
{
    switch (filter.kind()) {
    case ExtensionFilter::AllFiles:
        //: The caption of the button that chooses the extensions.
        return NUMERANT_TEXT("ExtensionFilter", "Rename all files");
    case ExtensionFilter::ChosenList: {
        std::string extensions;
        // Empty for the first extension only, so "JPG" and "txt" give "JPG txt" with no space at
        // either end.
        const char* separator = "";
        for (const std::string& extension : filter.extensions()) {
            extensions += separator;
            extensions += extension;
            separator = " ";
        }
        //: The caption of the button that chooses the extensions; %1: the extensions, such as
        //: "JPG txt".
        return UserText(NUMERANT_TEXT("ExtensionFilter",
                                      "Rename if the file has one of these extensions: %1"))
            .Name(std::move(extensions));
    }
    case ExtensionFilter::NoneChosen:
        break;
    }
    //: The caption of the button that chooses the extensions.
    return NUMERANT_TEXT("ExtensionFilter", "Click to choose affected extensions");
}

bool IsEligible(const ExtensionFilter& filter, std::string_view extension)
{
    switch (filter.kind()) {
    case ExtensionFilter::AllFiles:
        return true;
    case ExtensionFilter::ChosenList:
        // An empty chosen list therefore makes no file eligible, just as NoneChosen does.
        return filter.lists(extension);
    case ExtensionFilter::NoneChosen:
        break;
    }
    return false;
}
