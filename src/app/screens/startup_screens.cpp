/*
 * Builds the splash and the loading screen and moves the loading bar. The builder stores the bar
 * in the screen; Start then runs a linear tween that passes each step to FillProgressBar.
 */
#include "app/screens/startup_screens.hpp"

#include "engine/tween/tween.hpp"
#include "foundation/ui/kit/kit.hpp"

namespace mornetta {

void LoadingScreen::Start() {
  Tween(*this, kFillDuration, [this](float filled) { FillProgressBar(filled); }).SetEase(Ease::Linear);
}

// Takes a share of the bar and scales it by the bar's own maximum: 0.5 on a bar that ends at 10
// sets 5.
void LoadingScreen::FillProgressBar(float filled) { _progressBar->SetValue(_progressBar->MaxValue() * filled); }

void BuildSplashscreen(Splashscreen& screen) {
  const ScreenFrame frame(screen);
  frame.Add(Illustration("brand/studio", 420).At(Anchor::Center, {0, 110}));
  frame.Add(TitleLabel("studio_name").Sized({980, 110}).At(Anchor::Center, {0, -190}));
}

void BuildLoadingScreen(LoadingScreen& screen) {
  const ScreenFrame frame(screen);
  frame.Add(Illustration("brand/logo", {900, 340}).At(Anchor::Center, {0, 400}));
  frame.Add(Illustration("ui/glow", 820).Tinted(Theme::kGold.WithAlpha(0.25F)).At(Anchor::Center, {0, -80}));
  frame.Add(Illustration("brand/mascot", 500).At(Anchor::Center, {0, -80}));
  // Start relies on this reference, so the screen has to be built before it starts.
  screen._progressBar = frame.Add(ProgressBar().At(Anchor::Center, {0, -480}));
  frame.Add(BodyLabel("loading_text").Tinted(Theme::kMist).Sized({900, 70}).At(Anchor::Center, {0, -570}));
}

}  // namespace mornetta
