#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ports/ad_mediation.hpp"
#include "engine/tasks/task.hpp"

namespace mornetta {

class Node;
class Sheets;

// How the networks answer. Without a connection nothing loads, and what has loaded cannot be displayed.
enum class AdSupply { Fill, NoFill, FailDisplay };

// Stands in for the mediation SDK. A paused game hears nothing, so what happens during a full-screen advert is told
// when it has closed.
class SandboxAds final : public IAdMediationSdk {
 public:
  explicit SandboxAds(Sheets& sheets) : _sheets(sheets) {}

  void SetHasUserConsent(bool consent) override { hasUserConsent = consent; }
  void SetSdkKey(const std::string&) override {}
  void SetUserId(const std::string& id) override { userId = id; }
  void Initialize() override { InitializeLater().Forget(); }
  bool IsInitialized() const override { return _initialized; }

  IFullScreenAdUnits& Interstitials() override { return _interstitials; }
  IFullScreenAdUnits& RewardedVideos() override { return _videos; }
  IBannerAdUnits& Banners() override { return _banner; }

  void SetRevenueListener(RevenueListener listener) override;
  // From any thread.
  void ReportRevenue(const AdInfo& info);

  void ShowMediationDebugger() override;
  void SetCreativeDebuggerEnabled(bool enabled) override { _creativeDebugger = enabled; }

  AdSupply supply = AdSupply::Fill;
  // As the game last set them.
  std::optional<bool> hasUserConsent;
  std::string userId;
  std::string customData;

 private:
  struct Format {
    std::string_view name;
    double revenue;
  };

  class FullScreenUnits final : public IFullScreenAdUnits {
   public:
    FullScreenUnits(SandboxAds& sdk, bool rewarded) : _sdk(sdk), _rewarded(rewarded) {}

    void Load(const std::string& unitId) override { LoadLater(unitId).Forget(); }
    bool IsReady(const std::string& unitId) const override { return _loaded.contains(unitId); }
    void Show(const std::string& unitId, const std::string& placement, const std::string& data) override;

   private:
    Task<> LoadLater(std::string unitId);
    Task<> Play(std::string unitId, std::optional<AdInfo> advert);

    SandboxAds& _sdk;
    bool _rewarded;
    std::map<std::string, AdInfo> _loaded;
  };

  // There is room for one, whatever its unit.
  class BannerUnit final : public IBannerAdUnits {
   public:
    explicit BannerUnit(SandboxAds& sdk) : _sdk(sdk) {}

    void Create(const std::string& unitId, AdViewPosition position) override { LoadLater(unitId, position).Forget(); }
    // It has one size, which every screen leaves room for.
    void SetExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void Show(const std::string& unitId) override;
    void Hide(const std::string& unitId) override;

   private:
    Task<> LoadLater(std::string unitId, AdViewPosition position);

    SandboxAds& _sdk;
    std::optional<AdInfo> _advert;
    AdViewPosition _position = AdViewPosition::BottomCenter;
    Ref<Node> _layer;
  };

  Task<> InitializeLater();
  Task<std::optional<AdInfo>> RequestAdvert(std::string unitId, Format format);

  Sheets& _sheets;
  FullScreenUnits _interstitials{*this, false};
  FullScreenUnits _videos{*this, true};
  BannerUnit _banner{*this};
  bool _initialized = false;
  bool _creativeDebugger = false;
  int _served = 0;
  std::mutex _revenueLock;
  RevenueListener _revenueListener;
};

}  // namespace mornetta
