/*
 * Decides which list of events applies. Spanish reads its own section and every other language
 * reads the remote one, while a section without events gives way to the built-in list. Lookups by
 * id or index go through that same choice, so an index is valid only for the language it was asked
 * in.
 */
#include "meta/periodic_events/periodic_events_config.hpp"

#include <algorithm>

#include "engine/assets/asset_store.hpp"
#include "engine/core/console.hpp"
#include "engine/json/fields.hpp"
#include "engine/locale/localization.hpp"
#include "gameplay/levels/level_sequence.hpp"

namespace mornetta {

namespace {

constexpr std::string_view kSpanish = "es";

PeriodicEventsStorage::Section LoadEvents(std::string_view localeCode) {
  PeriodicEventsStorage::Section section;
  Assets().LoadJson(GeneratedSectionKey(PeriodicEventsStorage::kKey, localeCode), section);
  return section;
}

}  // namespace

void PeriodicEventsStorageRemoteConfigData::Describe(Fields& fields) { fields("events", RemoteEvents); }

PeriodicEventsStorage::PeriodicEventsStorage(std::vector<PeriodicEventAsset> builtInEvents, Section remoteData,
                                             Section spanishData)
    : _remoteData(std::move(remoteData)), _spanishData(std::move(spanishData)) {
  for (auto& asset : builtInEvents) _builtInEvents.push_back(std::move(asset.Info));
}

std::shared_ptr<PeriodicEventsStorage> PeriodicEventsStorage::LoadShipped() {
  auto english = LoadEvents(LocalizationTable::kFallbackCode);
  std::vector<PeriodicEventAsset> builtIn;
  // Copied before the section is moved below. The shipped English events thus serve twice: as the
  // remote section until UpdateData replaces it, and as the built-in list that stays behind it.
  for (const auto& info : english.RemoteEvents) builtIn.push_back({info});
  return std::make_shared<PeriodicEventsStorage>(std::move(builtIn), std::move(english), LoadEvents(kSpanish));
}

const PeriodicEventsStorage::Section& PeriodicEventsStorage::CurrentPeriodicEventsStorageRemoteConfigData() const {
  const auto& locale = Localization().SelectedLocale();
  // With no locale selected, the remote section is used as well.
  return locale && locale->code == kSpanish ? _spanishData : _remoteData;
}

const std::vector<PeriodicEventInfo>& PeriodicEventsStorage::GetEventInfos() const {
  return OrBuiltIn(CurrentPeriodicEventsStorageRemoteConfigData());
}

// The pointer leads into the storage's own list, so it must not be kept across UpdateData. Copy
// the info to hold on to it.
const PeriodicEventInfo* PeriodicEventsStorage::GetEventInfo(std::string_view eventId) const {
  const int index = IndexOf(eventId);
  return index < 0 ? nullptr : &GetEventInfos()[index];
}

int PeriodicEventsStorage::IndexOf(std::string_view eventId) const {
  const auto& events = GetEventInfos();
  const auto found = std::ranges::find(events, eventId, &PeriodicEventInfo::Id);
  return found == events.end() ? -1 : static_cast<int>(found - events.begin());
}

// An empty Spanish section also ends up here, and then yields the built-in English events. The
// warning is logged on every such read, not once.
const std::vector<PeriodicEventInfo>& PeriodicEventsStorage::OrBuiltIn(const Section& section) const {
  if (!section.RemoteEvents.empty()) return section.RemoteEvents;
  Console::LogWarning("Remote events are not available, using built-in events instead");
  return _builtInEvents;
}

void PeriodicEventsRemoteConfigData::Describe(Fields& fields) {
  fields("enabled", Enabled);
  fields("time_before_first_event_in_hours", TimeBeforeFirstEventInHours);
  fields("time_between_events_in_hours", TimeBetweenEventsInHours);
  fields("review_period_in_hours", ReviewPeriodInHours);
}

}  // namespace mornetta
