/*
 * Counts playing time and, at the first correct word after the interval has passed, asks for an
 * interstitial and a special offer. Start zeroes the count and decides whether it runs at all,
 * Tick adds to it each frame, and the word signal reads it.
 */
#include "services/ads/in_game_interstitial_timer.hpp"

#include "engine/signals/signal_bus.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "foundation/config/ads_config.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "foundation/storage/user_data.hpp"
#include "gameplay/ports/features.hpp"

namespace mornetta {

// The subscription is the last member, so it is made once the fields that its handler reads are
// set.
InGameInterstitialTimer::InGameInterstitialTimer(SignalBus& signalBus, IAds& ads, const AdsConfig& adsConfig,
                                                 const UserData& userData,
                                                 const Lazy<ISpecialOffersService>& specialOffers)
    : _ads(ads),
      _adsConfig(adsConfig),
      _userData(userData),
      _specialOffers(specialOffers),
      _correctWords(signalBus.Subscribe<CorrectWordSubmitted>(this, &InGameInterstitialTimer::OnCorrectWordSubmitted)) {
}

// Start asks this once, so a change in the config or the level has no effect until the next Start.
bool InGameInterstitialTimer::CanShowInGameInterstitial() const {
  return _adsConfig.GameInterstitialEnabled() && _userData.LevelIndex() >= _adsConfig.GameInterstitialMinLevel();
}

bool InGameInterstitialTimer::IsBurnedOut() const { return _elapsed >= Seconds(_adsConfig.GameInterstitialInterval()); }

void InGameInterstitialTimer::Start() {
  _elapsed = {};
  _isRunning = CanShowInGameInterstitial();
}

void InGameInterstitialTimer::Tick() {
  if (_isRunning) _elapsed += Frames().DeltaTime();
}

// Neither request is awaited, and the offer is tried whatever becomes of the advert.
void InGameInterstitialTimer::OnCorrectWordSubmitted() {
  if (!_isRunning || !IsBurnedOut()) return;
  ShowInGameInterstitial().Forget();
  _specialOffers->TryShowInGameSpecialOffer().Forget();
}

Task<> InGameInterstitialTimer::ShowInGameInterstitial() {
  // Zeroed before the wait, so that a correct word during the show does not ask for another
  // advert.
  _elapsed = {};
  co_await _ads.ShowInterstitialAsync(InterstitialPlacement::gamescreen);
  // Tick may have gone on counting during the show, and that time is not play. This runs after the
  // wait, so the timer must outlive it.
  _elapsed = {};
}

}  // namespace mornetta
