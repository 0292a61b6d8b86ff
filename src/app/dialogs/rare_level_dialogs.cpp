/*
 * Offers a rare level in return for a video, asks before one is skipped, and marks the
 * introduction as seen. When the next rare level is due is kept in the user data, which these
 * dialogs postpone or reset. The skip question serves both the offer and a level in play, and its
 * payload decides what a yes does.
 */
#include "app/dialogs/rare_level_dialogs.hpp"

#include <utility>

#include "engine/ui/text.hpp"
#include "foundation/storage/user_data.hpp"
#include "foundation/ui/ui_service.hpp"
#include "gameplay/ports/ads.hpp"
#include "gameplay/ports/analytics.hpp"
#include "gameplay/ports/features.hpp"
#include "gameplay/scene/main_road.hpp"

namespace mornetta {

class PauseDialog;

void PlayRareLevelDialog::SetDependencies(IAds& ads, IGamePlayAnalytics& analytics, MainRoad& mainRoad,
                                          UserData& userData, IConnectionNotice& connectionNotice) {
  _ads = ads;
  _analytics = analytics;
  _mainRoad = mainRoad;
  _userData = userData;
  _connectionNotice = connectionNotice;
}

// Postponed on showing, so the offer counts however the dialog is closed.
void PlayRareLevelDialog::Start() { _userData->PostponeRareLevel(); }

Task<> PlayRareLevelDialog::Play() {
  // The button stays live until the video is on the screen.
  if (!_connectionNotice->RequireConnection() || std::exchange(_isStarting, true)) co_return;
  // The flag was raised before this wait, so a second press returns at once. A video that was not
  // shown lowers it again and the button works once more.
  _isStarting = co_await _ads->ShowRewardedVideoAsync(RewardedVideoPlacement::rare);
  if (!_isStarting) co_return;

  // Undoes the postponement made in Start, now that the video has been watched.
  _userData->ResetRareLevelPostponement();
  _analytics->SendRareCategoryShown({AnalyticsLiteral::RareCategoryShowAction::play});
  co_await _mainRoad->Play(_mainRoad->NextLevel(LevelType::Rare), AnalyticsLiteral::StartLevelPlacement::rare);
}

Task<> PlayRareLevelDialog::Close() {
  // Once a start is under way, closing is ignored so that it cannot interrupt Play.
  if (_isStarting) co_return;
  const auto question =
      Shared(_uiService->ShowScreen<SkipRareLevelConfirmationDialog>(SkipRareLevelPlacement::PlayRareLevelDialog));
  co_await question->WaitUntilClosed();
  // Any other answer leaves the offer open.
  if (question->IsConfirmed()) co_await HideAsync();
}

void SkipRareLevelConfirmationDialog::SetDependencies(UserData& userData, IGamePlayAnalytics& analytics, IAds& ads) {
  _userData = userData;
  _analytics = analytics;
  _ads = ads;
}

void SkipRareLevelConfirmationDialog::Start() {
  const bool isInLevel = Payload == SkipRareLevelPlacement::PauseDialog;
  _textPresenter->SetText(Localize(isInLevel ? "rare_skip_text_in_level" : "rare_skip_text_offer"));
}

void SkipRareLevelConfirmationDialog::OnConfirm() {
  _userData->PostponeRareLevel();
  if (Payload == SkipRareLevelPlacement::PauseDialog) {
    // It fires the request only once it has closed.
    _uiService->HideScreenImmediately<PauseDialog>();
    // In a level the opener carries on from here, so neither the skip event nor the advert below
    // is sent.
    return;
  }
  _analytics->SendRareCategoryShown({AnalyticsLiteral::RareCategoryShowAction::skip});
  _ads->ShowInterstitialAsync(InterstitialPlacement::rare).Forget();
}

void SkipRareLevelConfirmationDialog::OnCancel() {
  // A rare level that is kept must stay due, or the menu would not lead back into it.
  if (Payload == SkipRareLevelPlacement::PlayRareLevelDialog) _userData->PostponeRareLevel();
}

void RareLevelOpenedDialog::OnConfirm() { _userData->SetRareLevelTutorialShown(true); }

}  // namespace mornetta
