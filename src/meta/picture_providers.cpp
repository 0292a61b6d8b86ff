/*
 * Turns postcard literals, event information and dates into asset and text keys, and looks them
 * up.
 */
#include "meta/picture_providers.hpp"

#include <fmt/format.h>

#include "engine/locale/date_time.hpp"
#include "engine/locale/localization.hpp"
#include "meta/periodic_events/periodic_event_info.hpp"

namespace mornetta {

namespace {

// Asks first, so an unknown key gives an empty sprite instead of a request for one that is not
// there.
Sprite FindSprite(const std::string& key) { return Assets().HasSprite(key) ? Assets().GetSprite(key) : Sprite(); }

}  // namespace

Sprite PeriodicEventArtworkProvider::GetArtwork(std::string_view literal) const {
  return FindSprite(fmt::format("postcards/{}", literal));
}

std::string PeriodicEventArtworkProvider::GetName(std::string_view literal) const {
  const auto key = fmt::format("postcard_{}", literal);
  return Localization().Contains(key) ? Localize(key) : std::string();
}

Sprite PeriodicEventThemeIconProvider::GetIcon(const PeriodicEventInfo& info) const {
  return FindSprite("events/" + info.IconLiteral);
}

Sprite DailyChallengeRewardProvider::GetArtwork(const DateTime& date) const {
  // Two digits: March gives "months/month_03". The year plays no part, and unlike the postcards
  // there is no check that the picture exists.
  return Assets().GetSprite(fmt::format("months/month_{:02}", date.Month()));
}

std::string DailyChallengeRewardProvider::GetName(const DateTime& date) const {
  return Localize(fmt::format("dc_artwork_{:02}", date.Month()));
}

}  // namespace mornetta
