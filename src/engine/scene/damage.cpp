#include "engine/scene/damage.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <tuple>
#include <variant>

#include <glm/common.hpp>

namespace mornetta {
namespace {

// Snapping to whole pixels and filtering reach this far past a shape's edge.
constexpr float kMargin = 2;
// How far ahead the lists are searched for a thing that has been added or taken away.
constexpr std::ptrdiff_t kLookAhead = 8;
constexpr size_t kMostRects = 8;
// Past this share of the screen, one rectangle costs less than many.
constexpr float kWholeShare = 0.6F;

float Area(const Rect& rect) { return rect.width * rect.height; }

Rect Union(const Rect& a, const Rect& b) {
  return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

// Touching counts, so that neighbours become one.
bool Meet(const Rect& a, const Rect& b) {
  return a.x <= b.Max().x && b.x <= a.Max().x && a.y <= b.Max().y && b.y <= a.Max().y;
}

// The parts of the area outside of the hole, which do not overlap.
void AddOutside(const Rect& area, const Rect& hole, std::vector<Rect>& parts) {
  const Rect common = area.Intersection(hole);
  if (common.IsEmpty()) {
    parts.push_back(area);
    return;
  }
  const Vec2 min = area.Min();
  const Vec2 max = area.Max();
  if (common.y > min.y) parts.push_back(Rect::FromCorners(min, {max.x, common.y}));
  if (common.Max().y < max.y) parts.push_back(Rect::FromCorners({min.x, common.Max().y}, max));
  if (common.x > min.x) parts.push_back(Rect::FromCorners({min.x, common.y}, {common.x, common.Max().y}));
  if (common.Max().x < max.x) parts.push_back(Rect::FromCorners({common.Max().x, common.y}, {max.x, common.Max().y}));
}

class DamageBuilder {
 public:
  // `margin`: how far past its edges an area reaches.
  DamageBuilder(Vec2Int size, const MeasureLine* measure, float margin = kMargin)
      : _screen(Rect::FromCorners({0, 0}, Vec2(size))), _measure(measure), _margin(margin) {}

  void Add(const DrawItem& item) {
    Rect bounds = item.transform.Bounds(ShapeBounds(item));
    if (item.clip) bounds = bounds.Intersection(*item.clip);
    Add(bounds);
  }

  void Add(const Rect& bounds) {
    if (bounds.IsEmpty() || !std::isfinite(Area(bounds))) return;
    const Vec2 min = glm::floor(bounds.Min() - _margin);
    const Vec2 max = glm::ceil(bounds.Max() + _margin);
    const Rect pixels = Rect::FromCorners(min, max).Intersection(_screen);
    if (!pixels.IsEmpty()) _rects.push_back(pixels);
  }

  void AddWhole() { _rects = {_screen}; }

  std::vector<Rect> Take() && {
    MergeMeeting();
    while (_rects.size() > kMostRects) MergeCheapestPair();
    float area = 0;
    for (const auto& rect : _rects) area += Area(rect);
    if (area > kWholeShare * Area(_screen)) return {_screen};
    return std::move(_rects);
  }

 private:
  Rect ShapeBounds(const DrawItem& item) const {
    if (const auto* picture = std::get_if<DrawPicture>(&item.shape)) {
      return Rect::FromCorners(glm::min(picture->rect.Min(), picture->rect.Max()),
                               glm::max(picture->rect.Min(), picture->rect.Max()));
    }
    const auto& text = std::get<DrawText>(item.shape);
    // Room for accents above, tails below, and glyphs that reach past their advance.
    const float width = (*_measure)(text.line, text.weight);
    return {text.origin.x - 0.25F * text.size, text.origin.y - 0.5F * text.size, (width + 0.5F) * text.size,
            2 * text.size};
  }

  void MergeMeeting() {
    for (bool merged = true; merged;) {
      merged = false;
      for (size_t i = 0; i < _rects.size(); ++i) {
        for (size_t j = i + 1; j < _rects.size(); ++j) {
          if (!Meet(_rects[i], _rects[j])) continue;
          _rects[i] = Union(_rects[i], _rects[j]);
          _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          j = i;
        }
      }
    }
  }

  void MergeCheapestPair() {
    size_t first = 0;
    size_t second = 1;
    float least = INFINITY;
    for (size_t i = 0; i < _rects.size(); ++i) {
      for (size_t j = i + 1; j < _rects.size(); ++j) {
        const float growth = Area(Union(_rects[i], _rects[j])) - Area(_rects[i]) - Area(_rects[j]);
        if (growth < least) std::tie(least, first, second) = std::tuple(growth, i, j);
      }
    }
    _rects[first] = Union(_rects[first], _rects[second]);
    _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(second));
    MergeMeeting();
  }

  Rect _screen;
  const MeasureLine* _measure;
  float _margin;
  std::vector<Rect> _rects;
};

}  // namespace

std::vector<Rect> Outside(std::vector<Rect> areas, const std::vector<Rect>& holes) {
  std::vector<Rect> parts;
  for (const Rect& hole : holes) {
    parts.clear();
    for (const Rect& area : areas) AddOutside(area, hole, parts);
    std::swap(areas, parts);
  }
  return areas;
}

// Each pixel shows the items that cover it, in order. The items that the two lists share are paired off in order, so
// a pixel that no unpaired item covers shows the same items in both, and so looks the same.
std::vector<Rect> Damage(const DrawList& before, const DrawList& after, const MeasureLine& measure) {
  DamageBuilder damage(after.size, &measure);
  if (before.size != after.size || before.background != after.background ||
      before.pixelsPerUnit != after.pixelsPerUnit) {
    damage.AddWhole();
    return std::move(damage).Take();
  }

  const auto& old = before.items;
  const auto& now = after.items;
  auto i = old.begin();
  auto j = now.begin();
  auto oldEnd = old.end();
  auto nowEnd = now.end();
  while (oldEnd != i && nowEnd != j && *(oldEnd - 1) == *(nowEnd - 1)) --oldEnd, --nowEnd;

  const auto find = [](auto from, auto end, const DrawItem& item) {
    const auto limit = from + std::min(kLookAhead, end - from);
    const auto found = std::find(from, limit, item);
    return found == limit ? end : found;
  };
  while (i != oldEnd && j != nowEnd) {
    if (*i == *j) {
      ++i, ++j;
      continue;
    }
    // Whichever comes back sooner: an item taken away, or one added.
    const auto taken = find(i + 1, oldEnd, *j);
    const auto added = find(j + 1, nowEnd, *i);
    if (taken != oldEnd && (added == nowEnd || taken - i <= added - j)) {
      for (; i != taken; ++i) damage.Add(*i);
    } else if (added != nowEnd) {
      for (; j != added; ++j) damage.Add(*j);
    } else {
      damage.Add(*i++);
      damage.Add(*j++);
    }
  }
  for (; i != oldEnd; ++i) damage.Add(*i);
  for (; j != nowEnd; ++j) damage.Add(*j);
  return std::move(damage).Take();
}

std::vector<Rect> Cover(const std::vector<Rect>& areas, Vec2Int screenSize) {
  DamageBuilder cover(screenSize, nullptr);
  for (const auto& area : areas) cover.Add(area);
  return std::move(cover).Take();
}

std::vector<Rect> StillBlurred(const std::vector<Rect>& blurred, const std::vector<Rect>& drawn,
                               const std::vector<Rect>& stretched, Vec2Int screenSize) {
  // Filtering reaches past what was stretched, but not past what was drawn.
  std::vector<Rect> fresh;
  for (const auto& area : stretched.empty() ? stretched : Cover(stretched, screenSize)) {
    for (const auto& region : drawn) {
      if (const Rect part = area.Intersection(region); !part.IsEmpty()) fresh.push_back(part);
    }
  }
  auto areas = Outside(Outside(blurred, drawn), fresh);
  areas.insert(areas.end(), fresh.begin(), fresh.end());
  if (areas.size() <= kMostRects) return areas;
  // Merged, the parts that were cut apart join again, so only when they are too many to draw one by one.
  DamageBuilder merged(screenSize, nullptr, 0);
  for (const auto& area : areas) merged.Add(area);
  return std::move(merged).Take();
}

}  // namespace mornetta
