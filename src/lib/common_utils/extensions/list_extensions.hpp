#pragma once

#include <concepts>
#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/collection_extensions.hpp"
#include "engine/core/random.hpp"
#include "lib/common_utils/extensions/arguments.hpp"

namespace com::vantorel::common_utils::extensions {

struct IWeightRandomInfo {
  virtual ~IWeightRandomInfo() = default;
  virtual float Weight() const = 0;
};

namespace detail {

inline float WeightOf(const IWeightRandomInfo& element) { return element.Weight(); }
float WeightOf(const auto& pointer)
  requires requires { pointer->Weight(); }
{
  if (!pointer) throw mornetta::ArgumentNullException("element");
  return pointer->Weight();
}

// The element on which a draw in [0, total] falls, given the sums of the weights up to each element.
std::optional<std::size_t> IndexOfDraw(std::span<const float> runningTotals, float draw);

}  // namespace detail

// These draw from the shared generator. Where nothing can be picked, the result is the element type's default value.
namespace ListExtensions {

template <detail::Collection List>
detail::ElementOf<const List> RandomObject(const List& list) {
  if (mornetta::IEnumerableExtensions::IsNullOrEmpty(list)) return {};
  return mornetta::IListExtensions::GetRandomElement(detail::Items("list", list));
}

// Of `IWeightRandomInfo` elements, or pointers to them. Draws once, even for an empty list.
template <detail::Collection List>
detail::ElementOf<const List> RandomObjectWithWeight(const List& list) {
  const auto& items = detail::Items("list", list);
  std::vector<float> runningTotals;
  float total = 0;
  for (const auto& element : items) runningTotals.push_back(total += detail::WeightOf(element));
  const auto index = detail::IndexOfDraw(runningTotals, mornetta::SharedRandom().Range(0.0F, total));
  if (!index) return {};
  return items[*index];
}

// Draws once for each element.
void Mix(detail::Collection auto&& list) {
  auto& items = detail::Items("list", list);
  for (auto remaining = std::exchange(items, {}); !remaining.empty();) {
    const auto picked = remaining.begin() + mornetta::SharedRandom().Range(0, static_cast<int>(remaining.size()));
    items.push_back(std::move(*picked));
    remaining.erase(picked);
  }
}

}  // namespace ListExtensions

// Steps of a fluent chain. The action gets a copy of `self`, so only through a pointer can it change the object.
namespace BuilderTemplateExtensions {

template <class T>
T With(T self, auto set) {
  T copy = self;
  detail::Call("set", set, copy);
  return self;
}

// `when` is a bool or a predicate. A missing `apply` is skipped.
template <class T, class Condition>
T With(T self, auto apply, Condition when) {
  if constexpr (std::invocable<Condition&>) {
    return With(std::move(self), std::move(apply), static_cast<bool>(detail::Call("when", when)));
  } else {
    return when && detail::IsPresent(apply) ? With(std::move(self), std::move(apply)) : std::move(self);
  }
}

}  // namespace BuilderTemplateExtensions

}  // namespace com::vantorel::common_utils::extensions
