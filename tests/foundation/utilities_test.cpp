/*
 * Drives sessions, application events, timers, the back key, object creation and smaller helpers
 * inside a simulated engine. Tests that depend on time or input send lifecycle changes, press keys
 * or run frames, then read counters kept by listeners. Services come from the engine's container,
 * which gets its bindings before Initialize and hands out services after it. Pools, reactive
 * properties and colours are tested without an engine.
 */
#include <gmock/gmock.h>

#include "engine/scene/factories.hpp"
#include "engine/storage/preference_store.hpp"
#include "engine/ui/image.hpp"
#include "foundation/util/back_button_handler.hpp"
#include "foundation/util/build_info.hpp"
#include "foundation/util/color_extensions.hpp"
#include "foundation/util/date_time_provider.hpp"
#include "foundation/util/disposables.hpp"
#include "foundation/util/module_installers.hpp"
#include "foundation/util/pools.hpp"
#include "foundation/util/reactive_property.hpp"
#include "foundation/util/scene_extensions.hpp"
#include "foundation/util/session_service.hpp"
#include "foundation/util/timers.hpp"
#include "support/console_lines.hpp"
#include "support/test_engine.hpp"

namespace mornetta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Both installers must run before the container is initialized, and the tracker is initialized
// last, once it can be resolved. The returned container belongs to the engine and must not be used
// after it.
Container& InstallSessions(Engine& engine) {
  auto& container = engine.GetContainer();
  ApplicationEventSystemInstaller::InstallBindings(container);
  SessionTrackerInstaller::InstallBindings(container);
  container.Initialize();
  container.Resolve<ISessionsTracker>().Initialize();
  return container;
}

TEST(SessionService, CountsLaunchesAndEachForegroundPeriodOnce) {
  // Declared outside the inner scope so that the stored counts outlive the first engine and the
  // second one finds them.
  TestFolders folders;
  {
    TestEngine engine(folders.Complete());
    auto& focus = InstallSessions(engine).Resolve<IFocusSessionTracker>();
    const auto start = focus.FocusSessionStartTime();
    using enum LifecycleInput;
    // Losing focus and pausing are one absence, and resuming and regaining focus are one return.
    // The launch is period 1 and the return period 2; counting each signal by itself would give
    // more.
    for (const auto change : {FocusLost, Paused, Resumed, FocusGained}) engine.Send(change);
    EXPECT_EQ(focus.FocusSessionsNumber(), 2);
    EXPECT_GT(focus.FocusSessionStartTime(), start);
    EXPECT_EQ(Prefs().GetInt("SessionCountKey"), 1);
    // A pause without a return opens no new period, so the next launch makes it 3.
    engine.Send(Paused);
  }
  TestEngine engine(folders.Complete());
  auto& container = InstallSessions(engine);
  EXPECT_EQ(container.Resolve<ISessionsTracker>().SessionNumber(), 2);
  EXPECT_EQ(container.Resolve<IFocusSessionTracker>().FocusSessionsNumber(), 3);
}

TEST(ApplicationEventsInvoker, WaitsForEachTierAndStopsAtAFailure) {
  struct Listener : IApplicationEventsListener {
    Task<> OnPause(bool, CancellationToken) override {
      ++calls;
      return answer;
    }
    int calls = 0;
    Task<> answer = CompletedTask();
  };
  Listener high;
  Listener low;
  TestEngine engine;
  auto& relay = InstallSessions(engine).Resolve<IApplicationEventsListenerCollector>();
  relay.AddListener(low, ListenerPriorityLevel::Low);
  // Registering twice is kept as two registrations. The single RemoveListener below takes one
  // away, which leaves the one call expected at the end.
  relay.AddListener(low, ListenerPriorityLevel::Low);
  relay.AddListener(high, ListenerPriorityLevel::High);

  const CompletionSource<> failing;
  // The high tier's task is still pending when the event is sent, which holds the low tier back.
  // Failing it afterwards must end the round: the low tier is skipped and one error is logged.
  high.answer = failing.GetTask();
  engine.Send(LifecycleInput::Paused);
  failing.TrySetException(std::make_exception_ptr(Exception("broken")));
  EXPECT_EQ(low.calls, 0);
  EXPECT_EQ(engine.TakeErrors().size(), 1U);

  high.answer = CompletedTask();
  relay.RemoveListener(low);
  engine.Send(LifecycleInput::Resumed);
  EXPECT_EQ(low.calls, 1);
}

