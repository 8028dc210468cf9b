// 1-based growing arrays with checked indexes.
//
// Every table of the program counts from 1. An index outside the table is a
// programming error: it stops the program with a message that names the table
// and the index instead of reading or writing stray memory.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tess {

[[noreturn]] void fatalIndex(const char* table, long index, long size);

template <class T>
class Table {
public:
    explicit Table(const char* name = "table") : name_(name) {}
    static Table of(std::initializer_list<T> items, const char* name = "table") {
        Table t(name);
        t.items_ = items;
        return t;
    }

    long size() const { return static_cast<long>(items_.size()); }
    bool empty() const { return items_.empty(); }
    const char* name() const { return name_; }

    T& operator[](long index) { return items_[slot(index)]; }
    const T& operator[](long index) const { return items_[slot(index)]; }

    // Appends a copy; the table owns its records.
    void append(const T& item) { items_.push_back(item); }
    void append(T&& item) { items_.push_back(std::move(item)); }

    // Removes the element at index; the later elements move down by one.
    void removeAt(long index) { items_.erase(items_.begin() + slot(index)); }

    void clear() { items_.clear(); }

    // Gives the table n elements, each the default value (fixed-size tables).
    void reset(long n) { items_.assign(static_cast<size_t>(n), T{}); }

    // Keeps a table's own name when another table's content is assigned to it.
    Table& assignFrom(const Table& other) {
        items_ = other.items_;
        return *this;
    }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const Table& other) const { return items_ == other.items_; }

    const std::vector<T>& items() const { return items_; }

private:
    size_t slot(long index) const {
        if (index < 1 || index > size()) fatalIndex(name_, index, size());
        return static_cast<size_t>(index - 1);
    }

    const char* name_;
    std::vector<T> items_;
};

}  // namespace tess
