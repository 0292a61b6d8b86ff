#pragma once

#include "gameplay/screens/result_screen.hpp"

namespace mornetta {

class StandardLevelResultScreen final : public ResultScreen {
 private:
  friend void BuildStandardLevelResultScreen(StandardLevelResultScreen& screen);

  void Start() override;

  Ref<Node> _standardWinImage;
  Ref<Node> _hardWinImage;
};

class RareLevelResultScreen final : public ResultScreen {
 private:
  void Start() override;
};

// No flow opens it: the tutorial ends on the standard screen.
class TutorialLevelResultScreen final : public ResultScreen {};

void BuildStandardLevelResultScreen(StandardLevelResultScreen& screen);
void BuildRareLevelResultScreen(RareLevelResultScreen& screen);

}  // namespace mornetta