TEST(Timers, CountOnlyWhileRunningAndRoundUp) {
  TestEngine engine;
  const auto stopwatch = engine.GetContainer().Create<GameStopwatch>();
  const auto timer = engine.GetContainer().Create<GameTimer>();
  int completions = 0;
  timer->OnComplete([&] { ++completions; }).Start(3);
  // Stopping an idle stopwatch and starting a running one must both change nothing: 120 frames at
  // 60 per second then give 2 seconds, not 4.
  stopwatch->Stop();
  stopwatch->Start();
  stopwatch->Start();
  engine.RunFrames(120);
  EXPECT_EQ(stopwatch->ElapsedSeconds(), 2);
  EXPECT_EQ(timer->RemainingSeconds(), 1);

  stopwatch->Stop();
  // The stopwatch stands still at 2 while the timer uses up its last second and completes. Running
  // again takes the stopwatch just past 2, which is rounded up to 3.
  engine.Run(2s);
  stopwatch->Start();
  engine.RunFrames();
  EXPECT_EQ(stopwatch->ElapsedSeconds(), 3);
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(engine.Errors(), IsEmpty());
}

TEST(BackButtonHandler, SparesASuspendedOrDestroyedListener) {
  struct Listener : Component {
    void OnBack() { ++*presses; }
    // The counter lives outside the component, so it can still be read once the node is destroyed.
    int* presses = nullptr;
  };
  TestEngine engine;
  auto& container = engine.GetContainer();
  container.Bind<AndroidBackButtonHandler>().As<IBackButtonHandler>().Driven();
  container.Initialize();
  auto& handler = container.Resolve<IBackButtonHandler>();
  int presses = 0;
  auto& listener = engine.NewCanvas().Add<Listener>();
  listener.presses = &presses;
  handler.Track(&listener, &Listener::OnBack);

  {
    auto first = handler.Suspend();
    auto second = handler.Suspend();
    engine.PressKey(Key::Escape);
    first.Release();
    // A second release of the same hold must not count. If it did, it would cancel the other hold
    // and the next key press would get through.
    first.Release();
    engine.PressKey(Key::Escape);
    EXPECT_EQ(presses, 0);
    // Moving hands the hold over and leaves the source empty, so releasing second does nothing and
    // the handler stays suspended.
    BackKeySuspension taken(std::move(second));
    second.Release();
    EXPECT_TRUE(handler.IsSuspended());
    // The hold now belongs to first, whose destructor ends it when the block closes.
    first = std::move(taken);
  }
  EXPECT_FALSE(handler.IsSuspended());
  engine.PressKey(Key::Escape);
  engine.RunFrames();
  // The handler still tracks the listener here; the key press after this must find it gone and not
  // call it.
  listener.GetNode().Destroy();
  engine.PressKey(Key::Escape);
  EXPECT_EQ(presses, 1);
}

// Has no expectations: it passes when Release copes with a handler that was destroyed first.
TEST(BackButtonHandler, AHoldMayOutliveTheHandler) {
  auto handler = std::make_unique<AndroidBackButtonHandler>();
  auto hold = handler->Suspend();
  handler.reset();
  hold.Release();
}

TEST(GameObjectFactory, PlacesClonesAndNamesAnUnknownTemplate) {
  TestEngine engine;
  GameObjectFactory factory(engine.GetContainer());
  Templates().Add(Prototype<HitBox>("Box"));
  auto& parent = engine.NewCanvas().AddChild("Parent").SetLocalPosition({100, 0});

  auto& box = factory.Create<HitBox>("Box", Vec2(30, 40), 90.0F, parent).GetNode();
  EXPECT_EQ(box.Name(), "Box");
  // The given position is not relative to the parent, so the parent's offset is taken off: 30 -
  // 100 = -70, while y stays 40.
  EXPECT_EQ(box.LocalPosition(), Vec2(-70, 40));
  EXPECT_THROW(factory.Create("Crate", parent), KeyNotFoundException);
}

TEST(Utilities, ShippedSettingsLoad) {
  TestEngine engine;
  EXPECT_GT(BuildInfoProvider::LoadBuildInfo().value().BuildNumber(), 0);
  EXPECT_GT(FakeDateTimeProvider().Today().Year(), 2000);
}

TEST(Utilities, PoolsHandBackTheLastReturnedEmptied) {
  using Pool = DictionaryPool<std::string, int>;
  const auto dictionary = Pool::Get();
  (*dictionary)["a"] = 1;
  Pool::Return(dictionary);
  // The pool hands out the very object returned last, not an equal one, and it was cleared on the
  // way.
  EXPECT_EQ(Pool::Get(), dictionary);
  EXPECT_TRUE(dictionary->empty());
  EXPECT_THROW(ListPool<int>::Return(nullptr), ArgumentNullException);
}

