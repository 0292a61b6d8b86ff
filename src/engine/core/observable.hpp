#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/event.hpp"

namespace mornetta {

// A value that tells its observers when it changes.
template <class T>
class Observable {
 public:
  Observable() = default;
  explicit Observable(T value) : _value(std::move(value)) {}

  const T& Value() const { return _value; }
  void Set(T value) {
    if (value == _value) return;
    _value = std::move(value);
    Changed.Raise(_value);
  }

  // Calls the handler with the present value, then with every new one.
  template <class Handler>
  Subscription Observe(Handler handler) const {
    handler(_value);
    return Changed.Subscribe(std::move(handler));
  }

  mutable Event<T> Changed;

 private:
  T _value{};
};

// A small map that keeps its insertion order and tells its observers of every change.
template <class Key, class Value>
class ObservableMap {
 public:
  using Entry = std::pair<Key, Value>;

  // False, and no change, when the key is present.
  bool TryAdd(Key key, Value value) {
    if (Contains(key)) return false;
    _entries.emplace_back(key, value);
    Added.Raise(key, value);
    return true;
  }

  bool Remove(const Key& key) {
    const auto found = std::ranges::find(_entries, key, &Entry::first);
    if (found == _entries.end()) return false;
    const Entry entry = std::move(*found);
    _entries.erase(found);
    Removed.Raise(entry.first, entry.second);
    return true;
  }

  void Clear() {
    _entries.clear();
    Reset.Raise();
  }

  const Value* Find(const Key& key) const {
    const auto found = std::ranges::find(_entries, key, &Entry::first);
    return found == _entries.end() ? nullptr : &found->second;
  }
  bool Contains(const Key& key) const { return Find(key) != nullptr; }
  const std::vector<Entry>& Entries() const { return _entries; }

  mutable Event<const Key&, const Value&> Added;
  mutable Event<const Key&, const Value&> Removed;
  mutable Event<> Reset;

 private:
  std::vector<Entry> _entries;
};

}  // namespace mornetta
