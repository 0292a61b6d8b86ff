#include "platform/sandbox/sandbox.hpp"

#include <functional>

#include <gmock/gmock.h>

#include "engine/container/container.hpp"
#include "engine/locale/text.hpp"
#include "engine/ports/notification_center.hpp"
#include "engine/ports/review_prompt.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "engine/ui/event_system.hpp"
#include "platform/sandbox/sandbox_analytics.hpp"
#include "platform/sandbox/sandbox_memory.hpp"
#include "platform/sandbox/sheets.hpp"
#include "platform/sandbox/system_look.hpp"
#include "support/test_engine.hpp"

namespace mornetta {
namespace {

using namespace testing;

class SandboxTest : public Test {
 protected:
  SandboxTest() { Launch(); }

  void Launch() { InstallSandbox(engine.emplace(folders.Complete()).GetContainer()); }
  template <class T>
  T& Get() {
    return engine->GetContainer().Resolve<T>();
  }
  Task<bool> Ask(const std::string& name) { return Get<Sheets>().Ask(Question::Localized(name, "icons/bell")); }

  TestFolders folders;
  std::optional<TestEngine> engine;
};

TEST_F(SandboxTest, SheetsTakeTurnsAndHoldTheGameStillEvenWithItsInputOff) {
  Input().SetEnabled(false);
  Frames().SetTimeScale(2);
  const auto first = Ask("consent");
  const auto second = Ask("review");
  const auto gameTimer = Delay(1s);
  engine->Run(5s);
  EXPECT_EQ(Get<Sheets>().ShownName(), "consent");
  EXPECT_TRUE(Application().IsPaused);
  engine->Send(LifecycleInput::FocusGained);
  EXPECT_FALSE(Application().IsFocused);

  engine->Tap(engine->Find("Accept"));
  EXPECT_TRUE(engine->Await(first));
  engine->RunFrames(2);
  EXPECT_EQ(Get<Sheets>().ShownName(), "review");
  EXPECT_FALSE(gameTimer.IsCompleted());
  engine->PressKey(Key::Escape);
  EXPECT_FALSE(Input().WasKeyPressed(Key::Escape));
  EXPECT_FALSE(engine->Await(second));

  EXPECT_TRUE(!Application().IsPaused && Application().IsFocused);
  EXPECT_EQ(Frames().TimeScale(), 2);
  EXPECT_EQ(Input().Modal(), nullptr);
  EXPECT_THAT(engine->Errors(), IsEmpty());
}

TEST_F(SandboxTest, AdvertsCountOnlyTheTimeThatTheyAreInView) {
  const auto interstitial = Get<Sheets>().Show(SystemLook::NewInterstitialSheet(""));
  engine->Run(1.8s);
  engine->PressKey(Key::Escape);
  engine->Run(0.3s);
  ASSERT_FALSE(interstitial.IsCompleted());
  engine->Tap(engine->Find("Close"));
  EXPECT_TRUE(interstitial.IsCompleted());

  for (const bool inView : {false, true}) {
    const auto video = Get<Sheets>().Show(SystemLook::NewVideoSheet(""));
    if (!inView) engine->Send(LifecycleInput::Paused);
    engine->Run(6s);
    engine->Send(LifecycleInput::Resumed);
    engine->PressKey(Key::Escape);
    EXPECT_EQ(engine->Await(video), inView);
  }
}

TEST_F(SandboxTest, ASheetAsksForFramesOnlyWhileItMovesOrAnAnswerIsDue) {
  const std::pair<const char*, std::function<Task<bool>()>> sheets[] = {
      {"consent", [&] { return Ask("consent"); }},
      {"interstitial", [&] { return Get<Sheets>().Show(SystemLook::NewInterstitialSheet("")); }},
      {"rewarded", [&] { return Get<Sheets>().Show(SystemLook::NewVideoSheet("")); }},
  };
  for (const auto& [name, show] : sheets) {
    const auto answer = show();
    engine->Run(1s);
    ASSERT_EQ(Get<Sheets>().ShownName(), name);
    EXPECT_EQ(engine->TimeToNextFrame(), name == std::string("consent") ? std::nullopt : std::optional(0s))
        << name << ": an advert's bar fills until it is over";
    engine->Run(5s);
    EXPECT_EQ(engine->TimeToNextFrame(), std::nullopt) << name;
    engine->PressKey(Key::Escape);
    engine->Await(answer);
  }

  // One who answers at once, after the time it takes to react.
  Get<Sheets>().SetMode(SheetMode::Accept);
  const auto answer = Ask("review");
  engine->RunFrames(2);
  const auto due = engine->TimeToNextFrame();
  ASSERT_TRUE(due);
  EXPECT_GT(*due, 50ms);
  EXPECT_TRUE(engine->Await(answer));
}

TEST_F(SandboxTest, ASheetThatFailsLetsTheGameGoOnButOneLeftOpenAtQuittingDoesNot) {
  EXPECT_THROW(engine->Await(Get<Sheets>().Ask({.picture = "no/such/picture"})), KeyNotFoundException);
  EXPECT_FALSE(Application().IsPaused);

  Ask("review").Forget();
  engine->RunFrames(2);
  ASSERT_EQ(Get<Sheets>().ShownName(), "review");
  engine->Shutdown();
  EXPECT_TRUE(Application().IsPaused);
}

TEST_F(SandboxTest, ThePermissionIsAskedOnceUnlessTheAnswerIsLost) {
  Get<Sheets>().SetMode(SheetMode::Decline);
  EXPECT_FALSE(engine->Await(Get<INotificationCenter>().RequestPermissionAsync()));
  Launch();
  EXPECT_FALSE(Get<INotificationCenter>().RequestPermissionAsync().Result());

  folders.WriteSaved(SandboxMemory::kFile, "[{");
  Launch();
  Get<Sheets>().SetMode(SheetMode::Accept);
  EXPECT_TRUE(engine->Await(Get<INotificationCenter>().RequestPermissionAsync()));
}

TEST_F(SandboxTest, AReviewRequestIsGoodForOnePrompt) {
  Get<Sheets>().SetMode(SheetMode::Decline);
  auto& prompt = Get<IReviewPrompt>();
  const auto info = engine->Await(prompt.RequestReviewFlow()).reviewInfo;
  EXPECT_EQ(engine->Await(prompt.LaunchReviewFlow(info)), std::nullopt);
  EXPECT_NE(engine->Await(prompt.LaunchReviewFlow(info)), std::nullopt);
}

TEST_F(SandboxTest, OfTheEventsRecordedTheNewestAreKeptUntilTaken) {
  auto& log = Get<SandboxEventLog>();
  log.StartRecording();
  for (std::size_t index = 0; index < SandboxEventLog::kMostRecorded + 5; ++index) {
    Get<IAppsFlyerSdk>().SendEvent(std::to_string(index), {});
  }
  const auto recorded = log.TakeRecorded();
  ASSERT_EQ(recorded.size(), SandboxEventLog::kMostRecorded);
  EXPECT_EQ(recorded.front().At("name").AsText(), "5");
  EXPECT_EQ(recorded.back().At("name").AsText(), std::to_string(SandboxEventLog::kMostRecorded + 4));
  EXPECT_THAT(log.TakeRecorded(), IsEmpty());
}

TEST_F(SandboxTest, TheEventFileKeepsItsSizeAndItsNewestWholeLines) {
  for (const auto* name : {"before", "after"}) {
    Launch();
    for (int index = 0; index < 200; ++index) Get<IAppsFlyerSdk>().SendEvent(name, {{"text", std::string(1000, 'x')}});
  }
  const auto file = folders.ReadSaved(SandboxEventLog::kFile);
  EXPECT_LE(file.size(), SandboxEventLog::kLargestFile);
  const auto lines = Split(file, '\n', EmptyPieces::Drop);
  EXPECT_EQ(Json::Parse(lines.front()).At("destination").AsText(), "appsflyer");
  EXPECT_EQ(Json::Parse(lines.back()).At("name").AsText(), "after");
}

}  // namespace
}  // namespace mornetta
