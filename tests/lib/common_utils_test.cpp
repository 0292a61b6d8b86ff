/*
 * Tests the shared helpers against a simulated engine, a captured console and a local test server.
 * Most tests set up the device, screen or container first, add the component or call the helper,
 * and then run frames, since much of the work happens on a later frame. The cases fix exact
 * numbers and also cover what happens for missing assets, unknown names and failed requests.
 */
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "lib/assets_management/asset_provider.hpp"
#include "lib/assets_management/scene_loader.hpp"
#include "lib/common_utils/app_minimizer.hpp"
#include "lib/common_utils/colored_logger.hpp"
#include "lib/common_utils/components.hpp"
#include "lib/common_utils/extensions/engine_extensions.hpp"
#include "lib/common_utils/factories.hpp"
#include "lib/common_utils/network_connection_checker.hpp"
#include "support/console_lines.hpp"
#include "support/test_backend.hpp"
#include "support/test_engine.hpp"

namespace com::vantorel::common_utils {
namespace {

using namespace modules::assets_management;
using namespace NetworkConnectionChecker;
using mornetta::BuildProfile;
using mornetta::Node;
using mornetta::OperatingSystem;
using mornetta::Prototype;
using mornetta::TestEngine;
using mornetta::Vec2;
using testing::ElementsAre;

TEST(UtilityComponents, FitTheSafeAreaOnce) {
  TestEngine engine({.size = {500, 1000}});
  engine.display.notches = {.left = 50, .right = 125, .top = 250, .bottom = 20.9F};
  Node& canvas = engine.NewCanvas();
  Node& panel = canvas.AddChild("Panel").Stretch();
  panel.Add<SafeArea>().top = true;
  std::vector<Node*> shifted;
  for (int offset = 0; offset < 5; ++offset) {
    shifted.push_back(&canvas.AddChild("Shifted").SetAnchoredPosition({1, 1}));
    shifted.back()->Add<SafeAreaPosition>().offset = static_cast<SafeAreaPosition::Offset>(offset);
  }
  engine.RunFrames();
  // Clearing the notches before more frames run shows that the fit is made once: the values below
  // still come from the first insets. AnchorMax is (500 - 125) / 500 = 0.75 across and (1000 -
  // 250) / 1000 = 0.75 up.
  engine.display.notches = {};
  engine.RunFrames();

  EXPECT_EQ(panel.AnchorMin(), Vec2(0));
  EXPECT_EQ(panel.AnchorMax(), Vec2(0.75F));
  std::vector<Vec2> positions;
  for (const auto* node : shifted) positions.push_back(node->AnchoredPosition());
  // Each node started at (1, 1). The insets push it down by 250, up by 20, right by 50 and left by
  // 125; the bottom inset of 20.9 loses its fraction. The fifth offset names no side, so that node
  // stays put and an error is logged.
  EXPECT_THAT(positions, ElementsAre(Vec2(1, -249), Vec2(1, 21), Vec2(51, 1), Vec2(-124, 1), Vec2(1, 1)));
  EXPECT_THAT(engine.TakeErrors(), ElementsAre(testing::HasSubstr("offset")));
}

TEST(UtilityComponents, ZoomOutOnNarrowScreensOnly) {
  // At 108 x 192 the size stays 5. The taller screen gets 5 x 240 / 192 = 6.25, which keeps the
  // visible width, while the wider one is left as it is.
  for (const auto& [height, size] : {std::pair(240, 6.25F), {192, 5.0F}, {100, 5.0F}}) {
    TestEngine engine({.size = {108, height}});
    auto& camera = engine.NewCanvas().AddChild("Camera").Add<mornetta::Camera>();
    camera.SetOrthographicSize(5);
    camera.GetNode().Add<CameraConstantWidth>();
    engine.RunFrames();
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), size);
    EXPECT_EQ(extensions::CameraExtensions::TakeSnapshot(camera)->size, Vec2(108, height));
  }
}

