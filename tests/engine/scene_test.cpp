/*
 * Exercises the scene tree through the engine's frames: component life, placement, drawing,
 * layout, pointer input and tweens. The fixture builds an engine and a canvas and binds a list of
 * notes, to which most test components write what happens to them. A test changes nodes, runs
 * frames or sends input, and compares the notes or the engine's counters. Much of what is checked
 * is order: what happens at once, what waits for the next frame, and what must not happen after a
 * node has gone.
 */
#include "engine/scene/scene.hpp"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/container/container.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/templates.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "engine/tween/shortcuts.hpp"
#include "engine/ui/event_system.hpp"
#include "support/test_engine.hpp"

namespace mornetta {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Notes = std::vector<std::string>;

class Noting : public Component {
 public:
  // Registers the injection of the notes for each class derived from this one. Note writes through
  // them, so it can be used only once they have been injected.
  Noting() { Injects<Noting>(); }
  void SetDependencies(Notes& notes) { _notes = notes; }

 protected:
  void Note(const std::string& what) const { _notes->push_back(what); }

 private:
  Injected<Notes> _notes;
};

class Life : public Noting {
 public:
  // Hides the base's method of this name without replacing it: both are called, the base's first,
  // or there would be no notes to write to yet.
  void SetDependencies(Container&) { Note("inject"); }

  Task<> OutliveTheNode() {
    // The reference is held across the wait, and its node is destroyed meanwhile. Reading the name
    // afterwards is the point of the routine: the part must still be there.
    const Ref<Node> part = GetNode().AddChild("Part");
    co_await Delay(1s);
    Note(part->Name());
  }

 private:
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

class Tile : public Noting, public IPointerClickHandler, public IDragHandler, public IDropHandler {
  void Did(const std::string& what) const { Note(what + " " + GetNode().Name()); }
  void OnPointerClick(const PointerEvent&) override { Did("click"); }
  void OnBeginDrag(const PointerEvent&) override { Did("begin"); }
  void OnEndDrag(const PointerEvent&) override { Did("end"); }
  // Called on the tile that receives the drop, so the event supplies the name of the one that was
  // dragged.
  void OnDrop(const PointerEvent& event) override { Did("drop " + event.dragged->Name() + " on"); }
};

class Box : public Graphic {
  void Paint(Painter& painter) const override { painter.Draw(DrawPicture{.rect = GetNode().LocalRect()}); }
};

class Stacker : public Noting {
  void UpdateLayout() override { Note("layout " + GetNode().Name()); }
  void Update() override { Note("update " + GetNode().Name()); }
};

// The notes are bound before a test adds its first component, since components are injected from
// the container. They are declared before the engine so that they outlive it. The destructor makes
// a test fail if the engine has logged an error that the test did not expect.
class SceneTest : public testing::Test {
 protected:
  SceneTest() { engine.GetContainer().BindReference(notes); }
  ~SceneTest() override { EXPECT_THAT(engine.Errors(), IsEmpty()); }

  Node& AddTile(const std::string& name, Vec2 at) {
    auto& node = canvas.AddChild(name).Place(Anchor::Center, at, {200, 200});
    node.Add<HitBox>();
    node.Add<Tile>();
    return node;
  }
  // Empties the list as it hands it over, so that each check sees what came since the one before.
  Notes Take() { return std::exchange(notes, {}); }

