/*
 * Shows a button with the active offer's icon and remaining time, and opens the offer's popup on a
 * click. Update does the work: it asks the service for the active pack, shows or hides the button,
 * refreshes icon and text, and sets the next wake-up. OfferTimerWidget builds the nodes and fills
 * the references Update needs.
 */
#include "commerce/offers/offer_timer_button.hpp"

#include <utility>

#include "commerce/offers/offer_queue.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "foundation/services/app_services.hpp"
#include "foundation/storage/user_data.hpp"
#include "foundation/ui/kit/kit.hpp"
#include "foundation/util/date_time_provider.hpp"
#include "gameplay/ports/features.hpp"

namespace mornetta {

void SpecialOfferTimerButton::SetDependencies(ISpecialOffersService& specialOffersService,
                                              const IDateTimeProvider& dateTimeProvider, const UserData& userData,
                                              const NetworkConnectionService& networkConnectionService) {
  _specialOffersService = specialOffersService;
  _dateTimeProvider = dateTimeProvider;
  _userData = userData;
  _networkConnectionService = networkConnectionService;
}

void SpecialOfferTimerButton::ShowOffer() { _specialOffersService->ShowCurrentSpecialOfferPopup(); }

void SpecialOfferTimerButton::Update() {
  const auto* pack = _specialOffersService->GetActiveNonShopSpecialOfferPackConfig();
  // The null test comes first, as the last check dereferences the pack. Past the return below,
  // pack is therefore not null.
  _button->SetActive(pack && _networkConnectionService->IsInternetReachable() && CheckButtonAvailability(*pack));
  if (!_button->IsActiveSelf()) {
    if (pack) WakeForCountdown(RechargeEnd(*pack) - _dateTimeProvider->Now(), 1min);
    return;
  }

  // Stores the pack before SetButtonIcon reads it, and sets the sprite only when the pack changes.
  if (std::exchange(_config, pack) != pack) SetButtonIcon();
  const TimeSpan left = OfferTimeLeft(_userData->NonShopPackFirstShowTime(),
                                      std::chrono::hours(pack->ShowDurationHours), _dateTimeProvider->Now());
  _timerText->SetText(OfferCountdownText(left));
  // The text shows whole minutes, so a one-minute step is enough.
  WakeForCountdown(left, 1min);
}

void SpecialOfferTimerButton::SetButtonIcon() { _offerImage->SetSprite(_config->IconLocalizationKey); }

bool SpecialOfferTimerButton::CheckButtonAvailability(const SpecialOfferPackConfig& pack) const {
  // The end itself counts as available, which matches OfferTimeLeft giving zero at that moment.
  return _dateTimeProvider->Now() >= RechargeEnd(pack);
}

DateTime SpecialOfferTimerButton::RechargeEnd(const SpecialOfferPackConfig& pack) const {
  // OfferQueue resets the start to DateTime::MinValue() after a recharge, which puts this end far
  // in the past.
  return _userData->NonShopPackRechargeStartTime().AddHours(pack.RechargeAfterPurchaseHours);
}

Box OfferTimerWidget() {
  constexpr Vec2 kSize{200, 216};
  const Box slot("Special Offer", kSize);
  // Sits on the slot, not on the button, so hiding the button leaves the node that runs Update
  // active and able to show it again.
  auto& timer = slot.GetNode().Add<SpecialOfferTimerButton>();
  const auto button =
      slot.Add(ButtonWidget("ShowOffer", kSize).Hidden().OnClick(timer, &SpecialOfferTimerButton::ShowOffer));
  timer._button = button;
  button.Add(Illustration("ui/glow", 250).Tinted(Theme::kGold.WithAlpha(0.6F)).At(Anchor::Center, {0, 20}));
  timer._offerImage = button.Add(Illustration({}, 180).At(Anchor::Top));
  const auto plate = button.Add(Plate("ui/pill", Theme::kDeepRed).Sized({kSize.x, 56}).At(Anchor::Bottom));
  timer._timerText = plate.Add(CaptionLabel().Tinted(Color::White()).Stretched());
  return slot;
}

}  // namespace mornetta
