#pragma once

#include <string>
#include <string_view>

// name as a file system that compares names without letter case sees it: Unicode's simple case
// folding, each character to one (ICU's), without normalization. A name that is not valid UTF-8
// keeps its bytes. A NameFold (engine/DirectoryIndex.h).
std::string FoldNameCase(std::string_view name);
