#pragma once

#include "engine/ExtensionFilter.h"
#include "engine/NameList.h"

#include <cstddef>
#include <string>
#include <vector>

// The distinct extensions of the names, in order of first occurrence, each in the letter case
// of the first name that brought it. Two extensions are the same when they are equal without
// regard to case: ASCII letters always, other letters by simple case folding where the text is
// valid UTF-8; bytes that are not valid UTF-8 compare exactly. Linear in the number of names.
NameList ScanExtensions(const NameList& names);

// One way the names spell an extension, and how many names end in it.
struct Spelling {
    std::string text;
    std::size_t names = 0;

    friend bool operator==(const Spelling&, const Spelling&) = default;
};

// For each of extensions, in their order, the spellings that the names' extensions hold of it,
// letter case ignored as ScanExtensions ignores it, in order of first occurrence: the dialog's
// item JPG stands for every one of them. Linear in the number of names.
std::vector<std::vector<Spelling>> ExtensionSpellings(const NameList& names,
                                                      const std::vector<std::string>& extensions);

// The filter of the extensions chosen, each standing for every spelling of it that the names
// hold; its caption names the extensions as they were chosen.
ExtensionFilter AnyCaseFilter(const NameList& names, std::vector<std::string> extensions);
