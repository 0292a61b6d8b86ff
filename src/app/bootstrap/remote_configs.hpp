#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "commerce/store/in_app_segmentation_config.hpp"
#include "foundation/config/ads_config.hpp"
#include "foundation/config/app_configs.hpp"
#include "foundation/config/booster_config.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/config/notification_config.hpp"
#include "gameplay/levels/level_sequence.hpp"
#include "gameplay/session/add_clue_config.hpp"
#include "meta/daily_challenges/daily_challenges_config.hpp"
#include "meta/periodic_events/periodic_events_config.hpp"
#include "services/remote_config/remote_data.hpp"
#include "services/remote_config/segmentation_service.hpp"

namespace mornetta {

// The document by which the backend tunes the game: one section for each configuration record.
struct RemoteConfigs {
  LevelSequenceRemoteConfigData MainLevelSequenceRemoteConfigData;
  LevelSequenceRemoteConfigData RareLevelSequenceRemoteConfigData;
  LevelSequenceRemoteConfigData DailyChallengeLevelSequenceRemoteConfigData;
  mornetta::BoosterRemoteConfigData BoosterRemoteConfigData;
  mornetta::AddClueRemoteConfigData AddClueRemoteConfigData;
  mornetta::LevelsRemoteConfigData LevelsRemoteConfigData;
  mornetta::NotificationRemoteConfigData NotificationRemoteConfigData;
  mornetta::LivesRemoteConfigData LivesRemoteConfigData;
  mornetta::AdsRemoteConfigData AdsRemoteConfigData;
  mornetta::PeriodicEventsStorageRemoteConfigData PeriodicEventsStorageRemoteConfigData;
  mornetta::PeriodicEventsRemoteConfigData PeriodicEventsRemoteConfigData;
  mornetta::DailyChallengesRemoteConfigData DailyChallengesRemoteConfigData;
  mornetta::CurrencyRemoteConfigData CurrencyRemoteConfigData;
  mornetta::RateUsRemoteConfigData RateUsRemoteConfigData;
  mornetta::LocalizationRemoteConfigData LocalizationRemoteConfigData;
  mornetta::EnergyRemoteConfigData EnergyRemoteConfigData;
  mornetta::InAppSegmentationConfigData InAppSegmentationConfigData;

  void Describe(Fields& fields);
};

using RemoteConfigsEnvelope = RemoteData<RemoteConfigs>;

// The built-in document. It has no file of its own: each section is what its record ships with in assets/config.
class DefaultRemoteConfigs final : public Config {
 public:
  explicit DefaultRemoteConfigs(mornetta::RemoteConfigs remoteConfigs) : _remoteConfigs(std::move(remoteConfigs)) {}

  const mornetta::RemoteConfigs& RemoteConfigs() const { return _remoteConfigs; }

 private:
  mornetta::RemoteConfigs _remoteConfigs;
};

// This version takes every document as it comes.
class RemoteConfigsAdapter final : public ConfigAdapter<RemoteConfigsEnvelope> {
 public:
  void AdaptConfig(RemoteConfigsEnvelope&) override {}
};

// The configuration records, as the receivers of the document's sections.
class RemoteConfigRecords {
 public:
  // A fetch leaves the clues and the energy as the start-up set them, until the next start.
  enum class Occasion { StartUp, Fetch };

  explicit RemoteConfigRecords(const std::vector<std::shared_ptr<Config>>& configs) : _configs(configs) {}

  // What the records held before their first update.
  const DefaultRemoteConfigs& Defaults();
  // A value that makes no sense is logged, and the built-in one is taken in its place.
  void Update(const RemoteConfigs& document, Occasion occasion);

 private:
  std::vector<std::shared_ptr<Config>> _configs;
  std::optional<DefaultRemoteConfigs> _defaults;
};

}  // namespace mornetta