TEST(Utilities, AnOldHandleClearsTheNewInstance) {
  InstanceContainer<int> container;
  auto first = container.Attach(std::make_shared<int>(1));
  container.Attach(std::make_shared<int>(2));
  // Dispose does not compare instances: the handle of the first attachment also clears the second.
  first.Dispose();
  EXPECT_EQ(container.Instance(), nullptr);
}

TEST(Utilities, AReactivePropertyTellsEachListenerOnce) {
  struct Listener {
    void OnValue(int value) { values.push_back(value); }
    std::vector<int> values;
  } listener;
  ConsoleLines warnings(LogLevel::Warning);
  ReactiveProperty<int> property(1);
  property.Subscribe<&Listener::OnValue>(&listener);
  // A listener is known by its object and method together, so the repeat only logs a warning.
  // Subscribing does not report the current value, and setting an equal value reports nothing,
  // which leaves 2 as the only value received.
  property.Subscribe<&Listener::OnValue>(&listener);
  property.Set(1);
  property.Set(2);
  property.Unsubscribe<&Listener::OnValue>(&listener);
  property.Unsubscribe<&Listener::OnValue>(&listener);
  property.Set(3);
  EXPECT_THAT(listener.values, ElementsAre(2));
  EXPECT_THAT(warnings.lines, ElementsAre("'OnValue' is already registered.", "'OnValue' is not registered."));
}

TEST(ColorExtensions, ParseShadeAndConvert) {
  using namespace ColorExtensions;
  Color color;
  FromHex(color, "#00FF0080");
  EXPECT_EQ(color, Color::Rgb(0x00FF00, 128.0F / 255));
  // A wrong number of digits and a wrong digit fail differently. Neither failure touches the
  // colour, whose hue is still read as green below.
  EXPECT_THROW(FromHex(color, "#FFF"), ArgumentException);
  EXPECT_THROW(FromHex(color, "00FF0G"), FormatException);

  EXPECT_EQ(Lighter(Color::Clear(), 1.5F), Color::White());
  EXPECT_EQ(Darker(ColorUtils::TransparentWhite, 0.5F), (Color{0.5F, 0.5F, 0.5F, 0.5F}));
  EXPECT_THROW(Randomize(color, false, false, false, false), ArgumentException);
  EXPECT_FLOAT_EQ(Hue(color), 1.0F / 3);
  // Magenta lies at 300 of 360 degrees. With red as the largest channel the plain formula gives
  // -1/6, which has to wrap round to 5/6.
  EXPECT_FLOAT_EQ(Hue({1, 0, 1}), 5.0F / 6);
  EXPECT_NEAR(GammaToLinear({0.5F}).r, 0.214F, 0.001F);
  EXPECT_NEAR(LinearToGamma({0.214F}).r, 0.5F, 0.001F);
}

TEST(SceneExtensions, MeasureAndPhotographNodes) {
  // Halves go to the even neighbour: 0.5 becomes 0, 1.5 and 2.5 both become 2, and -0.5 becomes 0.
  EXPECT_EQ(RectExtensions::ToRectInt({0.5F, 1.5F, 2.5F, -0.5F}), (RectInt{0, 2, 2, 0}));
  // Rectangles that do not meet give a negative size instead of an empty one: the left edge is
  // max(0, 5) = 5, the right edge min(2, 6) = 2, so the width is -3.
  EXPECT_EQ(RectIntExtensions::Intersection({0, 0, 2, 2}, {5, 5, 1, 1}), (RectInt{5, 5, -3, -3}));

  TestEngine engine;
  const auto& camera = CurrentScene().MainCamera();
  auto& node = engine.NewCanvas().AddChild("Mirrored");
  EXPECT_THROW(TransformExtensions::ToRectTransform(node), Exception);
  node.SetSize({400, 200}).SetScale({-1, 1}).Add<Image>(Color::Rgb(0xFF0000));
  engine.RunFrames();
  // The negative scale must not give a negative width. The canvas is shown at half size, so 400 by
  // 200 becomes 200 by 100 around the centre (270, 480).
  EXPECT_EQ(RectTransformExtensions::GetScreenRect(node, camera), (RectInt{170, 430, 200, 100}));

  const auto pixels = CameraExtensions::TakeSnapshot(camera, 54, 96)->pixels;
  // Row 48, column 27 is the middle of the picture, at four bytes a pixel with red first. Byte 0
  // belongs to a corner that the red image does not reach.
  EXPECT_EQ(pixels.rgba.at((48 * 54 + 27) * 4), 255);
  EXPECT_EQ(pixels.rgba.at(0), 0);
}

}  // namespace
}  // namespace mornetta
