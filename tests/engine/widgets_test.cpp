/*
 * Runs the widgets inside a real scene and checks their geometry, drawing and reactions to input.
 * The fixture supplies an engine and a canvas, tests hang nodes below it, let frames pass so that
 * layouts and tweens take effect, and then read sizes, corners or draw items. The scene's revision
 * shows whether anything still changes. Pointer positions and draw items are in display pixels,
 * with the canvas centre at {270, 480} and two canvas units to a pixel, while node sizes are in
 * canvas units.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/errors.hpp"
#include "engine/locale/text.hpp"
#include "engine/scene/animator.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/particles.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/shortcuts.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider_grip.hpp"
#include "engine/ui/text.hpp"
#include "support/test_engine.hpp"

namespace mornetta {
namespace {

using testing::ElementsAre;

class Widgets : public testing::Test {
 protected:
  // Makes an unexpected logged error fail the test, even if the test itself checks nothing of the
  // kind.
  void TearDown() override { EXPECT_THAT(engine.Errors(), testing::IsEmpty()); }

  static Node& NewNode(Node& parent, Vec2 size) { return parent.AddChild("Node").SetSize(size); }
  Node& NewNode(Vec2 size) { return NewNode(canvas, size); }

  // Rightwards and downwards from the parent's top left corner.
  static Vec2 CornerOf(const Node& node) {
    const Rect parent = node.Parent()->WorldRect();
    // World y grows upwards, so the distance down from the top is taken between the two upper
    // edges.
    return {node.WorldRect().x - parent.x, parent.Max().y - node.WorldRect().Max().y};
  }

  std::vector<DrawItem> Drawn() const {
    return CurrentScene().Draw(CurrentScene().MainCamera(), engine.display.size).items;
  }

  // Advances the engine by three frames itself, so whatever is checked afterwards sees that later
  // state.
  bool IsAtRest() {
    const auto revision = CurrentScene().Revision();
    engine.RunFrames(3);
    return CurrentScene().Revision() == revision;
  }

  // Must stay ahead of canvas, whose initializer already uses the engine.
  TestEngine engine;
  Node& canvas = engine.NewCanvas();
};

TEST_F(Widgets, TextWrapsAtSpacesAndBreaksAWordOnlyAsALastResort) {
  auto& text = NewNode({0, 0}).Add<Text>("one two");
  // Leaves room for exactly the measured words, with 1 unit to spare against rounding. The height
  // is ample, so width alone decides where lines break.
  text.GetNode().SetSize({text.PreferredSize().x + 1, 1000});

  EXPECT_THAT(text.SetText("one two one\n\ntwo").Lines(), ElementsAre("one two", "one", "", "two"));
  EXPECT_FALSE(text.IsClipped());

  // Each letter takes two bytes in UTF-8. A break inside one would leave a piece that does not
  // start with the whole letter.
  const std::string word = "ññññññññññññ";
  const auto pieces = text.SetText(word).Lines();
  EXPECT_GT(pieces.size(), 1U);
  EXPECT_EQ(Join(pieces, ""), word);
  for (const auto& piece : pieces) EXPECT_TRUE(piece.starts_with("ñ"));

  // Shrinking is preferred to breaking: as soon as a smaller size is allowed, the word stays on
  // one line.
  EXPECT_THAT(text.SetMinFontSize(10).Lines(), ElementsAre(word));
  EXPECT_TRUE(text.SetMinFontSize(48).SetWrap(false).IsClipped());
}

TEST_F(Widgets, OnlyCentredTextEvensOutItsLines) {
  auto& text = NewNode({0, 0}).Add<Text>("one one one");
  text.GetNode().SetSize({text.PreferredSize().x + 1, 1000});

  // Three words would fit, which gives 3 + 1 when lines are simply filled. Centred text, the
  // default here, is balanced to 2 + 2.
  EXPECT_THAT(text.SetText("one one one one").Lines(), ElementsAre("one one", "one one"));
  EXPECT_THAT(text.SetAlignment(Anchor::Left).Lines(), ElementsAre("one one one", "one"));
}

TEST_F(Widgets, TextShrinksNoFurtherThanItMustOrMay) {
  auto& text = NewNode({0, 0}).Add<Text>("Shrinking", 60.0F).SetMinFontSize(36);
  const Vec2 full = text.PreferredSize();

  text.GetNode().SetSize({full.x * 0.81F, full.y});
  // 60 * 0.81 is 48.6, and the fitted size is the whole number below it.
  EXPECT_EQ(text.FittedFontSize(), 48);
  EXPECT_FALSE(text.IsClipped());

  text.GetNode().SetWidth(full.x / 2);
  // Half the width would need size 30, so the minimum of 36 holds and the text is cut.
  EXPECT_EQ(text.FittedFontSize(), 36);
  EXPECT_TRUE(text.IsClipped());
}

TEST_F(Widgets, ATextTooLongEvenShrunkGivesWayToItsShortForm) {
  auto& text = NewNode({0, 0}).Add<Text>("2,147,483,647", 60.0F).SetMinFontSize(36).SetWrap(false);
  text.SetShortText("2.1B");
  const Vec2 full = text.PreferredSize();

  text.GetNode().SetSize({full.x * 0.7F, full.y});
  // 0.7 of the width needs size 42, still above the minimum of 36, so the long form stays.
  EXPECT_THAT(text.Lines(), ElementsAre("2,147,483,647"));
  EXPECT_FALSE(text.IsClipped());

  text.GetNode().SetWidth(full.x / 3);
  // A third of the width would need size 20. The short form replaces the drawn lines but not the
  // text that GetText() returns.
  EXPECT_THAT(text.Lines(), ElementsAre("2.1B"));
  EXPECT_EQ(text.GetText(), "2,147,483,647");
  EXPECT_FALSE(text.IsClipped());

  text.GetNode().SetWidth(full.x / 10);
  EXPECT_TRUE(text.IsClipped());
}

TEST(LocalizedText, FollowsTheLocaleEvenWhileHidden) {
  TestFolders folders;
  folders.WriteAsset("strings/en.json", R"({"level": "Level {0}"})");
  folders.WriteAsset("strings/es.json", R"({"level": "Nivel {0}"})");
  TestEngine engine(folders.Complete());
  // Hidden from the start, so the text has to be filled in without the node ever being active.
  Node& node = engine.NewCanvas().SetActive(false);
  const auto& text = node.Add<Text>();
  node.Add<LocalizedText>().SetKey("level", 7);
  EXPECT_EQ(text.GetText(), "Level 7");
  // The key and its argument 7 are kept, so a new locale formats them again without another
  // SetKey().
  Localization().Select("es");
  EXPECT_EQ(text.GetText(), "Nivel 7");
}

TEST_F(Widgets, SettingWhatIsThereAlreadyIsNoChange) {
  auto& text = NewNode({300, 100}).Add<Text>("same");
  auto& image = NewNode({300, 100}).Add<Image>("ui/pill");
  engine.RunFrames();
  // Taken after a frame, when the changes made by creating the widgets have settled.
  const auto revision = CurrentScene().Revision();
  text.SetText("same").SetColor(text.GetColor());
  image.SetSprite("ui/pill").SetFillAmount(1);
  EXPECT_EQ(CurrentScene().Revision(), revision);
}

TEST_F(Widgets, ImageShrinksItsBorderKeepsProportionsAndFills) {
  auto& image = NewNode({400, 34}).Add<Image>("ui/rounded");
  const auto shape = [&] { return std::get<DrawPicture>(Drawn().at(0).shape); };
  // A height of 34 is too small for the sprite's borders at full size, so they are drawn at half
  // scale.
  EXPECT_EQ(shape().sliceScale, 0.5F);

  image.SetSprite("ui/circle").SetMode(ImageMode::Fit).GetNode().SetSize({400, 100});
  // The picture is square: Fit takes the shorter side of the node and Cover the longer one.
  EXPECT_EQ(shape().rect.Size(), Vec2(100, 100));
  image.SetMode(ImageMode::Cover);
  EXPECT_EQ(shape().rect.Size(), Vec2(400, 400));

  image.SetFillOrigin(FillOrigin::Top).SetFillAmount(0.2F);
  // The fill is measured on the node, not on the larger covering picture. In pixels the node spans
  // y 455 to 505, and the top fifth of its 50 is the 10 from 495.
  EXPECT_EQ(Drawn().at(0).clip, (Rect{170, 495, 200, 10}));
}

TEST_F(Widgets, ColumnFitsTheChildrenThatTakePart) {
  Node& column = NewNode({300, 0});
  column.Add<ColumnLayout>(10.0F).SetExpandAcross().SetPadding(Insets::All(20)).SetFit(Fit::Height);
  Node& first = NewNode(column, {50, 100});
  NewNode(column, {50, 100}).SetActive(false);
  NewNode(column, {50, 100}).Add<LayoutElement>().SetIgnored();
  Node& last = NewNode(column, {50, 40}).SetPivot(Anchor::BottomRight);
  engine.RunFrames();
  // 20 + 100 + 10 + 40 + 20 makes 190. The inactive and the ignored child add neither height nor
  // spacing.
  EXPECT_EQ(column.Size(), Vec2(300, 190));
  // The corner lies at 20 + 100 + 10 from the top, whatever the pivot of the child is.
  EXPECT_EQ(CornerOf(last), Vec2(20, 130));
  EXPECT_EQ(last.Size(), Vec2(260, 40));

  TweenSizeDelta(first, {0, 0}, 1s).SetEase(Ease::Linear);
  engine.Run(0.5s);
  // Halfway the first child is 50 high, so the last one starts at 20 + 50 + 10.
  EXPECT_NEAR(CornerOf(last).y, 80, 2);

  first.Destroy();
  engine.RunFrames();
  // With the first child gone its spacing goes too, and the padding alone remains.
  EXPECT_EQ(CornerOf(last), Vec2(20, 20));
}

TEST_F(Widgets, RowSharesWhatIsLeftAndGridWraps) {
  Node& row = NewNode({500, 100});
  row.Add<RowLayout>(10.0F);
  NewNode(row, {80, 20});
  NewNode(row, {0, 20}).Add<LayoutElement>().SetFlexible(1);
  Node& widest = NewNode(row, {0, 20});
  widest.Add<LayoutElement>().SetFlexible(3);

  Node& grid = NewNode({320, 0});
  grid.Add<GridLayout>(Vec2(100, 50), Vec2(10, 4)).SetFit(Fit::Height);
  for (int cell = 0; cell < 5; ++cell) NewNode(grid, {1, 1});

  engine.RunFrames();
  // After 80 and two gaps of 10, 400 of the 500 are left and shared 1 to 3 as 100 and 300. The
  // last child thus starts at 80 + 10 + 100 + 10, and (100 - 20) / 2 centres it vertically.
  EXPECT_EQ(CornerOf(widest), Vec2(200, 40));
  EXPECT_EQ(widest.Size().x, 300);
  // Three cells and two gaps fill the 320 exactly, so the fifth cell is second in the second row,
  // at 100 + 10 across and 50 + 4 down.
  EXPECT_EQ(CornerOf(grid.Child(4)), Vec2(110, 54));
  EXPECT_EQ(grid.Size().y, 104);
}

TEST_F(Widgets, DeeplyNestedLayoutsSettleInOneFrame) {
  Node& outer = NewNode({400, 0});
  Node* inner = &outer;
  for (int depth = 0; depth < 8; ++depth) {
    inner->Add<ColumnLayout>().SetExpandAcross().SetPadding(Insets::All(5)).SetFit(Fit::Height);
    inner = &NewNode(*inner, {0, 0});
  }
  auto& text = inner->Add<Text>("a text that needs more than one line").SetFit(Fit::Height);
  NewNode(outer, {0, 0}).Add<Text>("tight").SetFit(Fit::Both);

  engine.RunFrames();
  EXPECT_FALSE(text.IsClipped());
  // Eight levels with 5 above and 5 below add the 80. The wrapped text's height depends on a width
  // handed down from outside, and must then travel back up within the same frame.
  EXPECT_EQ(outer.Size().y, 80 + inner->Size().y + outer.Child(1).Size().y);
  EXPECT_TRUE(IsAtRest());
}

// A text that keeps to its node's size is left out of the layout, and comes back once it is told to fit itself.
TEST_F(Widgets, ATextToldToFitItselfLaterFitsInTheNextFrame) {
  Node& node = NewNode({400, 200});
  auto& text = node.Add<Text>("tight");
  engine.RunFrames(2);
  EXPECT_EQ(node.Size(), Vec2(400, 200));

  // Nothing else about the node changes, so the new fit itself has to bring the text back into the
  // layout.
  text.SetFit(Fit::Both);
  engine.RunFrames();
  EXPECT_LT(node.Size().x, 400);
  EXPECT_LT(node.Size().y, 200);
}

TEST_F(Widgets, ButtonActsOnlyWhileItAndItsGroupsAllow) {
  auto& group = canvas.Add<CanvasGroup>();
  auto& button = NewNode({200, 200}).Add<Button>();
  Node& face = button.GetNode().AddChild("Face").Stretch();
  button.SetFace(face);
  int clicks = 0;
  button.Own(button.Clicked.Subscribe([&] { ++clicks; }));

  engine.Tap(button.GetNode());
  EXPECT_EQ(clicks, 1);

  // The two switches are tested one at a time, each with the other left on, so either alone must
  // block the tap.
  group.SetInteractable(false);
  engine.Tap(button.GetNode());
  group.SetInteractable(true);
  button.SetInteractable(false);
  engine.Tap(button.GetNode());
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(Input().IsTappable(button.GetNode()));

  button.SetInteractable(true);
  // Presses the centre of the button without releasing it.
  engine.Send(PointerInput{PointerInput::Phase::Down, {270, 480}});
  engine.Run(0.2s);
  EXPECT_LT(face.Scale().x, 1);
  button.GetNode().SetActive(false);
  // No frame runs in between: deactivating the button in mid-press has to restore the face at
  // once.
  EXPECT_EQ(face.Scale().x, 1);
}

TEST_F(Widgets, GroupKeepsOneToggleOn) {
  auto& group = canvas.Add<ToggleGroup>();
  auto& left = NewNode({200, 200}).SetAnchoredPosition({-200, 0}).Add<Toggle>().SetGroup(group);
  auto& right = NewNode({200, 200}).Add<Toggle>().SetGroup(group);
  std::vector<bool> heard;
  left.Own(left.ValueChanged.Subscribe([&](bool on) { heard.push_back(on); }));

  engine.Tap(left.GetNode());
  // A second tap would switch the toggle off, but the group refuses to be left without an active
  // one.
  engine.Tap(left.GetNode());
  EXPECT_EQ(group.ActiveToggle(), &left);
  engine.Tap(right.GetNode());
  EXPECT_EQ(group.ActiveToggle(), &right);
  // Silent for its own listeners, yet the group still switches the other toggle off.
  left.SetIsOnWithoutNotify(true);
  EXPECT_FALSE(right.IsOn());
  // One true from the first tap and one false when the right toggle took over. The refused tap and
  // the silent change were not announced.
  EXPECT_THAT(heard, ElementsAre(true, false));

  group.SetAllowSwitchOff(true);
  engine.Tap(left.GetNode());
  EXPECT_EQ(group.ActiveToggle(), nullptr);
  left.GetNode().Destroy();
  // A destroyed toggle leaves the group by itself, so no dangling pointer stays in the list.
  EXPECT_THAT(group.Toggles(), ElementsAre(&right));
}

TEST_F(Widgets, ASliderWithAGripFollowsThePointerWithinItsRange) {
  Node& track = NewNode({800, 120});
  Node& handle = NewNode(track, {80, 80});
  auto& slider = track.Add<Slider>().SetRange(10, 30);
  auto& grip = track.Add<SliderGrip>().SetHandle(handle);
  std::vector<float> values;
  grip.Own(grip.ValueChanged.Subscribe([&](float value) { values.push_back(value); }));

  engine.Tap(track);
  engine.Tap(track);
  // The centre of the range 10 to 30 is 20. The second tap lands on the same value and is not
  // announced again.
  EXPECT_THAT(values, ElementsAre(20));
  // Ends beyond the right end of the track, which lies at pixel 470, and far below it. The grip
  // keeps following, and the value stops at 30.
  engine.Drag({270, 480}, {530, 100});
  EXPECT_EQ(values.back(), 30);
  EXPECT_EQ(handle.WorldPosition().x, 400);

  grip.SetInteractable(false);
  engine.Drag({270, 480}, {100, 480});
  EXPECT_EQ(slider.Value(), 30);
}

// Adds a view of 1000 by 1000 over content of 5000 by 5000. That leaves 4000 units to scroll, the
// distance behind the normalized positions from 0 to 1.
class Scrolling : public Widgets {
 protected:
  static ScrollView& NewView(Node& parent, ScrollAxis axis) {
    Node& view = NewNode(parent, {1000, 1000});
    return view.Add<ScrollView>(axis).SetContent(NewNode(view, {5000, 5000}));
  }

  ScrollView& list = NewView(canvas, ScrollAxis::Vertical);
};

TEST_F(Scrolling, AFlingCoastsAndEnds) {
  engine.Drag({270, 300}, {270, 500});
  const float released = list.NormalizedPosition();
  // 200 pixels are 400 units, a tenth of the 4000 that can be scrolled.
  EXPECT_NEAR(released, 0.1, 0.01);
  engine.Run(3s);
  EXPECT_GT(list.NormalizedPosition(), released + 0.05);
  EXPECT_TRUE(IsAtRest());
}

TEST_F(Scrolling, AnEdgeSpringsBackOrHolds) {
  engine.Drag({270, 600}, {270, 300});
  // While dragged, an elastic edge lets the content go past its end. The spring then has to land
  // on 0 exactly, or the scene would not come to rest.
  EXPECT_LT(list.NormalizedPosition(), 0);
  engine.Run(1s);
  EXPECT_EQ(list.NormalizedPosition(), 0);
  EXPECT_TRUE(IsAtRest());

  list.SetEdges(ScrollEdges::Clamped);
  engine.Drag({270, 600}, {270, 300});
  EXPECT_EQ(list.NormalizedPosition(), 0);
  engine.Send(WheelInput{{270, 480}, {0, -100}});
  // The wheel asks for more than there is, and the position stops at the far end.
  EXPECT_EQ(list.NormalizedPosition(), 1);
}

TEST_F(Scrolling, APositionHoldsWhileContentGrowsAndSnappingToItEnds) {
  list.SetNormalizedPosition(1);
  list.Content().SetHeight(9000);
  engine.RunFrames();
  // The range has grown from 4000 to 8000. Position 1 is kept as a proportion, so the content
  // moves from 4000 to 8000.
  EXPECT_EQ(list.Content().AnchoredPosition().y, 8000);

  const auto snap = [&] {
    list.SetNormalizedPosition(list.NormalizedPosition() * 0.8F);
    engine.RunFrames();
  };
  // 0.8 to the power of 90 leaves about 2e-9 of the way. A step that small must no longer count as
  // a change, or a snapping list would be redrawn forever.
  for (int frame = 0; frame < 90; ++frame) snap();
  const auto revision = CurrentScene().Revision();
  snap();
  EXPECT_EQ(CurrentScene().Revision(), revision);
}

TEST_F(Scrolling, AnItemIsBroughtToTheTopAsFarAsTheContentReaches) {
  engine.RunFrames();
  // The second value is how far below the top edge the item ends up. For a depth of 4700 the
  // scroll stops at 4000, which leaves 700.
  for (const auto [depth, below] : {std::pair{2000.0F, 0.0F}, {4700.0F, 700.0F}, {0.0F, 0.0F}}) {
    const Node& item = list.Content().AddChild("Item").StretchTop(depth, 100);
    list.ScrollTo(item);
    engine.RunFrames();
    EXPECT_NEAR(list.GetNode().WorldRect().Max().y - item.WorldRect().Max().y, below, 0.1) << depth;
  }
}

TEST_F(Scrolling, ADragAcrossGoesToTheViewAround) {
  auto& pager = NewView(list.Content(), ScrollAxis::Horizontal);
  pager.GetNode().StretchTop(0, 1000);
  int ended = 0;
  pager.Own(pager.DragEnded.Subscribe([&] { ++ended; }));

  // 200 pixels across against 10 up: the inner view takes the drag, and the outer one ignores the
  // small vertical part.
  engine.Drag({400, 480}, {200, 490});
  EXPECT_GT(pager.NormalizedPosition(), 0);
  EXPECT_EQ(list.NormalizedPosition(), 0);

  // Starts over the inner view too, but runs along the outer one's axis. The inner view hands it
  // over and raises no second DragEnded.
  engine.Drag({270, 400}, {270, 600});
  EXPECT_GT(list.NormalizedPosition(), 0);
  EXPECT_FALSE(list.IsDragging());
  EXPECT_EQ(ended, 1);
}

TEST_F(Widgets, AnimatorWaitsUntilEnabledAndFinishesAReplacedClip) {
  Node& node = NewNode({10, 10});
  auto& animator = node.Add<Animator>();
  animator.AddParameter("Step", [&](int step) { return TweenRotation(node, 10.0F * static_cast<float>(step), 1s); })
      .AddTrigger("Grow", [&] { return TweenScale(node, Vec2(2), 2s); })
      .SetEnabled(false);

  // The value is remembered while the animator is disabled, and its clip starts when it is
  // enabled.
  animator.SetInteger("Step", 3);
  engine.Run(2s);
  EXPECT_EQ(node.Rotation(), 0);

  animator.SetEnabled(true);
  animator.SetTrigger("Grow");
  // The new clip replaces the rotation, which jumps to its end of 10 * 3 instead of stopping
  // halfway.
  EXPECT_EQ(node.Rotation(), 30);
  EXPECT_EQ(animator.ClipLength(), 2s);
  EXPECT_THROW(animator.SetTrigger("Shrink"), KeyNotFoundException);
}

TEST_F(Widgets, ParticlesAreBornOverTimeAndEnd) {
  NewNode({0, 0}).Add<Particles>(
      ParticleSettings{.count = 10, .emission = 1s, .lifetime = {2, 2}, .speed = {}, .gravity = 0});
  engine.Run(0.45s);
  // Ten births over 1s come 0.1s apart: at 0, 0.1, 0.2, 0.3 and 0.4.
  EXPECT_EQ(Drawn().size(), 5U);
  engine.Run(3s);
  // The last particle is born at about 0.9s and lives for 2s, so none is left at 3.45s.
  EXPECT_THAT(Drawn(), testing::IsEmpty());
  EXPECT_TRUE(IsAtRest());
}

}  // namespace
}  // namespace mornetta
