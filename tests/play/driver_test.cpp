/*
 * Tests the driver that the other play tests rely on: what it reports seeing, where its taps land,
 * how it refuses commands and how a kill differs from quitting. The pointer test puts its own
 * nodes on an overlay above the running game, so the results don't depend on the game's screens.
 */
#include <string>
#include <vector>

#include "engine/scene/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/text.hpp"
#include "play/play_fixture.hpp"

namespace mornetta {
namespace {

// Takes taps on its area and counts them, so a test can tell which of two overlapping nodes was
// hit.
struct TapCounter : HitBox, IPointerClickHandler {
  void OnPointerClick(const PointerEvent&) override { ++taps; }
  int taps = 0;
};

class DriverTest : public PlayTest {
 protected:
  // Lies over whatever the game shows, and alone takes the pointer.
  Node& StartWithOverlay() {
    // Lets the start-up pass first, so that the overlay goes into the scene that stays.
    Start();
    Wait(5s);
    auto& overlay = CurrentScene().Root().AddChild("Overlay");
    overlay.Add<Canvas>(1'000'000);
    Input().SetModal(overlay);
    return overlay;
  }
};

TEST_F(DriverTest, LookAndTapsAgreeOnWhereThingsAre) {
  auto& overlay = StartWithOverlay();
  const auto add = [&](const std::string& name, Vec2 offset) -> TapCounter& {
    return overlay.AddChild(name).Place(Anchor::TopLeft, offset, {200, 100}).Add<TapCounter>();
  };
  // Both get the same place and size, and the one added later lies above and hides the other from
  // taps.
  auto& covered = add("Covered", {40, -80});
  auto& top = add("On top", {40, -80});
  top.GetNode().AddChild("Long word").Stretch().Add<Text>("Incomprehensibilities", 90);
  add("Faded", {400, -80}).GetNode().Add<CanvasGroup>().SetAlpha(0);
  add("Inactive", {700, -80}).GetNode().SetActive(false);
  Do("wait 0.1");

  const auto screen = Look();
  EXPECT_THAT(screen.TappableNames(), testing::ElementsAre("On top"));
  EXPECT_FALSE(screen.Find("Faded") || screen.Find("Inactive"));
  const auto nodes = Do("look").At("nodes").Items();
  // The pointer difference is the node's index, which also fits the JSON list because no frame
  // runs between the two looks.
  const auto caption = nodes.at(screen.Find("Long word") - screen.nodes.data());
  // Screen units are half the canvas units here: offset 40, 80 and size 200 by 100 become 20, 40
  // and 100 by 50, with y counted down from the top.
  EXPECT_EQ(caption.At("rect").Compact(), "[20,40,100,50]");
  EXPECT_EQ(caption.At("components").Compact(), R"(["Text"])");
  EXPECT_TRUE(caption.At("clipped").AsBool());
  EXPECT_EQ(nodes.at(caption.At("parent").AsInt()).At("name").AsText(), "On top");

  // The corner is at 20, 40, so the first tap lands just inside and the second just above the
  // edge. Pressing by name or by caption adds two more, three in all.
  for (const char* command : {"tap 21 41", "tap 21 39", "press On top", "press Incomprehensibilities"}) Do(command);
  EXPECT_EQ(top.taps, 3);
  EXPECT_FALSE(GetDriver().Execute("press Covered").At("ok").AsBool());
  EXPECT_EQ(covered.taps, 0);
}

TEST_F(DriverTest, ABadCommandSaysWhyAndChangesNothing) {
  Start();
  const auto now = Clock().Now();
  for (const char* line : {"dance", "wait", "wait -1", "wait nan", "wait 1 2", "tap 1", "drag 1 2 3 x", "key enter",
                           "look closely", "clock 1e300", "network", "app sleep", "shot /dev/null/shot.png"}) {
    const auto answer = GetDriver().Execute(line);
    EXPECT_FALSE(answer.At("ok").AsBool()) << line;
    EXPECT_NE(answer.At("why").AsText(), "") << line;
  }
  Do("clock -90");
  EXPECT_EQ(Clock().Now(), now - 90s);
  // Refused waits must not run a frame either, not even one with a valid number followed by an
  // extra one.
  EXPECT_EQ(Do("stats").At("frames").AsInt(), 0);
}

TEST_F(DriverTest, AKillLeavesOutWhatQuittingWouldSave) {
  const auto farewell = folders.Data() / "farewell";
  // Writes a file when the application announces that it is quitting. The file therefore tells
  // whether that signal was raised: Kill must not raise it, the quit command must.
  const auto saving = [&] { return Application().Quitting.Subscribe([&] { Files().Write(farewell, ""); }); };
  Start();
  auto subscription = saving();
  Kill();
  EXPECT_FALSE(std::filesystem::exists(farewell));

  Start();
  subscription = saving();
  Do("quit");
  EXPECT_TRUE(std::filesystem::exists(farewell));
}

}  // namespace
}  // namespace mornetta
