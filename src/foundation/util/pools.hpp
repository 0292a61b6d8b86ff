/*
 * Recycles maps, vectors and strings so that their memory can be reused instead of allocated anew.
 * Each public class wraps one shared ContainerPool per type: Get takes an empty container, the
 * caller fills it, and Return clears it and puts it back. The pools live in function-local
 * statics, made at the first Get or Return and kept until the program ends.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/errors.hpp"
#include "engine/core/ordered_map.hpp"

namespace mornetta {

namespace detail {

// A stack of empty containers that any thread may use.
template <class T>
class ContainerPool {
 public:
  ContainerPool(std::size_t capacity, int premade) : _capacity(capacity) {
    for (int count = 0; count < premade; ++count) _free.push_back(Make());
  }

  // Hands out the container returned last, or a new one when none is free, so it does not wait for
  // a Return. With 5 premade, the sixth Get in a row makes a sixth container.
  std::shared_ptr<T> Get() {
    const std::scoped_lock lock(_mutex);
    if (_free.empty()) return Make();
    auto object = std::move(_free.back());
    _free.pop_back();
    return object;
  }

  void Return(std::shared_ptr<T> object, const char* parameterName) {
    if (!object) throw ArgumentNullException(parameterName);
    // Emptied before the lock is taken: destroying the elements may take long, or may itself come
    // back to this pool, whose mutex is not recursive.
    object->clear();
    const std::scoped_lock lock(_mutex);
    // The caller must keep no pointer to it, as the next Get may hand it to somebody else.
    _free.push_back(std::move(object));
  }

 private:
  std::shared_ptr<T> Make() const {
    auto object = std::make_shared<T>();
    object->reserve(_capacity);
    return object;
  }

  std::size_t _capacity;
  std::mutex _mutex;
  std::vector<std::shared_ptr<T>> _free;
};

}  // namespace detail

template <class Key, class Value>
class DictionaryPool {
 public:
  using Dictionary = OrderedMap<Key, Value>;
  static constexpr std::size_t DictionaryCapacity = 20;
  static constexpr int PreInitDictionariesCount = 5;

  static std::shared_ptr<Dictionary> Get() { return Pool().Get(); }
  static void Return(std::shared_ptr<Dictionary> dictionary) { Pool().Return(std::move(dictionary), "dictionary"); }

 private:
  static detail::ContainerPool<Dictionary>& Pool() {
    static detail::ContainerPool<Dictionary> pool(DictionaryCapacity, PreInitDictionariesCount);
    return pool;
  }
};

template <class T>
class ListPool {
 public:
  using List = std::vector<T>;
  static constexpr std::size_t ListCapacity = 20;
  static constexpr int PreInitListCount = 5;

  static std::shared_ptr<List> Get() { return Pool().Get(); }
  static void Return(std::shared_ptr<List> list) { Pool().Return(std::move(list), "list"); }

 private:
  static detail::ContainerPool<List>& Pool() {
    static detail::ContainerPool<List> pool(ListCapacity, PreInitListCount);
    return pool;
  }
};

class StringBuilderPool {
 public:
  static constexpr std::size_t StringBuilderCapacity = 256;
  static constexpr int PreInitStringBuilderCount = 5;

  static std::shared_ptr<std::string> Get() { return Pool().Get(); }
  static void Return(std::shared_ptr<std::string> stringBuilder) {
    Pool().Return(std::move(stringBuilder), "stringBuilder");
  }

 private:
  static detail::ContainerPool<std::string>& Pool() {
    static detail::ContainerPool<std::string> pool(StringBuilderCapacity, PreInitStringBuilderCount);
    return pool;
  }
};

}  // namespace mornetta
