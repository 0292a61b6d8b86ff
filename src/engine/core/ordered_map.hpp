/*
 * Keeps the entries in a vector, which gives the order, and beside it a sorted map from each key
 * to its index in that vector, which gives logarithmic lookup. Additions go through `try_emplace`
 * and removals through `erase` or `clear`, which update both containers. Lookups turn a stored
 * index back into a vector iterator.
 */
#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/errors.hpp"

namespace mornetta {

// A map that keeps its entries in the order in which they were added, with the standard maps' interface. As in a
// vector, adding or erasing an entry invalidates references to the others.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    // A key listed twice keeps its first place and takes its last value.
    for (const auto& [key, value] : entries) insert_or_assign(key, value);
  }

  // The key of an entry is not const here, but changing it would leave `_positions` with the old
  // one.
  iterator begin() { return _entries.begin(); }
  iterator end() { return _entries.end(); }
  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }
  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }

  iterator find(const Key& key) { return begin() + PositionOf(key); }
  const_iterator find(const Key& key) const { return begin() + PositionOf(key); }
  bool contains(const Key& key) const { return _positions.contains(key); }
  Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
  const Value& at(const Key& key) const {
    const auto found = find(key);
    if (found == end()) throw KeyNotFoundException("The key is not in the map.");
    return found->second;
  }
  Value& operator[](const Key& key) { return try_emplace(key).first->second; }

  template <class... Args>
  std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
    // When the key is present, the arguments are not used and the old value stays.
    if (const auto found = find(key); found != end()) return {found, false};
    _entries.emplace_back(key, Value(std::forward<Args>(args)...));
    _positions.emplace(_entries.back().first, std::ssize(_entries) - 1);
    return {end() - 1, true};
  }

  // A key that is present keeps its place.
  void insert_or_assign(const Key& key, Value value) {
    if (const auto found = find(key); found != end()) {
      found->second = std::move(value);
    } else {
      try_emplace(key, std::move(value));
    }
  }

  std::size_t erase(const Key& key) {
    // The extracted node keeps the old index for the steps below, and `key` is not read again, so
    // it may refer to the entry being erased.
    const auto erased = _positions.extract(key);
    if (!erased) return 0;
    _entries.erase(begin() + erased.mapped());
    for (auto& [other, position] : _positions) {
      // Entries behind the gap have moved down by one: erasing b from a 0, b 1, c 2 leaves a 0, c
      // 1. This makes erasing linear.
      if (position > erased.mapped()) --position;
    }
    return 1;
  }

  void reserve(std::size_t count) { _entries.reserve(count); }
  void clear() {
    _entries.clear();
    _positions.clear();
  }

  // Order counts: the same pairs added in another order compare unequal.
  friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a._entries == b._entries; }

 private:
  std::ptrdiff_t PositionOf(const Key& key) const {
    const auto found = _positions.find(key);
    // The size stands for a missing key, so that `begin()` plus it is `end()`.
    return found == _positions.end() ? std::ssize(_entries) : found->second;
  }

  std::vector<value_type> _entries;
  std::map<Key, std::ptrdiff_t> _positions;
};

}  // namespace mornetta
