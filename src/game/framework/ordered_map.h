#pragma once

#include <cstddef>
#include <deque>
#include <utility>

namespace redoubt {

// A small dictionary that enumerates its entries in the order they were added. Entries never move.
template <class Key, class Value>
class OrderedMap {
 public:
  const Value* Find(const Key& key) const {
    for (const auto& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }

  // Returns false, and changes nothing, when the key is there already.
  bool Add(const Key& key, Value value) {
    if (Find(key)) return false;
    entries_.emplace_back(key, std::move(value));
    return true;
  }

  // The value under `key`, which is added when it is new.
  Value& operator[](const Key& key) {
    for (auto& entry : entries_) {
      if (entry.first == key) return entry.second;
    }
    return entries_.emplace_back(key, Value{}).second;
  }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }

 private:
  std::deque<std::pair<Key, Value>> entries_;
};

}  // namespace redoubt
