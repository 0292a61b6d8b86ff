#pragma once

#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/random.hpp"

// Draws from a generator that the caller owns, so that a seed decides a whole run.

namespace mornetta {

template <class T>
const T& DrawOne(const std::vector<T>& candidates, Random& random) {
  return candidates.at(random.Range(0, static_cast<int>(candidates.size())));
}

template <class T>
std::vector<T> InRandomOrder(std::vector<T> items, Random& random) {
  for (int last = static_cast<int>(items.size()) - 1; last > 0; --last) {
    std::swap(items[last], items[random.Range(0, last + 1)]);
  }
  return items;
}

}  // namespace mornetta
