#pragma once

#include <string>
#include <string_view>

#include "foundation/ui/kit/kit.hpp"

namespace mornetta {

class ResultScreen;

// The look that all result screens share: a headline over the screen's level line, a stage in rays of light, confetti,
// and a column of buttons clear of the advert banner.
class ResultPage : public ScreenFrame {
 public:
  static constexpr Vec2 kStageSize{860, 760};
  // The node of the big title, for a screen that changes it.
  static constexpr std::string_view kHeadline = "Headline";

  ResultPage(ResultScreen& screen, std::string headlineKey, Color light = Theme::kGold);

  // For the picture, which pops in when the celebration starts.
  const Box& Stage() const { return _stage; }
  // It grows upwards from the bottom.
  const Box& Buttons() const { return _buttons; }

  // Each goes into `Buttons()`, bound to the screen's own way on.
  ButtonWidget AddNextLevelButton() const;
  ButtonWidget AddMainMenuButton() const;

 private:
  ResultScreen& _screen;
  Box _stage{"Stage", kStageSize};
  Box _buttons = Column();
};

}  // namespace mornetta
