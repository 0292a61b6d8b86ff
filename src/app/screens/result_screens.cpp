/*
 * Fills in a result screen as it starts: both screens write the level's number into their text,
 * and the standard one also shows the win picture that matches the level's difficulty.
 */
#include "app/screens/result_screens.hpp"

#include "gameplay/levels/loaded_level_info.hpp"

namespace mornetta {

void StandardLevelResultScreen::Start() {
  ResultScreen::Start();
  const bool isHard = Payload->IsHard();
  StartAnimation();
  _standardWinImage->SetActive(!isHard);
  _hardWinImage->SetActive(isHard);
  // Indices count from zero, so index 0 reads as level 1.
  _levelTextPresenter->SetText(
      Localize(isHard ? "result_level_hard" : "result_level", SaturatingAdd(Payload->LevelIndex(), 1)));
}

void RareLevelResultScreen::Start() {
  ResultScreen::Start();
  _levelTextPresenter->SetText(Localize("result_level_rare", SaturatingAdd(Payload->LevelIndex(), 1)));
  StartAnimation();
}

}  // namespace mornetta
