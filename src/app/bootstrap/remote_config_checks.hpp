#pragma once

#include <string_view>

#include "app/bootstrap/remote_configs.hpp"

namespace mornetta {

// Each logs the values of a section that make no sense, under the section's key, and puts the built-in ones in their
// place. The section's other values stay.
void MendSection(std::string_view key, LevelSequenceRemoteConfigData& section,
                 const LevelSequenceRemoteConfigData& builtIn);
void MendSection(std::string_view key, BoosterRemoteConfigData& section, const BoosterRemoteConfigData& builtIn);
void MendSection(std::string_view key, AddClueRemoteConfigData& section, const AddClueRemoteConfigData& builtIn);
void MendSection(std::string_view key, LevelsRemoteConfigData& section, const LevelsRemoteConfigData& builtIn);
void MendSection(std::string_view key, NotificationRemoteConfigData& section,
                 const NotificationRemoteConfigData& builtIn);
void MendSection(std::string_view key, LivesRemoteConfigData& section, const LivesRemoteConfigData& builtIn);
void MendSection(std::string_view key, AdsRemoteConfigData& section, const AdsRemoteConfigData& builtIn);
void MendSection(std::string_view key, PeriodicEventsStorageRemoteConfigData& section,
                 const PeriodicEventsStorageRemoteConfigData& builtIn);
void MendSection(std::string_view key, PeriodicEventsRemoteConfigData& section,
                 const PeriodicEventsRemoteConfigData& builtIn);
void MendSection(std::string_view key, DailyChallengesRemoteConfigData& section,
                 const DailyChallengesRemoteConfigData& builtIn);
void MendSection(std::string_view key, CurrencyRemoteConfigData& section, const CurrencyRemoteConfigData& builtIn);
void MendSection(std::string_view key, RateUsRemoteConfigData& section, const RateUsRemoteConfigData& builtIn);
void MendSection(std::string_view key, EnergyRemoteConfigData& section, const EnergyRemoteConfigData& builtIn);

// A single switch makes sense either way, and only the store can judge a product's id.
inline void MendSection(std::string_view, LocalizationRemoteConfigData&, const LocalizationRemoteConfigData&) {}
inline void MendSection(std::string_view, InAppSegmentationConfigData&, const InAppSegmentationConfigData&) {}

}  // namespace mornetta
