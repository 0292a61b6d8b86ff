/*
 * Lays out a result page: rays and a glow behind a stage, the headline, the level's title, a
 * column of buttons and hidden confetti. The constructor also fills in the screen's own references
 * and prepares the entry animation. The two button methods then add to the column in the order
 * they are called, and pass the clicks to the screen.
 */
#include "gameplay/screens/result_page.hpp"

#include <utility>

#include "engine/scene/animator.hpp"
#include "engine/tween/shortcuts.hpp"
#include "gameplay/screens/level_button.hpp"
#include "gameplay/screens/result_screen.hpp"

namespace mornetta {
namespace {

constexpr float kAdvertBannerHeight = 140;
// Shared by the rays, the glow and the stage, so that they stay concentric.
constexpr Vec2 kStageCentre{0, 40};

// The parts overlap: the headline is done at 450 ms, the stage, which starts 100 ms late, at 650
// ms, and the growth of the rays at 700 ms, while their turn from 60 to 0 goes on until 3 s.
Tween Celebrate(Node& owner, Node& headline, Node& rays, Node& stage) {
  return Sequence(owner)
      .Insert(0s, TweenScale(headline, Vec2(1), 450ms).From(Vec2(0.4F)).SetEase(Ease::OutBack))
      .Insert(0s, TweenScale(rays, Vec2(1), 700ms).From(Vec2(0.2F)).SetEase(Ease::OutCubic))
      .Insert(0s, TweenRotation(rays, 0, 3s).From(60).SetEase(Ease::OutCubic))
      .Insert(100ms, TweenScale(stage, Vec2(1), 550ms).From(Vec2(0)).SetEase(Ease::OutBack));
}

}  // namespace

ResultPage::ResultPage(ResultScreen& screen, std::string headlineKey, Color light)
    : ScreenFrame(screen), _screen(screen) {
  screen._winSfx = Sounds::kLevelWin;

  Node& rays =
      Add(Illustration("ui/rays", 1300).Tinted(light.WithAlpha(0.3F)).At(Anchor::Center, kStageCentre)).GetNode();
  Add(Illustration("ui/glow", 1000).Tinted(light.WithAlpha(0.5F)).At(Anchor::Center, kStageCentre));
  Node& stage = Add(_stage.At(Anchor::Center, kStageCentre)).GetNode();

  const auto headline =
      Add(TitleLabel(std::move(headlineKey)).WithFontSize(124).Tinted(Theme::kGold).Named(std::string(kHeadline)));
  headline.Sized({980, 170}).At(Anchor::Center, {0, 700}).GetText().SetWrap(false).SetShadow(Theme::kDarkTeal, {0, -8});
  screen._levelTextPresenter = Add(HeadingLabel().Named("Level").Sized({980, 90}).At(Anchor::Center, {0, 570}));

  // The banner's 140 and a gap of 60 put the column 200 above the bottom edge.
  Add(_buttons.Wide(Theme::kButtonSize.x + 60).At(Anchor::Bottom, {0, kAdvertBannerHeight + 60}));
  for (const float side : {-1.0F, 1.0F}) Add(Confetti().At(Anchor::Center, {side * 300, 200}).Hidden());

  auto& animator = Content().Add<Animator>();
  animator.SetEnabled(false);
  // `headline` is a local handle that is gone when the entry plays, so its node is captured
  // instead.
  animator.SetEntry([&owner = Content(), &title = headline.GetNode(), &rays, &stage] {
    return Celebrate(owner, title, rays, stage);
  });
}

ButtonWidget ResultPage::AddNextLevelButton() const {
  const auto button = _buttons.Add(PrimaryButton("GoToNextLevel").Sized({780, 180}).WithIcon("icons/flame", 96));
  button.Label().SetFontSize(78);
  // In its `Start` this component writes the next standard level's title on the label. It also
  // replaces the icon, or hides it when the level is not hard, so the flame set above is only the
  // initial picture.
  button.GetNode().Add<ResultScreenPlayNextLevelButton>(button.Icon(), button.Label());
  return button.OnClick(_screen, &ResultScreen::GoToNextLevel);
}

ButtonWidget ResultPage::AddMainMenuButton() const {
  const auto button = ButtonWidget("GoToMainMenu", "result_main_menu", ButtonStyle::Teal).Sized({560, 136});
  return _buttons.Add(Row()).Add(button.WithIcon("icons/home", 64).OnClick(_screen, &ResultScreen::GoToMainMenu));
}

}  // namespace mornetta