  Notes notes;
  TestEngine engine;
  Node& canvas = engine.NewCanvas();
};

TEST_F(SceneTest, AComponentGoesThroughItsLifeInOrder) {
  // The setup switches the node off before the component wakes, so injection has happened but
  // Awake has not.
  auto& node =
      Prototype<Life>("Life", [](Life& life) { life.GetNode().SetActive(false); }).Instantiate(canvas).GetNode();
  EXPECT_THAT(Take(), ElementsAre("inject"));
  node.SetActive(true);
  engine.RunFrames(2);
  // Switching off and on again within a frame disables and enables at once, but neither Awake nor
  // Start comes a second time.
  canvas.SetActive(false).SetActive(true);
  engine.RunFrames();
  EXPECT_THAT(Take(), ElementsAre("awake", "enable", "start", "disable", "enable"));

  const Ref<Node> reference = node;
  // References turn empty at once, while OnDisable and OnDestroy wait for the next frame.
  canvas.Destroy();
  EXPECT_FALSE(reference);
  EXPECT_THAT(Take(), IsEmpty());
  engine.RunFrames();
  EXPECT_THAT(Take(), ElementsAre("disable", "destroy"));
  EXPECT_THROW(reference->Name(), MissingReferenceException);
}

TEST_F(SceneTest, ARoutineOutlivesItsNodeAndStillFindsItsParts) {
  const auto before = engine.Stats();
  auto& parent = canvas.AddChild("Parent");
  parent.AddChild("Child").Add<Life>().OutliveTheNode().Forget();
  parent.Destroy();
  // The routine waits 1 s, so it finishes after its parent was destroyed. The node and routine
  // counts then have to return to where they began, or the finished routine would be keeping its
  // nodes.
  engine.Run(1.1);
  EXPECT_EQ(notes.back(), "Part");
  EXPECT_EQ(engine.Stats().nodes, before.nodes);
  EXPECT_EQ(engine.Stats().routines, before.routines);
}

TEST_F(SceneTest, RectanglesFollowTheirAnchorsAndReparentingKeepsThePlace) {
  auto& panel = canvas.AddChild("Panel").StretchTop(100, 400, 40);
  auto& badge = panel.AddChild("Badge").Place(Anchor::BottomRight, {-10, 10}, {50, 50});
  // Rectangles are given by their lower left corner with y upwards. The panel spans -500 to 500
  // with its lower edge at 460. The badge's right edge is 10 inside, so it starts at 500 - 10 - 50
  // = 440, and its lower edge is at 460 + 10 = 470.
  EXPECT_EQ(panel.WorldRect(), (Rect{-500, 460, 1000, 400}));
  EXPECT_EQ(badge.WorldRect(), (Rect{440, 470, 50, 50}));
  // The panel hangs from its top edge, so the extra 100 grow downwards: its lower edge drops to
  // 360 and the badge to 370.
  panel.SetHeight(500);
  EXPECT_EQ(badge.WorldRect().y, 370);

  const Vec2 place = badge.WorldPosition();
  // The new parent is moved and doubled in size, so the local position has to change for the badge
  // to stay where it was.
  badge.SetParent(canvas.AddChild("Other").SetLocalPosition({30, 30}).SetScale(2));
  EXPECT_EQ(badge.WorldPosition(), place);
  // The badge is now below the canvas through its new parent, so this would close a circle in the
  // tree.
  EXPECT_THROW(canvas.SetParent(badge), InvalidOperationException);
  EXPECT_THROW(badge.Child(0), ArgumentOutOfRangeException);
}

TEST_F(SceneTest, OnlyAVisibleChangeIsRedrawn) {
  auto& box = canvas.AddChild("Box").Stretch().Add<Box>();
  auto& hidden = canvas.AddChild("Hidden").Stretch().Add<Box>().SetAlpha(0);
  engine.RunFrames();
  const auto redraws = engine.Stats().redraws;
  // White is the colour the box already has, and the other box cannot be seen, so neither change
  // calls for a redraw.
  box.SetColor(Color::White());
  hidden.GetNode().SetRotation(10);
  engine.RunFrames(5);
  EXPECT_EQ(engine.Stats().redraws, redraws);
  // One real change gives one redraw, however many frames follow.
  box.SetColor(Color::Black());
  engine.RunFrames(5);
  EXPECT_EQ(engine.Stats().redraws, redraws + 1);
}

// A renderer may draw each fade off the screen as one: the groups of one screen that fade alike are one fade.
TEST_F(SceneTest, TheListNamesTheItemsThatFadeTogether) {
  // Builds a group with the given number of boxes whose fade may be drawn as one.
  const auto group = [&](const std::string& name, float alpha, int boxes) -> Node& {
    auto& node = canvas.AddChild(name).Stretch();
    auto& fade = node.Add<CanvasGroup>();
    fade.SetAlpha(alpha);
    fade.SetFadesAsOne(true);
    for (int box = 0; box < boxes; ++box) node.AddChild("Box").Stretch().Add<Box>();
    return node;
  };
  group("Opening", 0.5F, 2);
  auto& bar = group("Bar", 0.5F, 1);
  // Within a fade, a group of its own fades further but belongs to it.
  group("Badge", 0.5F, 1).SetParent(bar);
  group("Closing", 0.25F, 2);
  canvas.AddChild("Still").Stretch().Add<Box>();
  // A group that only dims is no fade.
  auto& dim = canvas.AddChild("Dim").Stretch();
  dim.Add<CanvasGroup>().SetAlpha(0.5F);
  dim.AddChild("Box").Stretch().Add<Box>();
  group("Unseen", 0, 1);
  engine.RunFrames();
  const auto list = CurrentScene().Draw(CurrentScene().MainCamera(), {100, 100});
  EXPECT_EQ(list.items.size(), 8U);
  // The items are two of Opening, one each of Bar and Badge, two of Closing, then Still and Dim;
  // Unseen gives none. Opening and Bar are neighbours with the same alpha and share the fade from
  // 0 up to, not including, 4. Closing has its own from 4 to 6.
  EXPECT_THAT(list.fades, ElementsAre(DrawFade{0, 4, 0.5F}, DrawFade{4, 6, 0.25F}));
  // The badge fades by its own half and by the bar's: 0.5 × 0.5 = 0.25.
  EXPECT_FLOAT_EQ(list.items[3].color.a, 0.25F);
}

// A part of the tree with nothing that lays out is passed over, until something that does is added anywhere in it.
TEST_F(SceneTest, ALayoutOrAnUpdateRunsWhereverItIsAddedOrWakes) {
  auto& branch = canvas.AddChild("Branch");
  auto& leaf = branch.AddChild("Leaf");
  leaf.Add<Box>();
  auto& sleeper = branch.AddChild("Sleeper").SetActive(false);
  sleeper.Add<Stacker>();
  engine.RunFrames(2);
  leaf.SetLocalPosition({1, 0});
  engine.RunFrames();
  EXPECT_THAT(Take(), IsEmpty());

  leaf.Add<Stacker>();
  engine.RunFrames();
  // Updates come before layouts within a frame, so a layout sees what the updates of that frame
  // have moved.
  EXPECT_THAT(Take(), ElementsAre("update Leaf", "layout Leaf"));
  // Built outside the scene and then brought in with its component already in place: joining must
  // count as adding, and so must waking the sleeper.
  const auto late = Node::Create("Late");
  late->AddChild("Inner").Add<Stacker>();
  late->SetParent(leaf);
  sleeper.SetActive(true);
  engine.RunFrames();
  EXPECT_THAT(Take(), ElementsAre("update Leaf", "update Inner", "update Sleeper", "layout Leaf", "layout Inner",
                                  "layout Sleeper"));

  // Alone in its part of the tree, a sleeper does not keep the layout coming there, and wakes to it.
  auto& napper = canvas.AddChild("Alone").AddChild("Napper").SetActive(false);
  napper.Add<Stacker>();
  engine.RunFrames(2);
  Take();
  napper.SetActive(true);
  engine.RunFrames();
  EXPECT_THAT(Take(), Contains("layout Napper"));
}

// A layout reads its own node and its children: a node that moves where nothing lays out, or a colour, shows without
// the scene being laid out again, as a tile in flight.
TEST_F(SceneTest, TheSceneIsLaidOutAgainForWhatALayoutMayRead) {
  auto& layer = canvas.AddChild("Layer");
  auto& group = layer.AddChild("Group");
  group.Add<Stacker>();
  auto& child = group.AddChild("Child");
  auto& flyer = layer.AddChild("Flyer");
  auto& box = flyer.Add<Box>();
  engine.RunFrames(2);
  Take();
  // Counting also empties the notes, so each change below is measured by its own frame alone.
  const auto layouts = [&] { return std::ranges::count(Take(), "layout Group"); };

  const auto revision = CurrentScene().Revision();
  // The flyer stands beside the group and nothing lays it out, so moving it raises the scene's
  // revision and no more.
  flyer.SetLocalPosition({5, 5}).SetScale(2).SetRotation(10);
  box.SetColor(Color::Black());
  engine.RunFrames();
  EXPECT_GT(CurrentScene().Revision(), revision);
  EXPECT_EQ(layouts(), 0);

  // The last two cases change the flyer, not the group: a size or a node switched on or off leads
  // to a layout wherever it happens.
  const std::vector<std::pair<std::string, std::function<void()>>> read{
      {"a child's place", [&] { child.SetLocalPosition({3, 0}); }},
      {"a child's scale", [&] { child.SetScale(3); }},
      {"its own turn", [&] { group.SetRotation(5); }},
      {"a size anywhere", [&] { flyer.SetSizeDelta({4, 4}); }},
      {"a node shown", [&] { flyer.SetActive(false); }},
  };
  for (const auto& [what, change] : read) {
    change();
    engine.RunFrames();
    EXPECT_EQ(layouts(), 1) << what;
  }
}

TEST_F(SceneTest, AnUpdateRunsOnceAFrameHoweverOftenItsComponentStopsAndWakes) {
  struct Counting : Component {
    void Update() override { ++updates; }
    int updates = 0;
  };
  canvas.AddChild("Still").Add<Box>();
  auto& counting = canvas.AddChild("Counting").Add<Counting>();
  auto& node = counting.GetNode();
  engine.RunFrames();
  // Stopped and woken between two frames, the component must be listed once for the next: missing
  // it or listing it twice would spoil the count.
  node.SetActive(false).SetActive(true);
  engine.RunFrames();
  node.SetActive(false);
  engine.RunFrames();
  node.SetActive(true);
  engine.RunFrames(2);
  // One update in the first frame, one after the quick stop and wake, none while inactive, and two
  // at the end.
  EXPECT_EQ(counting.updates, 4);

  // Stopped and then destroyed, it leaves the frame's lists before its memory goes.
  node.SetActive(false);
  engine.RunFrames();
  node.Destroy();
  auto& successor = canvas.AddChild("Successor").Add<Counting>();
  engine.RunFrames(2);
  EXPECT_EQ(successor.updates, 2);
}

TEST_F(SceneTest, ThePointerReachesWhatIsDrawnOnTop) {
  // Both tiles cover the same spot, so a tap meant for either lands on the one in front. At first
  // that is the second, being the later child.
  auto& first = AddTile("first", {0, 0});
  auto& second = AddTile("second", {0, 0});
  EXPECT_FALSE(Input().IsTappable(first));
  engine.Tap(first);
  // The sorting order outweighs the order of the children, which brings the first tile to the
  // front.
  first.SetSortingOrder(1);
  engine.Tap(first);
  // Still drawn in front, the tile now lets the pointer through to the one behind.
  first.Add<CanvasGroup>().SetBlocksRaycasts(false);
  engine.Tap(first);
  auto& window = canvas.AddChild("Window").Place(Anchor::Top, {0, 0}, {100, 100});
  window.Add<Mask>();
  // The second tile keeps its place at the centre, but the window's mask at the top of the canvas
  // cuts it off there. With the first tile still letting taps through, this last one reaches
  // nobody.
  second.SetParent(window);
  engine.Tap(first);
  EXPECT_THAT(notes, ElementsAre("click second", "click first", "click second"));
}

// What is drawn is collected once for many frames; clips and fades are read from their nodes as each frame is drawn.
TEST_F(SceneTest, ClipsFollowTheirNodesAndFadesTheirGroupsAfterTheSceneIsCollected) {
  auto& outer = canvas.AddChild("Outer").Place(Anchor::Center, {0, 0}, {400, 400});
  outer.Add<Mask>();
  auto& window = outer.AddChild("Window").Place(Anchor::Center, {0, 0}, {200, 200});
  window.Add<Mask>();
  auto& group = window.Add<CanvasGroup>();
  auto& tile = AddTile("tile", {0, 0});
  tile.SetParent(window);
  tile.Add<Box>();
  const Vec2Int size{500, 500};
  const auto draw = [&] { return CurrentScene().Draw(CurrentScene().MainCamera(), size); };
  const auto onScreen = [&](Rect world) { return CurrentScene().MainCamera().WorldToScreen(size).Bounds(world); };
  engine.RunFrames();
  EXPECT_EQ(draw().items.at(0).clip, onScreen({-100, -100, 200, 200}));

  // Half out of the outer clip, and faded: the tile is cut to what both clips let through, and is hit only there.
  window.SetLocalPosition({150, 0});
  group.SetAlpha(0.5F);
  engine.RunFrames();
  const auto list = draw();
  EXPECT_EQ(list.items.at(0).clip, onScreen({50, -100, 150, 200}));
  EXPECT_FLOAT_EQ(list.items.at(0).color.a, 0.5F);
  EXPECT_EQ(CurrentScene().Raycast({100, 0}), &tile);
  EXPECT_EQ(CurrentScene().Raycast({220, 0}), nullptr);

  // From 300 to 500 the window shares nothing with the outer clip, so its tile is dropped from the
  // list instead of being drawn with an empty clip.
  window.SetLocalPosition({400, 0});
  engine.RunFrames();
  EXPECT_THAT(draw().items, IsEmpty());
  EXPECT_EQ(CurrentScene().Raycast({400, 0}), nullptr);
}

TEST_F(SceneTest, ADragDropsAndEndsButNeverClicks) {
  auto& tile = AddTile("tile", {-300, 0});
  auto& dock = AddTile("dock", {300, 0});
  engine.Drag(tile, dock);
  EXPECT_THAT(Take(), ElementsAre("begin tile", "drop tile on dock", "end tile"));

  // Switching input off lets go of the tile, without a drop.
  engine.Send(PointerInput{PointerInput::Phase::Down, engine.ScreenRect(tile).Center()});
  engine.Send(PointerInput{PointerInput::Phase::Move, engine.ScreenRect(dock).Center()});
  // The tile's drag ends here, so the release that follows over the dock gives no drop, and the
  // tap after it gives no click.
  Input().SetEnabled(false);
  engine.Send(PointerInput{PointerInput::Phase::Up, engine.ScreenRect(dock).Center()});
  engine.Tap(dock);
  EXPECT_THAT(Take(), ElementsAre("begin tile", "end tile"));

  // Input has not been switched on again, yet the dock hears its tap: a modal node is reached even
  // then, and nothing but the dock is, as the silent tile shows.
  Input().SetModal(dock);
  engine.Tap(tile);
  engine.Tap(dock);
  EXPECT_THAT(Take(), ElementsAre("click dock"));
}

TEST_F(SceneTest, ASequenceRunsItsPartsAtTheirTimes) {
  auto& node = canvas.AddChild("Node");
  // Join starts the turn together with the move appended before it. The move takes 0.5 s and so do
  // the two loops of the turn, so the interval begins at 0.5 s, the callback falls at 1 s and the
  // whole ends at 1.5 s.
  const auto done = Sequence(node)
                        .Append(TweenLocalPosition(node, {100, 0}, 0.5s).SetEase(Ease::Linear))
                        .Join(TweenRotation(node, 90, 0.25s).SetLoops(2, LoopType::Yoyo))
                        .AppendInterval(0.5s)
                        .AppendCallback([&] { notes.emplace_back("callback"); })
                        .Append(TweenLocalPosition(node, {100, 100}, 0.5s))
                        .OnComplete([&] { node.Destroy(); })
                        .Wait();
  // Frames are a sixtieth of a second, so 15 make 0.25 s: the linear move is halfway, and the turn
  // is at its peak before it goes back.
  engine.RunFrames(15);
  EXPECT_NEAR(node.LocalPosition().x, 50, 0.01);
  EXPECT_NEAR(node.Rotation(), 90, 0.01);
  // At frame 59, just short of 1 s, the callback is still to come.
  engine.RunFrames(44);
  EXPECT_EQ(node.Rotation(), 0);
  EXPECT_THAT(notes, IsEmpty());
  engine.RunFrames(16);
  EXPECT_THAT(notes, ElementsAre("callback"));
  EXPECT_EQ(node.LocalPosition().x, 100);
  // Frame 75 is 1.25 s, halfway through the last move. It is at 75 and not at 50 because no ease
  // was set and the default one slows down towards the end.
  EXPECT_NEAR(node.LocalPosition().y, 75, 0.01);
  engine.RunFrames(15);
  // Destroying the node from the completion callback must not turn the wait into a cancelled one.
  EXPECT_EQ(done.Status(), TaskStatus::Succeeded);
  EXPECT_EQ(engine.Stats().tweens, 0);
}

TEST_F(SceneTest, AKeptTweenPlaysBothWaysAndAPunchComesHome) {
  auto& node = canvas.AddChild("Node");
  // Without automatic killing the tween stays after its end and can be played again in either
  // direction. It is paused here, so the rotation is still 0 after the first frames, while the
  // punch is already running.
  const auto tween = Sequence(node).Append(TweenRotation(node, 90, 0.2s)).SetAutoKill(false).Pause();
  PunchScale(node, Vec2(0.5F), 0.3s);
  engine.RunFrames(3);
  EXPECT_NEAR(node.Scale().x, 1.5, 0.01);
  EXPECT_EQ(node.Rotation(), 0);
  tween.PlayForward();
  engine.Run(0.5);
  EXPECT_EQ(node.Rotation(), 90);
  // The punch must end at exactly the scale it started from, not close to it.
  EXPECT_EQ(node.Scale(), Vec2(1));
  tween.PlayBackwards();
  engine.Run(0.5);
  EXPECT_EQ(node.Rotation(), 0);
  EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(SceneTest, AnEndedTweenCancelsItsWait) {
  const CancellationTokenSource source;
  // Killing the tween, destroying its node and cancelling the token must all cancel the wait. The
  // token comes last because the rounds share one source: once it is cancelled, a later wait would
  // be cancelled from the start.
  const std::function<void(Node&)> endings[] = {
      [](Node& node) { KillTweens(node); },
      [](Node& node) { node.Destroy(); },
      [&](Node&) { source.Cancel(); },
  };
  for (const auto& end : endings) {
    auto& node = canvas.AddChild("Node");
    const auto wait =
        TweenRotation(node, 90, 1s).OnComplete([&] { notes.emplace_back("complete"); }).Wait(source.Token());
    engine.RunFrames(5);
    end(node);
    engine.RunFrames();
    EXPECT_EQ(wait.Status(), TaskStatus::Canceled);
  }
  // Runs past the tweens' full second, to show that none of them still completes.
  engine.Run(2.0);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(SceneTest, ANodeThatLeavesTheSceneMayGoAtOnceOrComeBack) {
  struct Counting : Component {
    void Update() override { ++updates; }
    int updates = 0;
  };
  auto& kept = canvas.AddChild("Kept").Add<Counting>();
  auto& dropped = canvas.AddChild("Dropped");
  for (int count = 0; count < 100; ++count) dropped.AddChild("Part").Add<Counting>();
  engine.RunFrames();

  const auto shelf = Node::Create("Shelf");
  // Leaving and returning between two frames must neither lose the component its update nor give
  // it two.
  kept.GetNode().SetParent(*shelf);
  kept.GetNode().SetParent(canvas);
  // Nothing holds the bin, so it goes at the end of this statement and takes the hundred
  // components with it, although the last frame had just updated them.
  dropped.SetParent(*Node::Create("Bin"));
  // These are likely to get the memory of those that went.
  auto& successors = canvas.AddChild("Successors");
  for (int count = 0; count < 100; ++count) successors.AddChild("Part").Add<Counting>();
  engine.RunFrames();
  EXPECT_EQ(kept.updates, 2);
  EXPECT_THAT(successors.GetAllInChildren<Counting>(), testing::Each(testing::Field(&Counting::updates, 1)));
}

TEST_F(SceneTest, ADragThatIsCalledOffAsItBeginsHearsNothingAfterItsEnd) {
  struct Refusing : Noting, IDragHandler {
    // Called off from inside its own start, the drag still gets its end, so a handler can tidy up.
    // The moves and the release that follow bring it nothing more.
    void OnBeginDrag(const PointerEvent&) override { Input().CancelGesture(); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
  };
  auto& node = canvas.AddChild("Node").SetSize({200, 200});
  node.Add<HitBox>();
  node.Add<Refusing>();
  engine.Drag(node, AddTile("dock", {400, 0}));
  EXPECT_THAT(notes, ElementsAre("end"));
}

TEST_F(SceneTest, EveryLoopOfASequenceRunsEveryCallback) {
  auto& node = canvas.AddChild("Node");
  // The callbacks sit at the very start and the very end of a loop, where one loop meets the next.
  // Both moments fall together there, and neither callback may be skipped or run twice.
  Sequence(node)
      .AppendCallback([&] { notes.emplace_back("first"); })
      .Append(TweenRotation(node, 90, 0.2s))
      .AppendCallback([&] { notes.emplace_back("last"); })
      .SetLoops(2);
  engine.Run(1.0);
  EXPECT_THAT(notes, ElementsAre("first", "last", "first", "last"));
  EXPECT_EQ(node.Rotation(), 90);
}

TEST_F(SceneTest, AKilledTweenLetsGoOfItsCallbacksAndWhoeverWaitedMayStartOthers) {
  auto& node = canvas.AddChild("Node");
  // The completion source lives on only in the tween's OnComplete. Killing the tween lets go of
  // that callback and so of the source, and whoever waited on it goes on, here by starting fifty
  // tweens on the same node.
  const auto turnOnceReleased = [&] {
    const CompletionSource<> arrived;
    arrived.GetTask().State()->Then([&] {
      for (int count = 0; count < 50; ++count) TweenRotation(node, 90, 0.1s).OnComplete([&] { notes.emplace_back(); });
    });
    return TweenScale(node, Vec2(2), 1s).OnComplete([arrived] { arrived.TrySetResult(); });
  };
  // Holding the handle must not keep the callbacks alive.
  const Tween held = turnOnceReleased();
  turnOnceReleased();
  // The new tweens start while this call is still ending the old ones on the same node. They must
  // neither disturb it nor be killed by it: 2 × 50 of them complete.
  KillTweens(node);
  engine.Run(0.5);
  EXPECT_EQ(notes.size(), 100U);
}

TEST_F(SceneTest, AKeptTweenOutlivesTheTokenOfAWaitThatHasEnded) {
  const CancellationTokenSource source;
  const auto tween = TweenRotation(canvas.AddChild("Node"), 90, 0.1s).SetAutoKill(false);
  // The wait is over before the token is cancelled, so cancelling must no longer reach the tween,
  // which stays because it is not killed at its end.
  engine.Await(tween.Wait(source.Token()));
  source.Cancel();
  EXPECT_TRUE(tween.IsActive());
}

}  // namespace
}  // namespace mornetta
