#pragma once

#include <string>

#include "commerce/store/in_app_segmentation_config.hpp"
#include "engine/json/fields.hpp"
#include "engine/json/json.hpp"

namespace mornetta {

// A segment that sells the products as "segment.0" to "segment.34".
inline InAppSegmentationConfigData NumberedSegment() {
  InAppSegmentationConfigData segment;
  auto section = Json::Parse(ToFieldJson(segment));
  for (int number = 0; const auto& member : section.Members()) {
    section.Set(member.first, "segment." + std::to_string(number++));
  }
  OverlayJson(section.Compact(), segment);
  return segment;
}

}  // namespace mornetta
