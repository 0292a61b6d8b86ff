#pragma once

#include <string>

#include "engine/locale/text.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace mornetta {

class Culture;
class DateTime;
class IAds;
class InputHandler;
class ISpecialOffersService;
class IUiService;
class UiScreen;
struct StageReward;
enum class InterstitialPlacement;

// Waits with input off, as is done before a dialog that the player did not ask for.
Task<> HoldInput(InputHandler& inputHandler, Seconds duration, CancellationToken token = {});

// A banner's news comes after the special offers, and never on top of something else that has opened over the menu.
Task<> WaitForTurnOnMenu(const ISpecialOffersService& offers, const IUiService& uiService, InputHandler& inputHandler,
                         CancellationToken token);

// Waits until the dialog has closed. It does not outstay its opener, whose end hides it and cancels the wait.
Task<> WaitForDialog(Ref<UiScreen> dialog, Ref<Component> opener);

// The advert on the way out of the screen that `part` belongs to. Cancelled when the player has left that meanwhile.
Task<> ShowInterstitialOver(Ref<Component> part, const IUiService& uiService, IAds& ads,
                            InterstitialPlacement placement);

// For the builders. A missing one is an `ArgumentNullException`.
Node& RequireParent(const Ref<Node>& parent);

// A missing picture shows as nothing, not as a white box.
void ShowPicture(Image& image, Sprite sprite);

// Where a picture that hangs by its top left corner goes, for one of its tiles to lie in that corner.
Vec2 OffsetToTile(int index, int columns, Vec2 tileSize);

// The count's text holds a format.
void ShowBooster(const StageReward& reward, Text& count, Image& icon);

// For a text whose template left a format in it.
template <class... Args>
void FillIn(Text& text, const Args&... args) {
  text.SetText(Format(text.GetText(), args...));
}

// "March", "Marzo".
std::string MonthTitle(const DateTime& date, const Culture& culture);

// "March 7", "7 de marzo": the month keeps the case that it has within a sentence.
std::string DayTitle(const DateTime& date, const Culture& culture);

}  // namespace mornetta
