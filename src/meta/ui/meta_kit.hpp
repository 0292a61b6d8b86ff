#pragma once

#include <string>
#include <string_view>

#include "foundation/ui/kit/dialog_card.hpp"
#include "foundation/ui/kit/kit.hpp"
#include "meta/ui/banner_button.hpp"

namespace mornetta {

// The pieces that the templates of events, daily challenges and the gallery share.

class SlidesDialog;

// A square picture in a white border. An empty key leaves it to be set at run time.
class Postcard : public Chainable<Postcard> {
 public:
  explicit Postcard(float size, std::string_view key = {});

  Image& Picture() const { return *_picture; }
  Postcard Tilted(float degrees) const;

 private:
  Image* _picture;
};

// A postcard with a caption under it, on a root of `kSize`.
struct GalleryTile {
  static constexpr Vec2 kSize{480, 580};

  explicit GalleryTile(Node& root);

  Postcard postcard{464};
  LabelWidget caption = BodyLabel();
};

// What a main-menu banner looks like: an icon, a title over a line of detail, and a button.
struct BannerLayout {
  static constexpr Vec2 kSize{1000, 208};

  BannerLayout(Node& root, std::string_view iconKey, std::string titleKey);

  Ref<Image> icon;
  Ref<Text> title;
  Box detail = Row(12);
  BannerButton button;
};

// A booster's icon and how many of it.
class RewardChip : public Chainable<RewardChip> {
 public:
  explicit RewardChip(float iconSize);
};

// Makes a dialog's card a row of slides, with dots and the button that leads through them.
class SlideDeck {
 public:
  static constexpr Vec2 kPictureSize{DialogCard::kContentWidth, 480};

  SlideDeck(SlidesDialog& dialog, std::string titleKey, std::string continueKey, std::string okKey);

  // Returns the room for the slide's picture.
  Box AddSlide(std::string textKey) const;

 private:
  SlidesDialog& _dialog;
  Box _slides{"Slides", kPictureSize + Vec2(0, 210)};
  Box _dots = Row(18);
};

}  // namespace mornetta
