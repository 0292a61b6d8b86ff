#pragma once

#include <chrono>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/config/config.hpp"
#include "meta/periodic_events/periodic_event_info.hpp"

namespace mornetta {

// An event that is built into the game.
struct PeriodicEventAsset {
  PeriodicEventInfo Info;
};

struct PeriodicEventsStorageRemoteConfigData {
  // In the order of rotation.
  std::vector<PeriodicEventInfo> RemoteEvents;

  void Describe(Fields& fields);
};

// The events that there are. Every read looks at the selected language anew.
class PeriodicEventsStorage final : public Config {
 public:
  using Section = PeriodicEventsStorageRemoteConfigData;
  static constexpr std::string_view kKey = "periodic_events";

  // The built-in events are not used if remote data is available.
  explicit PeriodicEventsStorage(std::vector<PeriodicEventAsset> builtInEvents, Section remoteData = {},
                                 Section spanishData = {});
  static std::shared_ptr<PeriodicEventsStorage> LoadShipped();

  std::string_view RemoteKey() const override { return kKey; }
  // The remote section. Spanish has events of its own, which nothing replaces.
  const Section& Data() const { return _remoteData; }
  void UpdateData(Section data) { _remoteData = std::move(data); }
  const Section& CurrentPeriodicEventsStorageRemoteConfigData() const;

  const std::vector<PeriodicEventInfo>& GetEventInfos() const;
  // Whatever the language.
  const std::vector<PeriodicEventInfo>& GetDefaultEventInfos() const { return OrBuiltIn(_remoteData); }
  // Null, and -1, when there is no such event.
  const PeriodicEventInfo* GetEventInfo(std::string_view eventId) const;
  int IndexOf(std::string_view eventId) const;

 private:
  const std::vector<PeriodicEventInfo>& OrBuiltIn(const Section& section) const;

  std::vector<PeriodicEventInfo> _builtInEvents;
  Section _remoteData;
  Section _spanishData;
};

struct PeriodicEventsRemoteConfigData {
  bool Enabled = true;
  int TimeBeforeFirstEventInHours = 24;
  int TimeBetweenEventsInHours = 48;
  int ReviewPeriodInHours = 24;

  void Describe(Fields& fields);
};

class PeriodicEventsConfig final : public SectionConfig<PeriodicEventsRemoteConfigData> {
 public:
  using Hours = std::chrono::hours;
  static constexpr std::string_view kFile = "periodic_events_settings";

  std::string_view RemoteKey() const override { return kFile; }
  bool Enabled() const { return Data().Enabled; }
  Hours TimeBeforeFirstEventInHours() const { return Hours(Data().TimeBeforeFirstEventInHours); }
  Hours TimeBetweenEventsInHours() const { return Hours(Data().TimeBetweenEventsInHours); }
  // How long a finished event can still be looked at.
  Hours ReviewPeriodInHours() const { return Hours(Data().ReviewPeriodInHours); }
};

}  // namespace mornetta
