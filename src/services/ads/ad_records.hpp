#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace mornetta {

inline constexpr const char* UsdCurrencyId = "USD";

enum class AdElementType { Banner, Interstitial, Rewarded };

// What an element knows of the advert that it has loaded.
struct AdElementInfo {
  double Revenue = 0;  // expected, in US dollars
  std::string Network;
  std::string Placement;
  std::string AdFormat;
  std::string AdPlatform;
  std::string AdUnitName;
  std::string Currency;
};

// Where in the game an advert is asked for.
struct AdsShowPayload {
  std::string Placement;
  std::string LevelId;
  std::string LevelType;
  int LevelOrder = 0;
  std::string AdPlacementType;
};

struct AdsShowTryInfo {
  bool IsSuccess = false;
  std::string Placement;
  std::string Network;
  std::string LevelId;
};

namespace AdsShowPayloadExtension {

inline AdsShowPayload AddPlacementType(AdsShowPayload payload, std::string placementType) {
  payload.AdPlacementType = std::move(placementType);
  return payload;
}

}  // namespace AdsShowPayloadExtension

namespace MathfExtension {

// Strictly closer than the tolerance, and not just by the rounding of the two numbers.
inline bool Approximately(double a, double b, double tolerance) {
  const double rounding = a == b ? 0 : std::numeric_limits<double>::epsilon() * std::max(std::abs(a), std::abs(b));
  return std::abs(a - b) + rounding < tolerance;
}

}  // namespace MathfExtension

}  // namespace mornetta
