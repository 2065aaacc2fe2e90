#include "engine/NameList.h"

#include "engine/Errors.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

NameList::NameList(std::initializer_list<std::string_view> names)
{
    Builder builder;
    for (const std::string_view name : names) {
        builder.push_back(name);
    }
    *this = builder.build();
}

NameList::NameList(NameList&& other) noexcept
    : storage_(std::move(other.storage_)), ordering_(std::move(other.ordering_)),
      bytes_(std::exchange(other.bytes_, nullptr)), ends_(std::exchange(other.ends_, nullptr)),
      order_(std::exchange(other.order_, nullptr)), size_(std::exchange(other.size_, 0))
{
}

NameList& NameList::operator=(NameList&& other) noexcept
{
    if (this != &other) {
        storage_ = std::move(other.storage_);
        ordering_ = std::move(other.ordering_);
        bytes_ = std::exchange(other.bytes_, nullptr);
        ends_ = std::exchange(other.ends_, nullptr);
        order_ = std::exchange(other.order_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

NameList NameList::inOrder(std::vector<std::uint32_t> order) const
{
    // An order of a list in another order is an order of the names as stored.
    if (order_ != nullptr) {
        for (std::uint32_t& at : order) {
            at = order_[at];
        }
    }
    NameList list = *this;
    auto ordering = std::make_shared<const std::vector<std::uint32_t>>(std::move(order));
    list.order_ = ordering->data();
    list.ordering_ = std::move(ordering);
    return list;
}

bool operator==(const NameList& left, const NameList& right) noexcept
{
    return left.size() == right.size() && std::equal(left.begin(), left.end(), right.begin());
}

void NameList::Builder::reserve(std::size_t names, std::size_t bytes)
{
    ends_.reserve(names);
    bytes_.reserve(bytes);
}

void NameList::Builder::push_back(std::string_view name)
{
    if (name.size() > std::numeric_limits<std::uint32_t>::max() - bytes_.size()) {
        //: Why a folder cannot be listed: the names of its files take more than 4 GiB.
        throw TextError(UserText(NUMERANT_TEXT("NameList", "names longer than 4 GiB together")));
    }
    bytes_.insert(bytes_.end(), name.begin(), name.end());
    ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
}

void NameList::Builder::clear() noexcept
{
    std::vector<char>().swap(bytes_);
    std::vector<std::uint32_t>().swap(ends_);
}

NameList NameList::Builder::buildInOrder(const std::vector<std::uint32_t>& order)
{
    // A sorted order reads the names all over the buffer: waiting for memory at each one would
    // take longer than the copy itself. So each name's end is fetched two strides ahead of its
    // copy and its bytes one stride ahead, once that end is known.
    constexpr std::size_t Stride = 16;
    Builder ordered;
    ordered.reserve(order.size(), bytes_.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i + 2 * Stride < order.size()) {
            __builtin_prefetch(&ends_[order[i + 2 * Stride]]);
        }
        if (i + Stride < order.size()) {
            __builtin_prefetch((*this)[order[i + Stride]].data());
        }
        ordered.push_back((*this)[order[i]]);
    }
    clear();
    return ordered.build();
}

NameList NameList::Builder::build()
{
    // A growing vector may hold up to twice what it needs; the list keeps exactly its bytes.
    bytes_.shrink_to_fit();
    ends_.shrink_to_fit();
    auto storage = std::make_shared<Storage>(Storage{std::move(bytes_), std::move(ends_)});
    clear();
    NameList list;
    list.size_ = storage->ends.size();
    list.bytes_ = storage->bytes.data();
    list.ends_ = storage->ends.data();
    list.storage_ = std::move(storage);
    return list;
}