TEST(UtilityComponents, DependOnTheSystemAndTheBuild) {
  // Of these cases the node is destroyed in the release builds for Android and Ios; a development
  // build or a desktop system spares it. Minimizing has an effect on Android alone.
  for (const auto& [system, profile, survives, minimized] :
       {std::tuple(OperatingSystem::Android, BuildProfile::Release, false, 1),
        {OperatingSystem::Ios, BuildProfile::Release, false, 0},
        {OperatingSystem::Ios, BuildProfile::Development, true, 0},
        {OperatingSystem::Linux, BuildProfile::Release, true, 0}}) {
    TestEngine engine({.profile = profile});
    engine.device.system = system;
    const mornetta::Ref<Node> node = engine.NewCanvas();
    node->Add<DestroyInProductionBuild>();
    AppMinimizer::Minimize();
    engine.RunFrames();
    EXPECT_EQ(static_cast<bool>(node), survives);
    EXPECT_EQ(engine.device.movesToBackground, minimized);
  }
}

TEST(ColoredLog, WrapsTheMessageInItsColour) {
  mornetta::QuietConsole();
  const mornetta::ConsoleLines warnings(mornetta::LogLevel::Warning);
  ColoredLogger::Log("unheard", {});
  ColoredLogger::LogWarning("ok", {1, 0, 0});
  // Channels are clamped to 0 to 1 before they become hex: 2 turns into FF, -1 into 00, and 0.5 x
  // 255 = 127.5 rounds up to 80. The temporary node lives until the end of this statement, long
  // enough for its name to be read.
  ColoredLogger::LogWarning(7, {2, 0.5F, -1}, Node::Create("Door").get());
  EXPECT_THAT(warnings.lines, ElementsAre("<color=#FF0000>ok</color>", "<color=#FF8000>7</color> (Door)"));
}

struct Label : mornetta::Component {
  // Keeps a pointer and not a copy, so the test also proves that the string given to Create is
  // still alive after Create has returned.
  void SetDependencies(const std::string& given) { text = &given; }
  const std::string* text = nullptr;
};
struct Title : Label {};
struct Footnote : mornetta::Component {
  void SetDependencies(const std::string& given) { text = given; }
  std::string text;
};

TEST(ObjectFactories, OfferTheParameterToTheNewComponentAlone) {
  TestEngine engine;
  auto& container = engine.GetContainer();
  container.BindInstance(std::make_shared<std::string>("common"));
  Node& parent = engine.NewCanvas();
  const Prototype<Title> prototype("Title", [](Title& title) { title.GetNode().AddChild("Note").Add<Footnote>(); });

  SimpleComponentFactory<Title, std::string, Title> factory(container);
  const Title& first = factory.Create(prototype, parent, "first");
  const Title& second = factory.Create(prototype, parent, "second");
  EXPECT_EQ(*first.text, "first");
  EXPECT_EQ(*second.text, "second");
  // The note is a child made by the prototype. It gets the container's "common", because the extra
  // parameter reaches just the component that was asked for.
  EXPECT_EQ(first.GetNode().GetInChildren<Footnote>()->text, "common");
  EXPECT_EQ(first.GetNode().Parent(), &parent);
  EXPECT_EQ(*(SimpleComponentFactory<Label, Title>(container).Create(prototype, parent).text), "common");

  mornetta::Templates().Add(prototype);
  const auto objects = PlainClassFactory(container).Create<SceneObjectFactory>();
  EXPECT_EQ(*objects->Create<Label>("Title", parent).text, "common");
  EXPECT_THROW(objects->Create("Unknown"), mornetta::KeyNotFoundException);
}

struct Prize {
  void Describe(mornetta::Fields& fields) { fields("coins", coins); }
  int coins = 0;
};

