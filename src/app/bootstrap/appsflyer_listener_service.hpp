#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.hpp"
#include "engine/core/time.hpp"

namespace mornetta {

class Fields;
struct IAppsFlyerConversionNotifier;

// Which campaign the install came from.
struct AttributionData {
  std::string campaign_id;
  std::string campaign;
  std::string af_status;

  void Describe(Fields& fields);
};

// Keeps the install's attribution data: the SDK's first delivery, cached in the preferences from then on. Data that
// cannot be read counts as absent.
class AppsflyerListenerService {
 public:
  static constexpr std::string_view AttributionDataKey = "AttributionData";

  explicit AppsflyerListenerService(IAppsFlyerConversionNotifier& appsFlyerConversionNotifier)
      : _appsFlyerConversionNotifier(appsFlyerConversionNotifier) {}

  // Before the SDK starts.
  void Init();
  // Whether `Init` found the data cached; a later delivery does not change it.
  bool IsAttributionDataReceived() const { return _isAttributionDataReceived; }
  const mornetta::AttributionData& AttributionData() const { return _attributionData; }
  // How much longer a delivery is worth waiting for.
  Seconds GetDelay() const;

  void ListenerOnConversionDataSuccess(const std::string& jsonData) { TryAccept(jsonData); }
  void UnSubscribe() { _conversions.Reset(); }

  // Cheats, for the login of the next start.
  void OnSetHighCampaign() { Override({.campaign_id = "high", .campaign = "high", .af_status = "organic"}); }
  void OnSetDefaultCampaign() { Override({.af_status = "non-organic"}); }

 private:
  bool TryAccept(const std::string& jsonData);
  void Override(mornetta::AttributionData data);

  IAppsFlyerConversionNotifier& _appsFlyerConversionNotifier;
  bool _isAttributionDataReceived = false;
  Seconds _startTime{};
  mornetta::AttributionData _attributionData;
  Subscription _conversions;
};

}  // namespace mornetta
