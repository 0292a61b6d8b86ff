#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <queue>
#include <ranges>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/errors.hpp"
#include "engine/core/random.hpp"

namespace mornetta {

namespace IEnumerableExtensions {

void ForEach(std::ranges::input_range auto&& items, auto action) {
  for (auto&& item : items) std::invoke(action, item);
}

bool IsEmpty(std::ranges::input_range auto&& items) { return std::ranges::begin(items) == std::ranges::end(items); }

// Of a sequence, or of an optional or a pointer that may hold one.
template <class Items>
bool IsNullOrEmpty(const Items& items) {
  if constexpr (std::ranges::range<Items>) {
    return IsEmpty(items);
  } else {
    return !items || IsEmpty(*items);
  }
}

// A lazy view.
template <std::ranges::viewable_range Items>
auto NotNulls(Items&& items) {
  return std::views::filter(std::forward<Items>(items), [](const auto& item) { return static_cast<bool>(item); });
}

template <std::ranges::input_range Items>
auto ToHashSet(Items&& items) {
  std::unordered_set<std::ranges::range_value_t<Items>> set;
  for (const auto& item : items) set.insert(item);
  return set;
}

template <std::ranges::input_range Items>
bool ContainsDuplicates(Items&& items) {
  std::unordered_set<std::ranges::range_value_t<Items>> seen;
  return std::ranges::any_of(items, [&seen](const auto& item) { return !seen.insert(item).second; });
}

}  // namespace IEnumerableExtensions

namespace IListExtensions {

// Fisher-Yates from the back, with a generator of its own. One seed always gives one order.
void Shuffle(std::ranges::random_access_range auto& list, std::optional<int> seed = std::nullopt) {
  int count = static_cast<int>(std::ranges::size(list));
  if (count < 2) return;
  Random random = seed ? Random(static_cast<std::uint64_t>(*seed)) : SharedRandom().Fork();
  while (count > 1) {
    const int picked = random.Range(0, count--);
    std::ranges::iter_swap(std::ranges::begin(list) + count, std::ranges::begin(list) + picked);
  }
}

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> GetRandomElement(const List& list) {
  if (std::ranges::empty(list)) throw ArgumentException("Collection cannot be empty.");
  return std::ranges::begin(list)[SharedRandom().Range(0, static_cast<int>(std::ranges::size(list)))];
}

template <class List>
auto GetRandomElement(const std::optional<List>& list) {
  if (!list) throw ArgumentException("Collection cannot be null.");
  return GetRandomElement(*list);
}

template <class List>
List::value_type PopFirst(List& list) {
  if (list.empty()) throw ArgumentOutOfRangeException("list");
  typename List::value_type first = std::move(list.front());
  list.erase(list.begin());
  return first;
}

template <class List>
List::value_type PopLast(List& list) {
  if (list.empty()) throw ArgumentOutOfRangeException("list");
  typename List::value_type last = std::move(list.back());
  list.pop_back();
  return last;
}

// Appends each element that the list does not hold yet.
void UnionWith(auto& list, std::ranges::input_range auto&& other) {
  for (const auto& item : other) {
    if (std::ranges::find(list, item) == list.end()) list.push_back(item);
  }
}

// Removes one equal element for each of the other's.
template <class List>
void ExceptWith(List& list, std::ranges::input_range auto&& other) {
  // A copy, since the other may be this list or a view of it.
  std::vector<typename List::value_type> unwanted;
  std::ranges::copy(other, std::back_inserter(unwanted));
  for (const auto& item : unwanted) {
    if (const auto found = std::ranges::find(list, item); found != list.end()) list.erase(found);
  }
}

}  // namespace IListExtensions

// A two-dimensional array: `matrix(first, second)`. Iteration runs through the second index fastest.
template <class T>
class Matrix {
 public:
  Matrix(int firstLength, int secondLength) : _firstLength(firstLength), _secondLength(secondLength) {
    if (firstLength < 0 || secondLength < 0) throw ArgumentOutOfRangeException("length");
    _items.resize(static_cast<std::size_t>(firstLength) * secondLength);
  }

  int FirstLength() const { return _firstLength; }
  int SecondLength() const { return _secondLength; }
  decltype(auto) operator()(int first, int second) { return _items[IndexOf(first, second)]; }
  decltype(auto) operator()(int first, int second) const { return _items[IndexOf(first, second)]; }

  auto begin() { return _items.begin(); }
  auto end() { return _items.end(); }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }

  bool operator==(const Matrix&) const = default;

 private:
  std::size_t IndexOf(int first, int second) const {
    if (first < 0 || first >= _firstLength || second < 0 || second >= _secondLength) {
      throw ArgumentOutOfRangeException("index");
    }
    return static_cast<std::size_t>(first) * _secondLength + second;
  }

  int _firstLength;
  int _secondLength;
  std::vector<T> _items;
};

namespace ArrayExtensions {

// Of an array or a matrix, with a value or with a new result of a function for each element.
template <std::ranges::range Array, class With>
Array& Fill(Array& array, With with) {
  if constexpr (std::invocable<With&>) {
    std::generate(std::begin(array), std::end(array), with);
  } else {
    std::fill(std::begin(array), std::end(array), with);
  }
  return array;
}

template <class T>
std::vector<T> Flatten(const Matrix<T>& squareArray) {
  return {squareArray.begin(), squareArray.end()};
}

// A quarter turn.
template <class T>
Matrix<T> Rotate(const Matrix<T>& matrix, int width, int height) {
  Matrix<T> turned(height, width);
  for (int i = 0; i < height; ++i) {
    for (int k = 0; k < width; ++k) turned(i, k) = matrix(width - 1 - k, i);
  }
  return turned;
}

// Rows read from the top become (column, row counted from the bottom).
template <std::ranges::sized_range Array>
auto ToSquare(const Array& flatArray, int width) {
  if (width < 1) throw ArgumentOutOfRangeException("width");
  const int side = static_cast<int>((std::ranges::ssize(flatArray) + width - 1) / width);
  Matrix<std::ranges::range_value_t<Array>> square(width, side);
  for (int i = 0; const auto& item : flatArray) {
    square(i % side, side - 1 - i / side) = item;
    ++i;
  }
  return square;
}

}  // namespace ArrayExtensions

namespace QueueExtensions {

// The front element goes to the back.
template <class T>
void Rotate(std::queue<T>& queue) {
  if (queue.empty()) throw InvalidOperationException("The queue is empty.");
  queue.push(std::move(queue.front()));
  queue.pop();
}

}  // namespace QueueExtensions

}  // namespace mornetta
