#pragma once

#include <algorithm>
#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/collection_extensions.hpp"
#include "lib/common_utils/extensions/arguments.hpp"
#include "lib/common_utils/extensions/sequence.hpp"

namespace com::vantorel::common_utils::extensions {

namespace detail {

// Walks the source, and produces what `select` makes of each element, if anything.
template <class T, class Source, class Select>
struct Selection {
  Cursor<T> Run() {
    for (auto&& element : Items("source", source)) {
      if (std::optional<T> selected = select(element)) co_yield std::move(*selected);
    }
  }

  Source source;
  Select select;
};

template <class T, class Source, class Select>
auto MakeSelection(Source&& source, Select select) {
  using Program = Selection<T, decltype(Capture(std::forward<Source>(source))), Select>;
  return Sequence<T, Program>({Capture(std::forward<Source>(source)), std::move(select)});
}

enum class Side { Front, Back };

// The source, with an addition on one side when the condition holds at the moment that side is reached.
template <class T, Side side, class Source, class Condition, class Addition>
struct Splice {
  Cursor<T> Run() {
    constexpr const char* kName = side == Side::Front ? "prepend" : "append";
    if constexpr (side == Side::Back) {
      for (auto&& element : Items("source", source)) co_yield element;
    }
    if (Decide()) {
      if constexpr (std::same_as<Addition, T>) {
        co_yield typename Cursor<T>::Single{addition};
      } else if constexpr (std::invocable<Addition&>) {
        co_yield typename Cursor<T>::Single{static_cast<T>(Call(kName, addition))};
      } else {
        for (auto&& element : Items(kName, addition)) co_yield element;
      }
    }
    if constexpr (side == Side::Front) {
      for (auto&& element : Items("source", source)) co_yield element;
    }
  }

  bool Decide() {
    if constexpr (std::same_as<Condition, bool>) {
      return condition;
    } else if constexpr (std::invocable<Condition&>) {
      return Call("condition", condition);
    } else {
      static_assert(side == Side::Front, "Only PrependIf hands the source to its condition.");
      return Call("condition", condition, Items("source", source));
    }
  }

