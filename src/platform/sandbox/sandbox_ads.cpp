/*
 * Plays the part of an advert network, with loads that take a short delay and full-screen adverts
 * shown as sheets. Interstitials and rewarded videos share one class and keep loaded adverts by
 * unit id until a show takes them, while the banner keeps a single advert and a single layer. All
 * of them get their adverts from `RequestAdvert` and report what they earn through
 * `ReportRevenue`.
 */
#include "platform/sandbox/sandbox_ads.hpp"

#include <utility>

#include <fmt/format.h>

#include "engine/locale/localization.hpp"
#include "engine/ports/device.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "engine/ui/controls.hpp"
#include "platform/sandbox/sheets.hpp"
#include "platform/sandbox/system_look.hpp"

namespace mornetta {
namespace {

constexpr Seconds kLatency = 100ms;
constexpr AdError kNoFill{204};
constexpr AdError kNotDisplayed{-1};

}  // namespace

Task<> SandboxAds::InitializeLater() {
  co_await DelayRealtime(kLatency);
  // The flag is swapped as it is tested, so two calls of `Initialize` within the delay still raise
  // the event once.
  if (!std::exchange(_initialized, true)) Initialized.Raise();
}

// Conditions are tested after the delay, so a connection lost meanwhile counts. The price rises by
// one percent with each advert served and starts over after twenty: a format of 0.02 earns 0.02,
// then 0.0202, up to 0.0238, then 0.02 again. Requests that go unfilled do not advance it.
Task<std::optional<AdInfo>> SandboxAds::RequestAdvert(std::string unitId, Format format) {
  co_await DelayRealtime(kLatency);
  if (!_initialized || supply == AdSupply::NoFill || !Device().IsInternetReachable()) co_return std::nullopt;
  // No two auctions in a row end at one price.
  const double revenue = format.revenue * (100 + _served++ % 20) / 100;
  co_return AdInfo{std::move(unitId), std::string(format.name), "Sandbox", "", revenue};
}

void SandboxAds::SetRevenueListener(RevenueListener listener) {
  const std::scoped_lock lock(_revenueLock);
  _revenueListener = std::move(listener);
}

void SandboxAds::ReportRevenue(const AdInfo& info) {
  // The lock is held while the listener runs, so once `SetRevenueListener` returns the old
  // listener is no longer running. The listener must not call either method itself, as the mutex
  // is not recursive.
  const std::scoped_lock lock(_revenueLock);
  if (_revenueListener) _revenueListener(info.AdUnitIdentifier, info);
}

void SandboxAds::ShowMediationDebugger() {
  const auto consent = hasUserConsent ? fmt::to_string(*hasUserConsent) : "-";
  _sheets
      .Ask({.name = "debugger",
            .picture = "icons/video",
            .title = Localize("sandbox_debugger_title"),
            .body = Localize("sandbox_debugger_body", consent, userId, _served),
            .accept = Localize("sandbox_debugger_close")})
      .Forget();
}

Task<> SandboxAds::FullScreenUnits::LoadLater(std::string unitId) {
  const auto advert = co_await _sdk.RequestAdvert(unitId, _rewarded ? Format{"REWARDED", 0.02} : Format{"INTER", 0.01});
  if (!advert) co_return LoadFailed.Raise(unitId, kNoFill);
  _loaded[unitId] = *advert;
  Loaded.Raise(unitId, advert);
}

void SandboxAds::FullScreenUnits::Show(const std::string& unitId, const std::string& placement,
                                       const std::string& data) {
  _sdk.customData = data;
  std::optional<AdInfo> advert;
  // Taking the advert out makes one load good for one show: `IsReady` turns false at once, even if
  // the display then fails. With nothing loaded, `Play` gets an empty advert and reports the
  // failure.
  if (auto loaded = _loaded.extract(unitId)) {
    advert = std::move(loaded.mapped());
    advert->Placement = placement;
  }
  Play(unitId, std::move(advert)).Forget();
}

Task<> SandboxAds::FullScreenUnits::Play(std::string unitId, std::optional<AdInfo> advert) {
  if (!advert || _sdk.supply == AdSupply::FailDisplay || !Device().IsInternetReachable()) {
    // Puts the failure in a later frame, so that the caller is not called back from inside its own
    // `Show`.
    co_await NextFrame();
    co_return DisplayFailed.Raise(unitId, kNotDisplayed);
  }
  std::string caption;
  if (_sdk._creativeDebugger) caption = fmt::format("{} / {} / ${:.4f}", unitId, advert->Placement, advert->Revenue);
  const auto sheet = _rewarded ? SystemLook::NewVideoSheet(caption) : SystemLook::NewInterstitialSheet(caption);
  const bool watched = co_await _sdk._sheets.Show(sheet);

  Displayed.Raise(unitId);
  _sdk.ReportRevenue(*advert);
  // The reward comes before `Hidden`, so whoever acts on the closing already knows whether it was
  // earned.
  if (_rewarded && watched) RewardReceived.Raise(unitId);
  Hidden.Raise(unitId);
}

Task<> SandboxAds::BannerUnit::LoadLater(std::string unitId, AdViewPosition position) {
  _position = position;
  // A failed request also clears the advert of an earlier load.
  _advert = co_await _sdk.RequestAdvert(unitId, {"BANNER", 0.0005});
  if (!_advert) co_return LoadFailed.Raise(unitId, kNoFill);
  Loaded.Raise(unitId, _advert);
}

void SandboxAds::BannerUnit::Show(const std::string& unitId) {
  if (_layer || !_advert) return;
  _layer = SystemLook::AddLayer("BannerLayer", SystemLook::kBannerOrder);
  auto& strip = SystemLook::BuildBanner(*_layer, _position == AdViewPosition::TopCenter);
  strip.Own(strip.Require<Button>().Clicked.Subscribe([this, unitId] { Clicked.Raise(unitId); }));
  _sdk.ReportRevenue(*_advert);
}

void SandboxAds::BannerUnit::Hide(const std::string&) {
  if (_layer) _layer->Destroy();
}

}  // namespace mornetta
