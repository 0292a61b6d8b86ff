#include "lib/common_utils/extensions/list_extensions.hpp"

#include <algorithm>

namespace com::vantorel::common_utils::extensions {

std::optional<std::size_t> detail::IndexOfDraw(std::span<const float> runningTotals, float draw) {
  if (runningTotals.empty()) return std::nullopt;
  auto found = std::ranges::find_if(runningTotals, [draw](float sum) { return draw < sum; });
  // A draw of the total itself goes to the element that completed it: the last one with any weight.
  const float total = runningTotals.back();
  if (found == runningTotals.end() && total > 0) found = std::ranges::find(runningTotals, total);
  if (found == runningTotals.end()) return std::nullopt;
  return found - runningTotals.begin();
}

}  // namespace com::vantorel::common_utils::extensions
