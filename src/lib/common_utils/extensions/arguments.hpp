#pragma once

#include <functional>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>

#include "engine/core/errors.hpp"

// An argument may be missing: a collection given through a pointer or an optional, a std::function or a function
// pointer. That is an `ArgumentNullException` at its first use, and not before.
namespace com::vantorel::common_utils::extensions::detail {

template <class T>
bool IsPresent([[maybe_unused]] const T& argument) {
  if constexpr (std::is_pointer_v<T> || requires { argument.operator bool(); }) {
    return static_cast<bool>(argument);
  } else {
    return true;
  }
}

template <class Function, class... Args>
decltype(auto) Call(const char* name, Function& function, Args&&... args) {
  if (!IsPresent(function)) throw mornetta::ArgumentNullException(name);
  return std::invoke(function, std::forward<Args>(args)...);
}

template <class T>
concept Collection = std::ranges::range<T&> || requires(T& holder) {
  { *holder } -> std::ranges::range;
};

// The collection itself, or the one that the argument holds.
template <Collection T>
auto& Items([[maybe_unused]] const char* name, T& collection) {
  if constexpr (std::ranges::range<T&>) {
    return collection;
  } else {
    if (!collection) throw mornetta::ArgumentNullException(name);
    return *collection;
  }
}

template <Collection T>
using ElementOf = std::ranges::range_value_t<decltype(Items("", std::declval<T&>()))>;

// Keeps a collection for later: a named one by its address, a temporary by value.
template <Collection T>
auto Capture(T&& collection) {
  if constexpr (std::is_lvalue_reference_v<T> && std::ranges::range<T>) {
    return std::addressof(collection);
  } else {
    return std::forward<T>(collection);
  }
}

}  // namespace com::vantorel::common_utils::extensions::detail
