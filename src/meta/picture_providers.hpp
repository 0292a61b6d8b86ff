#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset_store.hpp"

namespace mornetta {

class DateTime;
struct PeriodicEventInfo;

// The postcards, "art/postcards/<literal>". Literals come from the server, so there may be none: the sprite is empty.
class PeriodicEventArtworkProvider {
 public:
  Sprite GetArtwork(std::string_view literal) const;
  // In the player's language; empty for a postcard that has none.
  std::string GetName(std::string_view literal) const;
};

// Likewise "art/events/<literal>".
class PeriodicEventThemeIconProvider {
 public:
  Sprite GetIcon(const PeriodicEventInfo& info) const;
};

// One picture for each month, the same every year.
class DailyChallengeRewardProvider {
 public:
  Sprite GetArtwork(const DateTime& date) const;
  std::string GetName(const DateTime& date) const;
};

}  // namespace mornetta