  Source source;
  Condition condition;
  Addition addition;
};

template <class Addition, class T>
concept SequenceOf =
    Collection<Addition> && (std::same_as<ElementOf<Addition>, T> || !std::convertible_to<Addition, T>);

template <class T, class Addition>
auto CaptureAddition(Addition&& addition) {
  if constexpr (std::same_as<std::remove_cvref_t<Addition>, T> || std::invocable<Addition&>) {
    return std::forward<Addition>(addition);
  } else if constexpr (SequenceOf<Addition, T>) {
    return Capture(std::forward<Addition>(addition));
  } else {
    return static_cast<T>(std::forward<Addition>(addition));
  }
}

template <Side side, class Source, class Condition, class Addition>
auto MakeSplice(Source&& source, Condition condition, Addition&& addition) {
  using T = ElementOf<Source>;
  auto items = Capture(std::forward<Source>(source));
  auto added = CaptureAddition<T>(std::forward<Addition>(addition));
  using Program = Splice<T, side, decltype(items), Condition, decltype(added)>;
  return Sequence<T, Program>({std::move(items), std::move(condition), std::move(added)});
}

template <class T, class Element>
std::optional<T> InstanceOf(const Element& element) {
  if constexpr (std::same_as<Element, std::any>) {
    const auto* held = std::any_cast<T>(&element);
    if constexpr (requires {
                    typename std::pointer_traits<T>::element_type;
                    T(nullptr);
                  }) {
      if (held && !*held) return std::nullopt;
    }
    if (held) return *held;
  } else if constexpr (std::is_pointer_v<T>) {
    if (const auto instance = dynamic_cast<T>(std::to_address(element))) return instance;
  } else {
    if (auto instance = std::dynamic_pointer_cast<typename T::element_type>(element)) return instance;
  }
  return std::nullopt;
}

}  // namespace detail

// A source is any range, or a pointer or an optional that may hold one.
namespace LinqExtensions {

// The lazy operators touch nothing until their result is stepped. They refer to a named source and own a temporary one.

// Shows `action` a copy of each element just before it is produced.
template <detail::Collection Source, class Action>
auto Examine(Source&& source, Action action) {
  using T = detail::ElementOf<Source>;
  return detail::MakeSelection<T>(std::forward<Source>(source), [action = std::move(action)](const T& element) mutable {
    T copy = element;
    detail::Call("action", action, copy);
    return std::optional<T>(std::in_place, element);
  });
}

template <detail::Collection Source, class Converter>
auto Convert(Source&& source, Converter converter) {
  using T = std::remove_cvref_t<std::invoke_result_t<Converter&, detail::ElementOf<Source>&>>;
  return detail::MakeSelection<T>(
      std::forward<Source>(source), [converter = std::move(converter)](auto& element) mutable {
        return std::optional<T>(std::in_place, detail::Call("converter", converter, element));
      });
}

// Of std::any elements, those that hold a T. Of pointers to a base, those that the pointer type T can point to.
template <class T, detail::Collection Source>
auto FilterCast(Source&& source) {
  return detail::MakeSelection<T>(std::forward<Source>(source),
                                  [](const auto& element) { return detail::InstanceOf<T>(element); });
}

// What is added is an item, a function that gives one, or a sequence. The condition is a bool or a predicate, asked
// once in each enumeration: in the first step here, where it may take the source...
template <detail::Collection Source, class Condition, class Addition>
auto PrependIf(Source&& source, Condition condition, Addition&& prepend) {
  return detail::MakeSplice<detail::Side::Front>(std::forward<Source>(source), std::move(condition),
                                                 std::forward<Addition>(prepend));
}

// ...and here after the source has ended.
template <detail::Collection Source, class Condition, class Addition>
auto AppendIf(Source&& source, Condition condition, Addition&& append) {
  return detail::MakeSplice<detail::Side::Back>(std::forward<Source>(source), std::move(condition),
                                                std::forward<Addition>(append));
}

template <detail::Collection Source, class Addition>
auto PrependWith(Source&& source, Addition&& prepend) {
  return PrependIf(std::forward<Source>(source), true, std::forward<Addition>(prepend));
}

template <detail::Collection Source, class Addition>
auto AppendWith(Source&& source, Addition&& append) {
  return AppendIf(std::forward<Source>(source), true, std::forward<Addition>(append));
}

// The eager operations.

using mornetta::IEnumerableExtensions::IsNullOrEmpty;

// `action` takes an element, and may take its index too. Gives the source back.
template <detail::Collection Source, class Action>
Source ForEach(Source&& source, Action action) {
  [[maybe_unused]] int index = 0;
  for (auto&& element : detail::Items("source", source)) {
    if constexpr (std::invocable<Action&, decltype(element)&, int>) {
      detail::Call("action", action, element, index++);
    } else {
      detail::Call("action", action, element);
    }
  }
  return std::forward<Source>(source);
}

auto ToHashSet(detail::Collection auto&& source) {
  return mornetta::IEnumerableExtensions::ToHashSet(detail::Items("source", source));
}

// To a set or to the end of a list.
template <detail::Collection Target, detail::Collection Range>
void AddRange(Target&& target, Range&& range) {
  // Gathered first, as the range may be the target or a view of it.
  std::vector<detail::ElementOf<Target>> added;
  const auto add = [&] {
    if (added.empty()) return;
    auto& items = detail::Items("target", target);
    const auto first = std::make_move_iterator(added.begin());
    const auto last = std::make_move_iterator(added.end());
    if constexpr (requires {
                    items.insert(first, last);
                    typename std::remove_reference_t<decltype(items)>::key_type;
                  }) {
      items.insert(first, last);
    } else {
      items.insert(items.end(), first, last);
    }
  };
  try {
    for (auto&& element : detail::Items("range", range)) added.push_back(element);
  } catch (...) {
    add();  // what came before the error stays
    throw;
  }
  add();
}

// The comparer is both functions of the set: it hashes one element and compares two.
template <detail::Collection Source, class Comparer>
auto ToHashSet(Source&& source, Comparer comparer) {
  std::unordered_set<detail::ElementOf<Source>, Comparer, Comparer> set(0, comparer, comparer);
  AddRange(set, source);
  return set;
}

template <detail::Collection List>
void Populate(List&& list, const detail::ElementOf<List>& item) {
  auto& items = detail::Items("list", list);
  std::fill(std::ranges::begin(items), std::ranges::end(items), item);
}

// `comparison` gives a negative number, zero or a positive one, or an ordering.
template <detail::Collection List, class Comparison = std::compare_three_way>
void Sort(List&& list, Comparison comparison = {}) {
  auto& items = detail::Items("list", list);
  if (!detail::IsPresent(comparison)) throw mornetta::ArgumentNullException("comparison");
  const auto isBefore = [&comparison](const auto& a, const auto& b) { return comparison(a, b) < 0; };
  if constexpr (std::ranges::random_access_range<decltype(items)>) {
    std::ranges::sort(items, isBefore);
  } else {
    std::vector<detail::ElementOf<List>> sorted(std::ranges::begin(items), std::ranges::end(items));
    std::ranges::sort(sorted, isBefore);
    std::ranges::move(sorted, std::ranges::begin(items));
  }
}

}  // namespace LinqExtensions

}  // namespace com::vantorel::common_utils::extensions
