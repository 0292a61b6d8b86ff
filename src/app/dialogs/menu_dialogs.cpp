/*
 * Words the menu's question about restarting a level, and stores and reports the player's answer
 * to the rating prompt.
 */
#include "app/dialogs/menu_dialogs.hpp"

#include "engine/ui/text.hpp"
#include "foundation/services/rate_us_service.hpp"
#include "foundation/storage/user_data.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/ports/analytics.hpp"

namespace mornetta {

void MainMenuRestartLevelConfirmationDialog::UpdateVisuals(int levelIndex, LevelType levelType, bool isHardLevel) {
  const bool isRare = levelType == LevelType::Rare;
  // Checked before the label is touched, so a refused type leaves its text as it was.
  if (!isRare && levelType != LevelType::Standard) throw ArgumentOutOfRangeException("levelType");
  const auto* phrase = isRare        ? "menu_restart_level_rare"
                       : isHardLevel ? "menu_restart_level_hard"
                                     : "menu_restart_level";
  // A rare level at index 6 puts 7 into the rare phrase, and that phrase into the sentence. Rare
  // wins over hard.
  _textPresenter->SetText(Localize("menu_restart_text", Localize(phrase, SaturatingAdd(levelIndex, 1))));
}

void RateUsDialog::SetDependencies(IPlayerAnalytics& analytics, UserData& userData, IRateUsService& rateUsService) {
  _analytics = analytics;
  _userData = userData;
  _rateUsService = rateUsService;
}

void RateUsDialog::Start() { _analytics->SendRateUsShown({Payload->LevelType(), Payload->LevelIndex()}); }

void RateUsDialog::Record(bool isAccepted) {
  _userData->SetRateUs(isAccepted);
  // The native dialog follows a yes only, while either answer is stored and sent.
  if (isAccepted) _rateUsService->TryShowNativeRateUsDialog();
  _analytics->SendRateUsViewed({isAccepted, Payload->LevelType(), Payload->LevelIndex()});
}

}  // namespace mornetta
