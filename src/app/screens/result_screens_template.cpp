/*
 * Builds the standard and the rare result screen from a shared page, a win picture and the same
 * two buttons. The standard builder puts both of its pictures on the stage and stores them in the
 * screen, whose Start leaves one active. The rare builder stores nothing, since its single picture
 * is never switched.
 */
#include "app/screens/result_screens.hpp"
#include "gameplay/screens/result_page.hpp"

namespace mornetta {
namespace {

constexpr Color kRareLight = Color::Rgb(0xC9A2FF);

// The pivot is the centre, so a picture turns in place and the offset still says where its middle
// lies.
ImageWidget Tilted(std::string_view key, float size, Vec2 offset, float degrees) {
  const auto picture = Illustration(key, size).At(Anchor::Center, offset);
  picture.GetNode().SetPivot(Anchor::Center).SetRotation(degrees);
  return picture;
}

// The cheering mascot under an emblem, with a smaller one on either side.
Box WinImage(std::string name, std::string_view emblem, std::string_view flank) {
  const auto image = Box(std::move(name)).Stretched();
  image.Add(Illustration("brand/mascot_happy", 580).At(Anchor::Center, {0, -110}));
  // The flanks mirror each other: same height, opposite sides, and angles of 18 and -18 degrees.
  image.Add(Tilted(flank, 180, {-250, 220}, 18));
  image.Add(Tilted(flank, 180, {250, 220}, -18));
  image.Add(Tilted(emblem, 240, {0, 290}, 0));
  return image;
}

void AddWaysOn(const ResultPage& page) {
  page.AddNextLevelButton();
  page.AddMainMenuButton();
}

}  // namespace

void BuildStandardLevelResultScreen(StandardLevelResultScreen& screen) {
  const ResultPage page(screen, "result_title");
  screen._standardWinImage = page.Stage().Add(WinImage("Standard Win", "icons/star", "icons/star"));
  screen._hardWinImage = page.Stage().Add(WinImage("Hard Win", "icons/trophy", "icons/flame"));
  AddWaysOn(page);
}

void BuildRareLevelResultScreen(RareLevelResultScreen& screen) {
  const ResultPage page(screen, "result_title_rare", kRareLight);
  page.Stage().Add(WinImage("Rare Win", "icons/crown", "icons/star"));
  AddWaysOn(page);
}

}  // namespace mornetta
