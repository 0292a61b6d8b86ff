/*
 * Small helpers for screens and banners, in two groups. The coroutines wait for a moment, a dialog
 * or an advert, and throw `OperationCanceled` when what they served has gone, so the caller's next
 * steps do not run. The rest put pictures, amounts and dates into a form that can be shown.
 */
#include "meta/ui/presentation.hpp"

#include <utility>

#include "engine/locale/date_time.hpp"
#include "engine/locale/localization.hpp"
#include "foundation/ui/input_handler.hpp"
#include "foundation/ui/ui_screen.hpp"
#include "foundation/ui/ui_service.hpp"
#include "gameplay/boosters/booster_icon_provider.hpp"
#include "gameplay/ports/ads.hpp"
#include "gameplay/ports/features.hpp"
#include "meta/periodic_events/periodic_event_info.hpp"

namespace mornetta {

class MainMenu;

Task<> HoldInput(InputHandler& inputHandler, Seconds duration, CancellationToken token) {
  const auto suspended = inputHandler.InputSuspended();
  co_await Delay(duration, token);
}

Task<> WaitForTurnOnMenu(const ISpecialOffersService& offers, const IUiService& uiService, InputHandler& inputHandler,
                         CancellationToken token) {
  const auto isTurn = [&] {
    return offers.IsStartSpecialOfferFlowCompleted() && uiService.IsScreenShown<MainMenu>() &&
           uiService.ShownScreens().Entries().size() == 1;
  };
  // Something may open during the half second of held input, so the condition is checked again
  // afterwards, and the wait starts over if it no longer holds.
  do {
    co_await WaitUntil(isTurn, token);
    co_await HoldInput(inputHandler, 0.5s, token);
  } while (!isTurn());
}

Task<> WaitForDialog(Ref<UiScreen> dialog, Ref<Component> opener) {
  const auto hidesWithOpener = opener->DestroyToken().Register([dialog] {
    if (dialog) dialog->HideAsync().Forget();
  });
  co_await dialog->WaitUntilClosed();
  // The opener's end also closes the dialog, so the wait can finish normally; this check tells the
  // two cases apart.
  if (!opener) throw OperationCanceled();
}

Task<> ShowInterstitialOver(Ref<Component> part, const IUiService& uiService, IAds& ads,
                            InterstitialPlacement placement) {
  // Found before the advert, since `part` may be gone after it.
  const Ref<UiScreen> screen = part->GetNode().GetInParent<UiScreen>();
  co_await ads.ShowInterstitialAsync(placement);
  if (!screen || uiService.FindShownScreen(screen->Type()) != screen.Get()) throw OperationCanceled();
}

Node& RequireParent(const Ref<Node>& parent) {
  if (!parent) throw ArgumentNullException("parent");
  return *parent;
}

void ShowPicture(Image& image, Sprite sprite) {
  // The test must come before the move, which may leave `sprite` empty.
  image.SetEnabled(sprite != nullptr);
  image.SetSprite(std::move(sprite));
}

// With 3 columns, index 5 is column 2 of row 1, so the offset is (-2, 1) tiles.
Vec2 OffsetToTile(int index, int columns, Vec2 tileSize) {
  return Vec2(-(index % columns), index / columns) * tileSize;
}

// The amount replaces the format in the text, so a text can be filled in only once.
void ShowBooster(const StageReward& reward, Text& count, Image& icon) {
  FillIn(count, reward.Amount);
  icon.SetSprite(BoosterIconProvider::GetIcon(reward.BoosterName));
}

std::string MonthTitle(const DateTime& date, const Culture& culture) {
  return culture.Capitalize(culture.MonthName(date.Month()));
}

std::string DayTitle(const DateTime& date, const Culture& culture) {
  // Capitalises the finished text, so a month in the middle of it stays as it is.
  return culture.Capitalize(Localize("dc_banner_date", culture.MonthName(date.Month()), date.Day()));
}

}  // namespace mornetta
