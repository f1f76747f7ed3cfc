#pragma once
// The model's collections are 1-based, as every index the program hands around is.
// This wrapper keeps that convention in one place: at(i) takes 1..count().
#include <cassert>
#include <cstddef>
#include <vector>

template <class T> class OneBased {
public:
    OneBased() = default;
    explicit OneBased(std::vector<T> items) : items_(std::move(items)) {}

    int count() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    bool valid(int index) const { return index >= 1 && index <= count(); }

    T& at(int index) {
        assert(valid(index));
        return items_[static_cast<std::size_t>(index - 1)];
    }
    const T& at(int index) const {
        assert(valid(index));
        return items_[static_cast<std::size_t>(index - 1)];
    }
    T& last() { return items_.back(); }
    const T& last() const { return items_.back(); }

    // Appends a copy and returns its 1-based index.
    int append(T item) {
        items_.push_back(std::move(item));
        return count();
    }
    void removeAt(int index) {
        assert(valid(index));
        items_.erase(items_.begin() + (index - 1));
    }
    void clear() { items_.clear(); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    std::vector<T>& items() { return items_; }
    const std::vector<T>& items() const { return items_; }

    friend bool operator==(const OneBased&, const OneBased&) = default;

private:
    std::vector<T> items_;
};
