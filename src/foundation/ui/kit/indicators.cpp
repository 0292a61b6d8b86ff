/*
 * Builds the small pieces that show a state or draw the eye: counters, badges, progress bars, a
 * gesturing hand and confetti. Most are stacks of stretched plates in which a slightly larger
 * plate shows as a rim around the next. The hand runs one looping sequence at a time, which is
 * started anew on every change or enabling and killed on disabling.
 */
#include "foundation/ui/kit/indicators.hpp"

#include "engine/assets/asset_store.hpp"
#include "engine/scene/particles.hpp"
#include "engine/tween/shortcuts.hpp"
#include "foundation/ui/kit/labels.hpp"

namespace mornetta {
namespace {

constexpr float kPillHeight = 88;
constexpr float kPillIconSize = 104;
constexpr float kPlusSize = 80;
// The icon's round edge leaves room for the amount's first digit.
static_assert(CounterPill::kAmountLeft == kPillIconSize - 8);
static_assert(CounterPill::kAmountRightWithPlus == kPlusSize + 4);
constexpr float kBarHeight = 48;
constexpr float kBarRim = 7;
constexpr int kGestureRepeats = 10;
// Works out at 0.375 across and 0.9375 up. As the hand's pivot, it is the point that is placed and
// that stays still while the hand shrinks for a tap.
constexpr Vec2 kFingertip{96.0F / 256, 1 - 16.0F / 256};

}  // namespace

CounterPill::CounterPill(std::string_view iconKey, float width) : Chainable("Counter", {width, kPillHeight}) {
  Add(Plate("ui/pill", Theme::kLightTeal).Stretched({.left = 12}));
  // Lies 4 units inside the light plate on every side, which leaves that as a rim.
  Add(Plate("ui/pill", Theme::kDarkTeal).Stretched({.left = 16, .right = 4, .top = 4, .bottom = 4}));
  _icon = &Add(Illustration(iconKey, kPillIconSize).Named("Icon").At(Anchor::Left)).Get<Image>();
  Add(BodyLabel().Named("Amount").Tinted(Theme::kCream).Stretched({.left = kAmountLeft, .right = kAmountRight}));
  Amount().SetWrap(false);
}

ButtonWidget CounterPill::AddPlusButton(std::string name) const {
  // Whatever the touch size, the button ends up exactly that high. A touch size of 120, for
  // example, would give (88 - 120) / 2 = -16, so 16 units beyond the pill above and below.
  constexpr float kOverhang = (kPillHeight - Theme::kTouchSize) / 2;
  Amount().GetNode().Stretch({.left = kAmountLeft, .right = kAmountRightWithPlus});
  const auto button = Add(
      IconButton(std::move(name), "icons/plus", ButtonStyle::Green).Stretched({.top = kOverhang, .bottom = kOverhang}));
  button.Icon().GetNode().SetSize({50, 50});
  // Only the face shrinks to the right end; the button's own node still spans the pill and takes
  // the touches. With its pivot in the centre, a face 80 wide placed 40 from the end lies flush
  // with it.
  button.Content().Place(Anchor::Right, {-kPlusSize / 2, -1}, {kPlusSize, kPillHeight}).SetPivot(Anchor::Center);
  // Replaces the usual face margins, which would leave just 80 - 48 = 32 units of width for an
  // icon of 50.
  button.Icon().GetNode().Parent()->Stretch({.bottom = 12});
  return button;
}

// The padding makes the badge 40 wider than its text: a text of 100 gives 140, and the cream rim
// reaches 4 further on each side.
Box Badge(std::string key, Color color, Color ink) {
  const Box badge = Row().Named("Badge").Padded({.left = 20, .right = 20, .top = 8, .bottom = 8});
  badge.Add(Plate("ui/pill", Theme::kCream).Stretched(Insets::All(-4)));
  badge.Add(Plate("ui/pill", color).Stretched());
  badge.Add(CaptionLabel(std::move(key)).Tinted(ink).Tight());
  return badge;
}

Box ProgressBar(Color color, Color track) {
  // The fill starts as a dot, so its ends are round at every value.
  constexpr float kDot = kBarHeight - 2 * kBarRim;
  const Box bar("Progress Bar", {Theme::kButtonSize.x, kBarHeight});
  bar.GetNode().Add<Image>("ui/pill", track);
  // The right inset also keeps back one dot, 48 - 14 = 34, which the fill then overhangs. In a bar
  // 448 wide the area is 400, so the fill is 34 wide when empty, 234 at half and 434 when full,
  // just inside the rim.
  const Box area = bar.Add(Box("Fill Area").Stretched({kBarRim, kBarRim + kDot, kBarRim, kBarRim}));
  const auto fill = area.Add(Plate("ui/pill", color).Named("Fill").Stretched({.right = -kDot}));
  fill.Add(Plate("ui/pill", Color::White().WithAlpha(0.35F)).Named("Gloss")).GetNode().StretchTop(5, 8, 12);
  bar.GetNode().Add<Slider>().SetFill(fill.GetNode());
  return bar;
}

void HandGesture::ShowTap() {
  _dragOffset.reset();
  Play();
}

void HandGesture::ShowDrag(Vec2 offset) {
  _dragOffset = offset;
  Play();
}

void HandGesture::Play() {
  // The old sequence must stop before the hand is reset, or it would go on moving it. A disabled
  // component goes no further: the chosen gesture is remembered and `OnEnable` plays it.
  _animation.Kill();
  if (!IsActiveAndEnabled()) return;
  Node& hand = _hand->SetAnchoredPosition({0, 0}).SetScale(1);
  const Sequence gesture(*this);
  gesture.AppendInterval(200ms).Append(TweenScale(hand, Vec2(0.84F), 220ms));
  if (_dragOffset) gesture.Append(TweenAnchoredPosition(hand, *_dragOffset, 900ms).SetEase(Ease::InOutSine));
  // Each round ends at full size and, after a drag, back at the start, so the next begins without
  // a jump. A tap round lasts 970 ms and a drag round 2220 ms.
  gesture.Append(TweenScale(hand, Vec2(1), 300ms).SetEase(Ease::OutBack)).AppendInterval(250ms);
  if (_dragOffset) gesture.Append(TweenAnchoredPosition(hand, {0, 0}, 350ms).SetEase(Ease::InOutSine));
  _animation = gesture.SetLoops(kGestureRepeats);
}

Box PointingHand() {
  const Box point("Pointing Hand");
  Node& hand = point.Add(Illustration("icons/hand", 200).Named("Hand")).GetNode().SetPivot(kFingertip);
  point.GetNode().Add<HandGesture>(hand);
  return point;
}

Box Confetti() {
  const Box source("Confetti", {240, 40});
  source.GetNode().Add<Particles>(ParticleSettings{
      .sprite = Assets().GetSprite("ui/confetti"),
      .colors = {Theme::kGold, Color::Rgb(0xFF6B61), Color::Rgb(0x6FD46B), Color::Rgb(0x5AB4FF), Color::Rgb(0xB98AF0),
                 Theme::kCream},
      .count = 72,
      .emission = 250ms,
      .lifetime = {1.6F, 2.6F},
      .direction = {35, 145},
      .speed = {700, 2300},
      .scale = 0.8F,
      .gravity = 1300,
      .drag = 2.2F,
  });
  return source;
}

}  // namespace mornetta
