#pragma once

#include <string_view>

#include "foundation/util/project_utils.hpp"

namespace mornetta {

inline constexpr std::string_view kAdsRemovedKey = "ads_removed";

// Whether the player has paid to be rid of the banner and the interstitials.
inline bool AreAdsRemoved() { return PlayerPrefsUtils::GetBool(kAdsRemovedKey); }

}  // namespace mornetta
