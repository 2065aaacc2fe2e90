#pragma once

#include "engine/NameList.h"

#include <cstdint>
#include <string>
#include <vector>

// The names in the order of the listing: the collation of the locale named localeName (an ICU
// locale name such as "en_US" or "de"), letter case ignored (differences of accents count),
// digits compared one by one as characters, punctuation and spaces counted like letters; names
// that the collation finds equal (the same but for case) in the order of their bytes. A name
// that is not valid UTF-8 is collated as if each byte that is no part of a valid sequence were
// U+FFFD; the name itself keeps its bytes.
//
// Each name's sort key is made once, into one buffer shared by all names, and n log n
// comparisons of small records follow; nothing per name survives the sort but the result.
// The names are taken as they were collected, without first being copied into a list of their
// own; the builder is empty afterwards. companions, when not empty, holds one value per name (the
// names' inode numbers) and is put in the same order.
NameList SortedByCollation(NameList::Builder&& names, const std::string& localeName,
                           std::vector<std::uint64_t>& companions);
