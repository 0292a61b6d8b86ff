#pragma once

#include "foundation/ui/ui_screen.hpp"

namespace mornetta {

class Slider;

class Splashscreen final : public UiScreen {};

// Its bar fills over a fixed time, whatever the start-up is doing.
class LoadingScreen final : public UiScreen {
 public:
  static constexpr Seconds kFillDuration = 5s;

 private:
  friend void BuildLoadingScreen(LoadingScreen& screen);

  void Start() override;
  void FillProgressBar(float filled);

  Ref<Slider> _progressBar;
};

void BuildSplashscreen(Splashscreen& screen);
void BuildLoadingScreen(LoadingScreen& screen);

}  // namespace mornetta
