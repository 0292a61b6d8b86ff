#include "meta/ui/presentation.hpp"

#include <utility>

#include "engine/locale/date_time.hpp"
#include "foundation/ui/input_handler.hpp"
#include "foundation/ui/ui_screen.hpp"
#include "foundation/ui/ui_service.hpp"
#include "gameplay/ports/features.hpp"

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
  do {
    co_await WaitUntil(isTurn, token);
    co_await HoldInput(inputHandler, 0.5s, token);
  } while (!isTurn());
}

Task<> WaitForDialog(Ref<UiScreen> dialog, CancellationToken opener) {
  const auto hidesWithOpener = opener.Register([dialog] {
    if (dialog) dialog->HideAsync().Forget();
  });
  co_await dialog->WaitUntilClosed();
  opener.ThrowIfCancellationRequested();
}

Node& RequireParent(const Ref<Node>& parent) {
  if (!parent) throw ArgumentNullException("parent");
  return *parent;
}

void ShowPicture(Image& image, Sprite sprite) {
  image.SetEnabled(sprite != nullptr);
  image.SetSprite(std::move(sprite));
}

std::string MonthTitle(const DateTime& date, const Culture& culture) {
  return culture.Capitalize(culture.MonthName(date.Month()));
}

}  // namespace mornetta
