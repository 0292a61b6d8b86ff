/*
 * Builds widgets and an audio service in a simulated engine and checks what a player would see or
 * hear: positions, sizes, texts and the sounds still playing. Each test puts nodes on a new
 * canvas, runs the frames that layout or animation needs and then reads the nodes back. The sound
 * tests share SoundTest, which installs the service before the test body and filters the engine's
 * record of played sounds.
 */
#include "foundation/ui/widgets.hpp"

#include <gmock/gmock.h>

#include "engine/assets/asset_provider.hpp"
#include "engine/scene/factories.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"
#include "foundation/services/audio_service.hpp"
#include "foundation/services/scene_loader.hpp"
#include "foundation/services/ui_sounds.hpp"
#include "foundation/storage/preferences.hpp"
#include "foundation/ui/flow_layout_group.hpp"
#include "foundation/util/scene_utilities.hpp"
#include "support/console_lines.hpp"
#include "support/test_engine.hpp"

namespace mornetta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(FlowLayoutGroup, WrapsAndJustifies) {
  struct Case {
    std::vector<float> widths;
    float maxSpacing;
    std::vector<Vec2> corners;
    float height;
  };
  // The row is 320 wide with gaps of 10. Three items of 100 fill it exactly, so the fourth wraps,
  // 50 + 5 lower. Three of 90 leave 30, or 15 more for each gap: within a limit of 20 the step
  // becomes 115, but over a limit of 10 the extra is dropped altogether, not capped. An item wider
  // than the row gets a row to itself, so three rows are 3 * 50 + 2 * 5 = 160 high.
  const std::vector<Case> cases{
      {{100, 100, 100, 100, 100}, 0, {{0, 0}, {110, 0}, {220, 0}, {0, -55}, {110, -55}}, 105},
      {{90, 90, 90}, 20, {{0, 0}, {115, 0}, {230, 0}}, 50},
      {{90, 90, 90}, 10, {{0, 0}, {100, 0}, {200, 0}}, 50},
      {{50, 400, 50}, 0, {{0, 0}, {0, -55}, {0, -110}}, 160},
  };
  TestEngine engine;
  for (const auto& [widths, maxSpacing, corners, height] : cases) {
    auto& node = engine.NewCanvas().AddChild("Flow").SetSize({320, 500});
    auto& flow = node.Add<FlowLayoutGroup>(Vec2(10, 5)).SetJustify(true, maxSpacing);
    // All items start in the same corner, so any distance between them comes from the layout.
    for (const float width : widths) node.AddChild("Item").Place(Anchor::TopLeft, {0, 0}, {width, 50});
    engine.RunFrames();

    std::vector<Vec2> placed;
    for (const auto* child : node.Children()) placed.push_back(child->AnchoredPosition());
    EXPECT_EQ(placed, corners);
    EXPECT_EQ(flow.PreferredSize().y, height);
  }
}

TEST(Widgets, SafeAreaAndCameraFollowTheWindow) {
  TestEngine engine;
  engine.display.notches = {.top = 48, .bottom = 24};
  auto& canvas = engine.NewCanvas();
  auto& panel = canvas.AddChild("Panel").Stretch();
  panel.Add<SafeArea>();
  auto& camera = CurrentScene().MainCamera();
  camera.GetNode().Add<CameraConstantWidth>();
  engine.RunFrames(2);
  // The notches take 48 + 24 = 72 pixels. In the starting window a pixel is two canvas units,
  // hence 144; in the window of 1080 by 2400 it is one, hence 72.
  EXPECT_FLOAT_EQ(panel.Size().y, 1920 - 144);

  engine.display.size = {1080, 2400};
  engine.RunFrames();
  EXPECT_FLOAT_EQ(panel.Size().y, 2400 - 72);
  EXPECT_FLOAT_EQ(camera.OrthographicSize(), 1200);

  engine.display.size = {1536, 2048};
  engine.RunFrames();
  // Keeping a width of 1080 would need a size of 720 in this wider window, but the size does not
  // drop below 960, half of 1920.
  EXPECT_FLOAT_EQ(camera.OrthographicSize(), 960);
}

TEST(Widgets, APopupReportsAfterTwoSecondsAndGoes) {
  TestEngine engine;
  auto& rate = engine.NewCanvas().Add<Text>();
  rate.GetNode().Add<FpsTracker>();
  // A Ref turns false when its node is destroyed, which a plain reference could not show. The
  // frame counter sits on another canvas, so it outlives the popup.
  const Ref<Node> node = engine.NewCanvas().AddChild("Popup");
  auto& popup = node->Add<PopupMessage>(node->Add<Text>());
  int calls = 0;
  popup.OnComplete([&] { ++calls; });
  popup.Show();

  // The two runs lie on either side of the two seconds: 1.9 is too early, 2.1 is past.
  engine.Run(1.9s);
  EXPECT_EQ(calls, 0);
  engine.Run(0.2s);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(node);
  EXPECT_EQ(rate.GetText(), "FPS: 60");
}

