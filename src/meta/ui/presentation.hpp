#pragma once

#include <string>

#include "engine/locale/text.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace mornetta {

class Culture;
class DateTime;
class InputHandler;
class ISpecialOffersService;
class IUiService;
class UiScreen;

// Waits with input off, as is done before a dialog that the player did not ask for.
Task<> HoldInput(InputHandler& inputHandler, Seconds duration, CancellationToken token = {});

// A banner's news comes after the special offers, and never on top of something else that has opened over the menu.
Task<> WaitForTurnOnMenu(const ISpecialOffersService& offers, const IUiService& uiService, InputHandler& inputHandler,
                         CancellationToken token);

// Waits until the dialog has closed. It does not outstay whatever opened it: `opener` hides it and cancels the wait.
Task<> WaitForDialog(Ref<UiScreen> dialog, CancellationToken opener);

// For the builders. A missing one is an `ArgumentNullException`.
Node& RequireParent(const Ref<Node>& parent);

// A missing picture shows as nothing, not as a white box.
void ShowPicture(Image& image, Sprite sprite);

// For a text whose template left a format in it.
template <class... Args>
void FillIn(Text& text, const Args&... args) {
  text.SetText(Format(text.GetText(), args...));
}

// "March", "Marzo".
std::string MonthTitle(const DateTime& date, const Culture& culture);

}  // namespace mornetta
