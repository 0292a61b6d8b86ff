/*
 * Gets the install's attribution data from the preferences or, failing that, from the SDK. `Init`
 * tries the cached text first and subscribes only if that gives nothing. Both sources go through
 * `TryAccept`, which stores the data and ends the subscription, so the first readable delivery
 * wins.
 */
#include "app/bootstrap/appsflyer_listener_service.hpp"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/console.hpp"
#include "engine/core/errors.hpp"
#include "engine/json/fields.hpp"
#include "engine/storage/preference_store.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "services/attribution/appsflyer_service.hpp"

namespace mornetta {
namespace {

constexpr Seconds kLongestWait = 3s;

}  // namespace

void AttributionData::Describe(Fields& fields) {
  fields("campaign_id", campaign_id);
  fields("campaign", campaign);
  fields("af_status", af_status);
}

void AppsflyerListenerService::Init() {
  const auto cached = Prefs().GetString(AttributionDataKey);
  // The empty check comes first, so a first start does not log a parse warning.
  _isAttributionDataReceived = !cached.empty() && TryAccept(cached);
  if (_isAttributionDataReceived) return;
  _attributionData = {};
  _startTime = Frames().Time();
  _conversions = _appsFlyerConversionNotifier.ConversionDataReceivedSuccess.Subscribe(
      this, &AppsflyerListenerService::ListenerOnConversionDataSuccess);
}

Seconds AppsflyerListenerService::GetDelay() const {
  // With a start at 10 s, the result at 11 s is 2 s, and from 13 s on it is 0. `Init` sets the
  // start time only when it found no usable cache.
  return std::max<Seconds>(_startTime + kLongestWait - Frames().Time(), 0s);
}

bool AppsflyerListenerService::TryAccept(const std::string& jsonData) {
  try {
    // A `FormatException` leaves here before anything is stored, so the subscription stays open
    // for another delivery.
    _attributionData = FromFieldJson<mornetta::AttributionData>(jsonData);
  } catch (const FormatException& failure) {
    Console::LogWarning(fmt::format("[AppsflyerListenerService] AttributionData cannot be read. {}", failure.what()));
    return false;
  }
  Prefs().SetString(AttributionDataKey, jsonData);
  Console::Log("<color=#ccff00>[AppsflyerListenerService] AttributionData received</color>:\n" + jsonData);
  UnSubscribe();
  return true;
}

void AppsflyerListenerService::Override(mornetta::AttributionData data) {
  // Unsubscribing first keeps a late delivery from replacing the override. The next `Init` reads
  // it back as cached data.
  UnSubscribe();
  _attributionData = std::move(data);
  const auto json = ToFieldJson(_attributionData);
  Prefs().SetString(AttributionDataKey, json);
  Console::Log(fmt::format("<color=#ccff00>[AppsflyerListenerService] New cheat data saved: {}</color>", json));
}

}  // namespace mornetta