class SoundTest : public testing::Test {
 protected:
  IAudioService& Install() {
    auto& container = engine.GetContainer();
    container.Bind<Preferences>();
    BindNewObject(container, Prototype<AudioService>("Audio", BuildAudioService)).As<IAudioService>();
    auto& service = container.Resolve<IAudioService>();
    for (const auto& pack : AssetProvider::LoadResourceAssets<AudioClipPack>("audio")) {
      service.PopulateAudioClipContainer(pack);
    }
    return service;
  }

  // The engine keeps stopped sounds in its record too, so they are left out here. The names come
  // in the order in which the sounds started.
  std::vector<std::string> Playing() const {
    std::vector<std::string> names;
    for (const auto& sound : engine.audio.played) {
      if (!sound.stopped) names.push_back(sound.name);
    }
    return names;
  }

  TestEngine engine;
  // Must stay below engine: members are initialized in the order of declaration, and Install
  // already uses the engine.
  IAudioService& audio = Install();
};

TEST_F(SoundTest, TheSwitchMutesAndANewSceneEndsOnlyTheEffects) {
  auto& soundEnabled = engine.GetContainer().Resolve<Preferences>().IsSoundEnabled;
  soundEnabled.Set(false);
  EXPECT_EQ(engine.audio.masterVolume, 0);
  soundEnabled.Set(true);
  EXPECT_EQ(engine.audio.masterVolume, 1);

  audio.PlayUiSfx(Sounds::kButtonClick);
  audio.PlaySfx(Sounds::kTilePlace);
  // An unknown clip neither throws nor leaves a trace among the played sounds.
  audio.PlaySfx({"no such clip"});
  audio.PlaySfxAtPoint(Sounds::kLevelWin, {0, 0});
  EXPECT_THAT(Playing(), ElementsAre("button_click", "tile_place", "level_win"));

  Templates().Add({"Empty", [](Node&) {}});
  SceneLoader::LoadSceneAsync("Empty").Forget();
  engine.RunFrames(2);
  // The new scene stops only the plain effect; the interface sound and the one played at a point
  // carry on.
  EXPECT_THAT(Playing(), ElementsAre("button_click", "level_win"));
  EXPECT_TRUE(engine.RunUntil([] { return !CurrentScene().Root().Find("One shot audio"); }));
}

TEST_F(SoundTest, BadPacksAndMissingClipsAreReported) {
  // The entry is used twice below to make a duplicate, yet the message names it only once.
  const AudioClipPackEntry entry{"Tick", "toggle", "tick"};
  EXPECT_THAT(
      ([&] { audio.PopulateAudioClipContainer({"Pack", {entry, entry}}); }),
      ThrowsMessage<Exception>(testing::StrEq("AudioClipPack \"Pack\" contains duplicate names.\nNames:\nTick")));
  EXPECT_THAT(([&] { audio.PopulateAudioClipContainer({"Pack", {{"", "toggle", "tick"}}}); }),
              ThrowsMessage<Exception>(HasSubstr("empty names")));

  ConsoleLines warnings(LogLevel::Warning);
  auto& node = engine.NewCanvas().AddChild("Play");
  node.Add<Button>();
  node.Add<UIButtonSound>(AudioClipReference());
  engine.RunFrames(2);
  EXPECT_THAT(warnings.lines, ElementsAre("Play - Button click sfx is not assigned."));
  // Without a clip the component warns, giving its node's name, and then removes itself.
  EXPECT_EQ(node.Get<UIButtonSound>(), nullptr);
}

TEST_F(SoundTest, ASwitcherSlidesAndSoundsOnlyWhenThePlayerFlipsIt) {
  auto& node = engine.NewCanvas().AddChild("Switch").SetSize({200, 120});
  auto& knob = node.AddChild("Knob");
  auto& track = node.Add<Image>(Color::Black());
  auto& switcher = node.Add<Switcher>().SetHandle(knob).SetBackground(track, Color::White());
  node.Add<UISwitcherSound>();
  engine.RunFrames();

  // The silent setter moves the knob at once, with no frame in between, and makes no sound.
  switcher.SetIsOnWithoutNotify(true);
  EXPECT_EQ(knob.AnchorMin().x, 1);
  EXPECT_EQ(track.GetColor(), Color::White());

  engine.Tap(node);
  // A tap slides the knob instead: right after it the knob is still on its way from 1 to 0, and
  // 0.2 seconds later it has arrived.
  EXPECT_GT(knob.AnchorMin().x, 0);
  engine.Run(0.2s);
  EXPECT_EQ(knob.AnchorMin().x, 0);

  switcher.SetInteractable(false);
  engine.Tap(node);
  EXPECT_FALSE(switcher.isOn);
  // Of the three attempts only the first tap sounds: the silent setter and the tap on the disabled
  // switch do not.
  EXPECT_THAT(Playing(), ElementsAre("toggle"));
}

}  // namespace
}  // namespace mornetta
