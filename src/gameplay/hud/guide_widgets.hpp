#pragma once

#include <string>

#include "foundation/ui/kit/boxes.hpp"

// Template pieces for showing the player the way.
namespace mornetta {

// Dims the whole screen but its own rectangle. With `catchesTouches`, only that rectangle lets a touch through.
Box Spotlight(bool catchesTouches);

// The mascot with a cream bubble that says the text. `Add` puts a button at the end of the text.
class SpeechBubble : public Chainable<SpeechBubble> {
 public:
  static constexpr float kHeight = 200;

  explicit SpeechBubble(std::string textKey, std::string_view picture = "brand/mascot");
};

}  // namespace mornetta