TEST(AssetsManagement, LoadsAssetsAndScenesOnALaterFrame) {
  const mornetta::TestFolders folders;
  folders.WriteAsset("config/prizes/gold.json", R"({"coins": 9})");
  folders.WriteAsset("config/prizes/list.json", "[1]");
  TestEngine engine(folders.Complete());

  const auto loading =
      AssetProvider::LoadAddressableAssetAsync(mornetta::AssetReferenceT<Prize>{{"config/prizes/gold.json"}});
  EXPECT_FALSE(loading.IsCompleted());
  EXPECT_EQ(engine.Await(loading).coins, 9);
  EXPECT_THROW(engine.Await(AssetProvider::LoadAddressableAssetAsync<Prize>("none")), mornetta::KeyNotFoundException);
  EXPECT_EQ(engine.Await(AssetProvider::LoadResourceAsset<Prize>("prizes/gold")).value().coins, 9);
  // A file that holds an array cannot become a Prize and gives an empty result, as a missing file
  // does. An unknown addressable key throws instead.
  EXPECT_FALSE(engine.Await(AssetProvider::LoadResourceAsset<Prize>("prizes/list")));
  EXPECT_FALSE(engine.Await(AssetProvider::LoadResourceAsset<Prize>("prizes/none")));
  EXPECT_EQ(AssetProvider::LoadResourceAssets<Prize>("prizes").size(), 1);

  mornetta::Templates().Add({"Early", [](Node&) {}});
  // The first call to IsAddressable fixes the set of known names, so "Early" has to be added
  // before it and "Late" after it. Loading a scene does not depend on that set.
  EXPECT_TRUE(AssetProvider::IsAddressable("config/prizes/gold.json"));
  mornetta::Templates().Add({"Late", [](Node&) {}});
  EXPECT_TRUE(AssetProvider::IsAddressable("Early"));
  EXPECT_FALSE(AssetProvider::IsAddressable("Late"));

  const auto early = engine.Await(SceneLoader::LoadScene("Early"));
  EXPECT_TRUE(engine.Await(SceneLoader::LoadScene("Late"))->IsActiveInHierarchy());
  EXPECT_FALSE(early);
}

bool IsOnlineBlocking(const std::string& address) {
  std::optional<bool> answer;
  CheckConnection([&](bool online) { answer = online; }, address);
  // Throws if the callback has not run by now, so this also checks that CheckConnection answers
  // before it returns.
  return answer.value();
}

TEST(ConnectionCheck, LooksForTheMarker) {
  mornetta::TestBackend server;
  TestEngine engine;
  // Pads with blanks so that the marker ends exactly at the given length. The length must not be
  // below the marker's own, or the unsigned subtraction would wrap around.
  const auto endingAt = [](std::size_t end) { return std::string(end - kMarker.size(), ' ').append(kMarker); };
  const struct {
    int status;
    std::string body;
    bool blocking;
    bool awaited;
  } cases[] = {{200, endingAt(80), true, true},
               {200, endingAt(81), false, true},
               {299, endingAt(80), false, true},
               {500, endingAt(80), false, false},
               {200, "Please log in", false, false}};

  const auto page = server.Url("page");
  // The blocking check finds a marker that ends at character 80 but not one that ends at 81, while
  // the awaited one finds both. A status of 299 still counts as success, and 500 fails even with
  // the marker present.
  for (const auto& [status, body, blocking, awaited] : cases) {
    SCOPED_TRACE(std::to_string(status) + body);
    server.SetAnswer("page", {status, body});
    EXPECT_EQ(IsOnlineBlocking(page), blocking);
    EXPECT_EQ(engine.Await(CheckConnectionAsync(page)), awaited);
  }
  EXPECT_EQ(server.Requests("page").size(), 2 * std::size(cases));

  server.Stop();
  EXPECT_FALSE(IsOnlineBlocking(page));
  EXPECT_FALSE(engine.Await(CheckConnectionAsync(page)));
  EXPECT_FALSE(IsOnlineBlocking("no address"));
}

TEST(ConnectionCheck, GivesUpOnASlowServer) {
  mornetta::TestBackend server;
  TestEngine engine;
  server.SetAnswer("page", {200, std::string(kMarker)});
  server.Hold("page");
  // The held answer would count as online, so false can only come from giving up on the wait.
  EXPECT_FALSE(IsOnlineBlocking(server.Url("page")));
  EXPECT_FALSE(engine.Await(CheckConnectionAsync(server.Url("page"))));
}

}  // namespace
}  // namespace com::vantorel::common_utils
