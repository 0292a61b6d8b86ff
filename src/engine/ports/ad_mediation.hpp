#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.hpp"

namespace mornetta {

// What the mediation SDK tells of one advert.
struct AdInfo {
  std::string AdUnitIdentifier;
  std::string AdFormat;
  std::string NetworkName;
  std::string Placement;
  double Revenue = 0;  // US dollars
};

struct AdError {
  int Code = 0;
};

// The adverts of one format. Each event starts with the unit's identifier, and is raised on the main loop.
class IAdUnits {
 public:
  virtual ~IAdUnits() = default;

  Event<std::string, std::optional<AdInfo>> Loaded;
  Event<std::string, AdError> LoadFailed;
};

class IFullScreenAdUnits : public IAdUnits {
 public:
  virtual void Load(const std::string& unitId) = 0;
  virtual bool IsReady(const std::string& unitId) const = 0;
  // Uses up the loaded advert. Either `DisplayFailed` follows, or `Displayed` and in the end `Hidden`.
  virtual void Show(const std::string& unitId, const std::string& placement, const std::string& customData) = 0;

  Event<std::string> Displayed;
  Event<std::string, AdError> DisplayFailed;
  // Only of a rewarded video that was watched to its end; before `Hidden`.
  Event<std::string> RewardReceived;
  Event<std::string> Hidden;
};

enum class AdViewPosition { TopCenter, BottomCenter };

class IBannerAdUnits : public IAdUnits {
 public:
  // Starts loading; the banner stays hidden until it is shown.
  virtual void Create(const std::string& unitId, AdViewPosition position) = 0;
  virtual void SetExtraParameter(const std::string& unitId, const std::string& key, const std::string& value) = 0;
  virtual void Show(const std::string& unitId) = 0;
  virtual void Hide(const std::string& unitId) = 0;

  Event<std::string> Clicked;
  // Of a banner that opens over the screen, and closes again. The game goes on beneath it.
  Event<std::string> Expanded;
  Event<std::string> Collapsed;
};

// The SDK that fills advert units from many networks.
class IAdMediationSdk {
 public:
  using RevenueListener = std::function<void(const std::string& unitId, const std::optional<AdInfo>& info)>;

  virtual ~IAdMediationSdk() = default;

  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;

  virtual IFullScreenAdUnits& Interstitials() = 0;
  virtual IFullScreenAdUnits& RewardedVideos() = 0;
  virtual IBannerAdUnits& Banners() = 0;

  // Hears of the paid impressions of every format, on any thread. When this returns, the listener before it has been
  // called for the last time.
  virtual void SetRevenueListener(RevenueListener listener) = 0;

  virtual void ShowMediationDebugger() = 0;
  virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;

  Event<> Initialized;
};

}  // namespace mornetta
