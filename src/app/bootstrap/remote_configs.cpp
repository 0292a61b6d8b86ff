/*
 * One table ties each section of the document to its key, its member in `RemoteConfigs` and the
 * record class that receives it. Describing the fields, collecting the built-in values and handing
 * out an arriving document all walk that table, so they cannot disagree about which section
 * belongs to which record. The built-in values are read from the records themselves, so they have
 * to be taken before the first update overwrites them.
 */
#include "app/bootstrap/remote_configs.hpp"

#include <concepts>
#include <string_view>

#include "app/bootstrap/remote_config_checks.hpp"

namespace mornetta {
namespace {

// `member` is a pointer to member, so one entry can pick the same section out of any document: the
// shipped one, an arriving one or the one being described.
template <class Record, class Section>
struct SectionEntry {
  static constexpr bool kStartUpOnly = std::same_as<Record, AddClueConfig> || std::same_as<Record, EnergyConfig>;

  std::string_view key;
  Section RemoteConfigs::* member;

  // The first record of the class; the sequences share theirs, and are told apart by key.
  Record* FindRecord(const std::vector<std::shared_ptr<Config>>& configs) const {
    // A null pointer in the list is passed over, since `dynamic_cast` of null gives null. The key
    // test is an ordinary condition, so `RemoteKey()` must compile for every record class, though
    // it is called for the sequences alone.
    for (const auto& config : configs) {
      auto* record = dynamic_cast<Record*>(config.get());
      if (record && (!std::same_as<Record, LevelSequence> || record->RemoteKey() == key)) return record;
    }
    return nullptr;
  }
};

// The caller names the record class; the section's type is deduced from the member pointer.
template <class Record, class Section>
SectionEntry<Record, Section> Entry(std::string_view key, Section RemoteConfigs::* member) {
  return {key, member};
}

// `visit` is instantiated anew for each entry type, so its body must compile for all of them. A
// new section needs a line here, a member in `RemoteConfigs` and a `MendSection` overload for its
// type.
void ForEachSection(const auto& visit) {
  using Document = RemoteConfigs;
  visit(Entry<LevelSequence>(LevelSequence::kMainKey, &Document::MainLevelSequenceRemoteConfigData));
  visit(Entry<LevelSequence>(LevelSequence::kRareKey, &Document::RareLevelSequenceRemoteConfigData));
  visit(
      Entry<LevelSequence>(LevelSequence::kDailyChallengeKey, &Document::DailyChallengeLevelSequenceRemoteConfigData));
  visit(Entry<BoosterConfig>("boosters_settings", &Document::BoosterRemoteConfigData));
  visit(Entry<AddClueConfig>("add_clue_settings", &Document::AddClueRemoteConfigData));
  visit(Entry<LevelsConfig>("levels_settings", &Document::LevelsRemoteConfigData));
  visit(Entry<NotificationConfig>("notification_settings", &Document::NotificationRemoteConfigData));
  visit(Entry<LivesConfig>("lives_settings", &Document::LivesRemoteConfigData));
  visit(Entry<AdsConfig>("ads_settings", &Document::AdsRemoteConfigData));
  visit(Entry<PeriodicEventsStorage>("periodic_events", &Document::PeriodicEventsStorageRemoteConfigData));
  visit(Entry<PeriodicEventsConfig>("periodic_events_settings", &Document::PeriodicEventsRemoteConfigData));
  visit(Entry<DailyChallengesConfig>("daily_challenges_settings", &Document::DailyChallengesRemoteConfigData));
  visit(Entry<CurrencyConfig>("currency_settings", &Document::CurrencyRemoteConfigData));
  visit(Entry<RateUsConfig>("rate_us_settings", &Document::RateUsRemoteConfigData));
  visit(Entry<LocalizationConfig>("localization_settings", &Document::LocalizationRemoteConfigData));
  visit(Entry<EnergyConfig>("energy_remote_config_data", &Document::EnergyRemoteConfigData));
  visit(Entry<InAppSegmentationConfig>("inapp_segmentation", &Document::InAppSegmentationConfigData));
}

}  // namespace

void RemoteConfigs::Describe(Fields& fields) {
  ForEachSection([&](auto entry) { fields(entry.key, this->*entry.member); });
}

const DefaultRemoteConfigs& RemoteConfigRecords::Defaults() {
  if (_defaults) return *_defaults;
  // A section whose record is not in the list stays as its type constructs it.
  RemoteConfigs shipped;
  ForEachSection([&](auto entry) {
    if (const auto* record = entry.FindRecord(_configs)) shipped.*entry.member = record->Data();
  });
  return _defaults.emplace(std::move(shipped));
}

void RemoteConfigRecords::Update(const RemoteConfigs& document, Occasion occasion) {
  // This comes before the loop because the first call copies what the records hold now. Asked for
  // after an `UpdateData`, it would take the backend's values for the built-in ones.
  const auto& builtIn = Defaults().RemoteConfigs();
  ForEachSection([&](auto entry) {
    auto* record = entry.FindRecord(_configs);
    if (!record || (entry.kStartUpOnly && occasion != Occasion::StartUp)) return;
    // A copy, since mending writes into the section and the caller's document must stay as it
    // came.
    auto section = document.*entry.member;
    MendSection(entry.key, section, builtIn.*entry.member);
    record->UpdateData(std::move(section));
    // What a record has worked out from its old section is stale now.
    record->Initialize();
  });
}

}  // namespace mornetta
