#pragma once

#include "engine/container/injection.hpp"
#include "engine/container/lifecycle.hpp"
#include "gameplay/ports/ads.hpp"

namespace mornetta {

class AdsConfig;
class ISpecialOffersService;
class SignalBus;
class UserData;

// Once enough of a level has been played, the next correct word asks for an interstitial and an offer.
class InGameInterstitialTimer final : public IInGameInterstitialTimer, public ITickable, public IDisposable {
 public:
  InGameInterstitialTimer(SignalBus& signalBus, IAds& ads, const AdsConfig& adsConfig, const UserData& userData,
                          const Lazy<ISpecialOffersService>& specialOffers);

  bool CanShowInGameInterstitial() const;
  bool IsBurnedOut() const;

  void Start() override;
  void Stop() override { _isRunning = false; }
  void Tick() override;
  void Dispose() override { _correctWords.Reset(); }

 private:
  void OnCorrectWordSubmitted();
  Task<> ShowInGameInterstitial();

  IAds& _ads;
  const AdsConfig& _adsConfig;
  const UserData& _userData;
  Lazy<ISpecialOffersService> _specialOffers;
  Seconds _elapsed{};
  bool _isRunning = false;
  Subscription _correctWords;
};

}  // namespace mornetta
