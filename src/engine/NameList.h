#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A list of file names kept compactly: the bytes of all names one after another in one buffer,
// and where each name ends; no object per name. A name is any byte string (not necessarily
// UTF-8) and is handed out as a view into the buffer.
//
// A NameList is immutable: copies share one buffer, so the directory reader and the list that
// shows its names hold one listing between them, and a copy costs a reference count. Lists are
// made by NameList::Builder. Views stay valid as long as any copy of the list lives.
class NameList {
public:
    class Builder;

    // Walks the names in order, each a std::string_view.
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        std::string_view operator*() const noexcept { return (*list_)[index_]; }
        std::string_view operator[](difference_type offset) const noexcept
        {
            return (*list_)[index_ + static_cast<std::size_t>(offset)];
        }
        const_iterator& operator++() noexcept
        {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) noexcept
        {
            const_iterator before = *this;
            ++index_;
            return before;
        }
        const_iterator& operator--() noexcept
        {
            --index_;
            return *this;
        }
        const_iterator operator--(int) noexcept
        {
            const_iterator before = *this;
            --index_;
            return before;
        }
        const_iterator& operator+=(difference_type offset) noexcept
        {
            index_ += static_cast<std::size_t>(offset);
            return *this;
        }
        const_iterator& operator-=(difference_type offset) noexcept
        {
            index_ -= static_cast<std::size_t>(offset);
            return *this;
        }
        friend const_iterator operator+(const_iterator at, difference_type offset) noexcept
        {
            return at += offset;
        }
        friend const_iterator operator+(difference_type offset, const_iterator at) noexcept
        {
            return at += offset;
        }
        friend const_iterator operator-(const_iterator at, difference_type offset) noexcept
        {
            return at -= offset;
        }
        friend difference_type operator-(const_iterator left, const_iterator right) noexcept
        {
            return static_cast<difference_type>(left.index_) -
                   static_cast<difference_type>(right.index_);
        }
        friend bool operator==(const_iterator left, const_iterator right) noexcept
        {
            return left.index_ == right.index_;
        }
        friend auto operator<=>(const_iterator left, const_iterator right) noexcept
        {
            return left.index_ <=> right.index_;
        }

    private:
        friend class NameList;
        const_iterator(const NameList* list, std::size_t index) : list_(list), index_(index) {}
        const NameList* list_ = nullptr;
        std::size_t index_ = 0;
    };
    using iterator = const_iterator;
    using value_type = std::string_view;
    using size_type = std::size_t;

    NameList() = default;
    NameList(const NameList&) = default;
    NameList& operator=(const NameList&) = default;
    // A list moved from is empty.
    NameList(NameList&& other) noexcept;
    NameList& operator=(NameList&& other) noexcept;
    ~NameList() = default;
    NameList(std::initializer_list<std::string_view> names);
    // The names of any range whose elements convert to std::string_view, in its order.
    template <typename Range> explicit NameList(const Range& names);

    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    std::string_view operator[](std::size_t index) const noexcept
    {
        const std::size_t at = storedIndex(index);
        const std::uint32_t begin = at == 0 ? 0 : ends_[at - 1];
        return {bytes_ + begin, ends_[at] - begin};
    }
    std::string_view back() const noexcept { return (*this)[size_ - 1]; }

    // The same names in another order: the list's names at the indices of order, in that order
    // (each index once). Shares the names' bytes with this list: it costs the 4 bytes a name of
    // the order, not another copy of the names.
    NameList inOrder(std::vector<std::uint32_t> order) const;
    // Where name index is kept: its index in the list as it was made, before any other order
    // (inOrder); index itself in a list that has none.
    std::size_t storedIndex(std::size_t index) const noexcept
    {
        return order_ == nullptr ? index : order_[index];
    }
    const_iterator begin() const noexcept { return {this, 0}; }
    const_iterator end() const noexcept { return {this, size_}; }

    // The bytes of all names together.
    std::size_t byteCount() const noexcept { return size_ == 0 ? 0 : ends_[size_ - 1]; }

    friend bool operator==(const NameList& left, const NameList& right) noexcept;

private:
    struct Storage {
        std::vector<char> bytes;
        std::vector<std::uint32_t> ends;
    };
    std::shared_ptr<const Storage> storage_;
    // The indices of the names in this list's order, where it is not the order of storage_.
    std::shared_ptr<const std::vector<std::uint32_t>> ordering_;
    // Cached from storage_ and ordering_, so that indexing is two loads (three in another order).
    const char* bytes_ = nullptr;
    const std::uint32_t* ends_ = nullptr;
    const std::uint32_t* order_ = nullptr;
    std::size_t size_ = 0;
};

// Collects names one by one, then gives them up as a NameList holding exactly their bytes.
// The names' bytes together are limited to 4 GiB (a TextError beyond).
class NameList::Builder {
public:
    // Where the names pushed so far lie, for a reader on another thread, which may not touch the
    // builder while it is being filled: valid until a push_back for which there was no room.
    struct Stored {
        const char* bytes = nullptr;
        const std::uint32_t* ends = nullptr;
        std::string_view operator[](std::size_t index) const noexcept
        {
            const std::uint32_t begin = index == 0 ? 0 : ends[index - 1];
            return {bytes + begin, ends[index] - begin};
        }
    };

    void reserve(std::size_t names, std::size_t bytes);
    void push_back(std::string_view name);
    // Whether push_back(name) would leave the names pushed before where they lie.
    bool hasRoomFor(std::string_view name) const noexcept
    {
        return ends_.size() < ends_.capacity() && name.size() <= bytes_.capacity() - bytes_.size();
    }
    Stored stored() const noexcept { return {bytes_.data(), ends_.data()}; }
    std::size_t size() const noexcept { return ends_.size(); }
    bool empty() const noexcept { return ends_.empty(); }
    std::size_t byteCount() const noexcept { return bytes_.size(); }
    std::string_view operator[](std::size_t index) const noexcept
    {
        const std::uint32_t begin = index == 0 ? 0 : ends_[index - 1];
        return {bytes_.data() + begin, ends_[index] - begin};
    }
    // Empties the builder and gives its memory back.
    void clear() noexcept;
    // The list of the names added, in that order; the builder is empty afterwards.
    NameList build();
    // The list of the names at the indices in order (each index of the builder once), in that
    // order; the builder is empty afterwards.
    NameList buildInOrder(const std::vector<std::uint32_t>& order);

private:
    std::vector<char> bytes_;
    std::vector<std::uint32_t> ends_;
};

template <typename Range> NameList::NameList(const Range& names)
{
    Builder builder;
    for (const auto& name : names) {
        builder.push_back(std::string_view(name));
    }
    *this = builder.build();
}
