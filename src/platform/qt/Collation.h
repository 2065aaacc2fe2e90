#pragma once

#include "engine/NameList.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The names in the order of the listing: the collation of the locale named localeName (an ICU
// locale name such as "en_US" or "de"), letter case ignored (differences of accents count),
// digits compared one by one as characters, punctuation and spaces counted like letters; names
// that the collation finds equal (the same but for case) in the order of their bytes. A name
// that is not valid UTF-8 is collated as if each byte that is no part of a valid sequence were
// U+FFFD; the name itself keeps its bytes.
//
// Each name's sort key is made once, into one buffer shared by all names, and small records are
// sorted by the keys eight bytes at a time; nothing per name survives the sort but the result.
// The names are taken as they were collected, without first being copied into a list of their
// own; the builder is empty afterwards. companions, when not empty, holds one value per name (the
// names' inode numbers) and is put in the same order.
//
// From TwoThreadsFrom names on, where the machine has two cores or more, the keys are made and
// sorted on two threads, each taking names a chunk at a time, and the two runs merged; the order
// is the same either way. A failure on the second thread (std::bad_alloc) is thrown to the caller
// as on the first.
NameList SortedByCollation(NameList::Builder&& names, const std::string& localeName,
                           std::vector<std::uint64_t>& companions);

// How runs of digits compare: one by one as characters (the listing's order, where name10 comes
// before name2), or by the value of the whole run (name2 before name10), ICU's numeric
// collation; everything else compares the same either way.
enum class Digits { AsCharacters, ByValue };

// Two threads begin to gain at about 5,000 names, and save no more than a millisecond or two up
// to this many; below it, a second thread is not worth its cost when the second core is busy,
// where it only adds the merge (listing_bench measures both ways).
constexpr std::size_t TwoThreadsFrom = 20'000;

enum class SortThreads { One, Two };

// SortedByCollation on the threads given, whatever the number of names and cores, comparing
// digits as given.
NameList SortedByCollation(NameList::Builder&& names, const std::string& localeName,
                           std::vector<std::uint64_t>& companions, SortThreads threads,
                           Digits digits = Digits::AsCharacters);

// SortedByCollation with digits compared as given.
NameList SortedByCollation(NameList::Builder&& names, const std::string& localeName,
                           std::vector<std::uint64_t>& companions, Digits digits);

// Collects the names of a reading, as NameList::Builder does, and makes their sort keys on a
// second thread while the reading goes on, so that the second core need not wait for its end;
// sorted() then gives them in the order of SortedByCollation. The second thread starts at the
// TwoThreadsFrom-th name where the machine has two cores or more (at the first name when told
// SortThreads::Two); a reading that ends before sorts on one thread, as SortedByCollation does.
//
// Only one thread, the reading one, calls push_back and sorted(). A builder let go without
// sorted() (the reading failed) ends the second thread and waits for it; whatever that thread
// failed with is dropped.
class CollatingBuilder {
public:
    CollatingBuilder(std::string localeName, Digits digits);
    CollatingBuilder(std::string localeName, Digits digits, SortThreads threads);
    CollatingBuilder(const CollatingBuilder&) = delete;
    CollatingBuilder& operator=(const CollatingBuilder&) = delete;
    ~CollatingBuilder();

    // As NameList::Builder's, before the first name; the room made ahead also sizes each thread's
    // keys.
    void reserve(std::size_t names, std::size_t bytes);
    void push_back(std::string_view name);
    std::size_t size() const noexcept { return names_.size(); }

    // The names in order, companions with them, as SortedByCollation; the builder is empty
    // afterwards. Throws what either thread failed with.
    NameList sorted(std::vector<std::uint64_t>& companions);

private:
    class Keying;
    friend NameList SortedByCollation(NameList::Builder&&, const std::string&,
                                      std::vector<std::uint64_t>&, SortThreads, Digits);

    // Starts the second thread on the names pushed so far and those to come.
    void startKeying();

    NameList::Builder names_;
    std::string localeName_;
    Digits digits_;
    // The count of names at which the second thread starts; none at SIZE_MAX.
    std::size_t keyingFrom_;
    std::size_t expectedNames_ = 0;
    std::size_t expectedBytes_ = 0;
    std::unique_ptr<Keying> keying_;
};
