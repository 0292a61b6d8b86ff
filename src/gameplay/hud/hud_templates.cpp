/*
 * Builds the level label, the lives heart and the magnifier's clue prompt, and hands the created
 * parts to the components that drive them. The templates fix the looks, text keys and animations;
 * the presenters and CluesChoiceArea decide when these are used.
 */
#include "engine/scene/animator.hpp"
#include "engine/tween/shortcuts.hpp"
#include "foundation/ui/kit/kit.hpp"
#include "gameplay/boosters/booster_icon_provider.hpp"
#include "gameplay/hud/clues_area.hpp"
#include "gameplay/hud/guide_widgets.hpp"
#include "gameplay/hud/level_presenters.hpp"
#include "gameplay/views/play_area.hpp"

namespace mornetta {

Box LevelLabel() {
  const Box label("Level Label", {0, Theme::kTouchSize});
  label.GetNode().Add<HitBox>();
  auto& presenter = label.GetNode().Add<LevelNumberPresenter>();
  // The icon has no picture yet and stays hidden; the presenter holds the names of the two that it
  // can take.
  presenter._levelIcon = label.Add(Illustration({}, 60).Named("Icon").At(Anchor::Left).Hidden());
  presenter._textPresenter = label.Add(HeadingLabel().Named("Level").WithFontSize(50).Stretched());
  presenter._hardLevelIcon = "icons/flame";
  presenter._rareLevelIcon = "icons/crown";
  presenter._levelTextKey = "hud_level";
  presenter._levelHardTextKey = "hud_level_hard";
  presenter._levelRareTextKey = "hud_level_rare";
  return label;
}

Box LivesDisplay() {
  constexpr float kSize = 108;
  const Box display("Lives", Vec2(kSize));
  auto& presenter = display.GetNode().Add<LivesPresenter>();
  // The broken heart is added first, so it lies behind the whole one, and is transparent until a
  // life is lost.
  Image& lost = display.Add(Illustration("icons/heart_broken", kSize).Tinted(Color::White().WithAlpha(0))).Get<Image>();
  const auto heart = display.Add(Illustration("icons/heart", kSize));
  presenter._livesAmount = heart.Add(
      HeadingLabel().Named("Amount").WithText("{0}").WithFontSize(52).Tinted(Color::White()).Stretched({.bottom = 8}));
  presenter._livesAmount->SetWrap(false).SetShadow(Theme::kShadow, {0, -3});
  presenter._healthChangeSound = Sounds::kLifeLost;
  // The whole heart shakes for 500 ms while the broken one rises and fades for 900 ms. Both of the
  // broken heart's tweens name their start values, so the animation can play again after the last
  // run left it raised and invisible.
  presenter._healthAnimator =
      display.GetNode().Add<Animator>().AddTrigger(LivesPresenter::Damage, [&lost, &kept = heart.GetNode()] {
        return Sequence(kept)
            .Append(PunchScale(kept, Vec2(0.4F), 500ms, 6))
            .Join(TweenAnchoredPosition(lost.GetNode(), {0, -190}, 900ms).From({0, 0}))
            .Join(TweenAlpha(lost, 0, 900ms).From(1).SetEase(Ease::InCubic));
      });
  return display;
}

void BuildCluesChoiceArea(CluesChoiceArea& area) {
  constexpr PlayArea::Band kPrompt{PlayArea::kBoard.top + 30, SpeechBubble::kHeight, PlayArea::kBoard.drift};
  // The content is a child, so that hiding it leaves the area's own node active and able to hear
  // the signal that opens it.
  Node& content = area.GetNode().Stretch().AddChild("Content").Stretch().SetActive(false);
  area._content = content.Add<CanvasGroup>();
  Node& column = PlayArea::AddColumn(content);
  // The hole lies over the clue rows: touches reach them, and the veil catches those around it.
  // The prompt is added after the spotlight, so its close button lies above the veil.
  PlayArea::Place(Spotlight(true).In(column).GetNode(), PlayArea::kClues, PlayArea::kMargin / 2);

  const auto prompt = SpeechBubble("magnifier_pick_clue", BoosterIconProvider::GetIconKey(BoosterName::magnifier));
  PlayArea::Place(prompt.In(column).GetNode(), kPrompt, PlayArea::kMargin);
  area._closeChoiceAreaButton =
      prompt.Add(IconButton("Close", "icons/close", ButtonStyle::Red)).OnClick(area, &CluesChoiceArea::Close);
}

}  // namespace mornetta
