#pragma once

#include <string>

#include "foundation/ui/kit/kit.hpp"

namespace mornetta {

// Makes a component's node a dialog: a card that pops up over a dimmed screen. `Add` puts items into the card's column;
// the card grows with them, and is scaled down if it outgrows the screen.
class DialogCard : public Widget {
 public:
  static constexpr float kWidth = 960;
  static constexpr float kContentWidth = 800;

  // An empty key leaves the title to be set at run time.
  DialogCard(Node& root, std::string titleKey);
  DialogCard(Component& dialog, std::string titleKey) : DialogCard(dialog.GetNode(), std::move(titleKey)) {}

  Text& Title() const { return *_title; }
  ButtonWidget AddCloseButton(std::string name = "Cancel") const;

 private:
  Text* _title;
};

}  // namespace mornetta
