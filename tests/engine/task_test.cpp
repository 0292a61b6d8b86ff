/*
 * Drives coroutine tasks, timers, cancellation and events by hand, without an engine. Run() steps
 * a FrameLoop through its three phases, and waits on time or frames are resumed there, while a
 * CompletionSource resumes its waiters directly. Routines leave their trace in notes, and console
 * lines arrive in errors, so a test compares the order of the one and the silence or content of
 * the other.
 */
#include "engine/tasks/task.hpp"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/console.hpp"
#include "engine/tasks/frame_loop.hpp"

namespace mornetta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TaskTest : public testing::Test {
 protected:
  void Run(int frames, Seconds step = 1s / 60.0) {
    for (int frame = 0; frame < frames; ++frame) {
      loop.BeginFrame(step);
      loop.ResumeWaits();
      loop.EndFrame();
    }
  }

  // Both parameters are taken by value because they must outlive the caller's temporaries while
  // the routine is suspended. A cancellation is noted and thrown on, so the returned task ends
  // cancelled as well.
  Task<> NoteAfter(Task<> wait, std::string note) {
    try {
      co_await wait;
      notes.push_back(note);
    } catch (const OperationCanceled&) {
      notes.push_back(note + " unwound");
      throw;
    }
  }

  static Task<int> FailAfter(Task<> wait) {
    co_await wait;
    throw Exception("broken");
  }

  std::vector<std::string> notes;
  std::vector<std::string> errors;
  // Declared after errors, which it fills, and before loop. Members are destroyed in reverse, so
  // lines written while the loop goes down still find a listener.
  Subscription listening =
      Console::Written().Subscribe([this](LogLevel, std::string_view line) { errors.emplace_back(line); });
  FrameLoop loop;
};

TEST_F(TaskTest, ACompletionResumesItsWaitersAtOnceAndInOrder) {
  const CompletionSource<int> source;
  NoteAfter(CompletedTask(), "at once").Forget();
  NoteAfter(source.GetTask(), "first").Forget();
  NoteAfter(source.GetTask(), "second").Forget();
  EXPECT_TRUE(source.TrySetResult(7));
  EXPECT_FALSE(source.TrySetResult(8));
  EXPECT_THAT(notes, ElementsAre("at once", "first", "second"));
  EXPECT_EQ(source.GetTask().Result(), 7);
}

TEST_F(TaskTest, DelaysFollowTheirOwnClocks) {
  loop.SetTimeScale(0.5F);
  // At half speed 1s of scaled time takes 120 frames of 1/60s, while the realtime delay is over
  // after 60.
  const auto scaled = Delay(1s);
  const auto real = DelayRealtime(1s);
  Run(59);
  EXPECT_FALSE(real.IsCompleted());
  Run(1);
  EXPECT_TRUE(real.IsCompleted());
  EXPECT_FALSE(scaled.IsCompleted());
  Run(60);
  EXPECT_TRUE(scaled.IsCompleted());
}

TEST_F(TaskTest, AStallIsOneShortFrame) {
  const auto delay = Delay(1s);
  // An hour passed as an ordinary step is cut to less than the second that the delay needs.
  Run(1, 1h);
  EXPECT_FALSE(delay.IsCompleted());
}

TEST_F(TaskTest, AStillLoopMaySleepUntilTheNextTimerAndThatRestCountsWhole) {
  const auto near = [](std::optional<Seconds> due, Seconds expected) {
    return due && std::abs((*due - expected).count()) < 1e-3;
  };
  Run(1);
  EXPECT_EQ(loop.TimeToNextDue(), std::nullopt);
  bool ready = false;
  const auto condition = WaitUntil([&] { return ready; });
  EXPECT_EQ(loop.TimeToNextDue(), std::nullopt) << "a condition alone waits for another frame";
  const auto asked = WaitUntil([&] { return ready; }, 20s);
  loop.SetTimeScale(0.5F);
  const auto scaled = Delay(5s);
  const auto real = DelayRealtime(30s);
  // The nearest of three times: 5s at half speed is 10s, against 20s for the timed condition and
  // 30s for the realtime delay.
  EXPECT_TRUE(near(loop.TimeToNextDue(), 10s));

  Run(1);
  loop.WakeWithin(3s);
  EXPECT_TRUE(near(loop.TimeToNextDue(), 3s));
  Run(1);
  EXPECT_TRUE(near(loop.TimeToNextDue(), 10s - 2s / 60.0)) << "a wish to wake lasts one frame";

  // The second argument is time slept through, which is not cut like a stall. At half speed its
  // 10s give the 5s that the scaled delay needs.
  loop.BeginFrame(Seconds::zero(), 10s);
  loop.ResumeWaits();
  loop.EndFrame();
  EXPECT_TRUE(scaled.IsCompleted());
  EXPECT_EQ(loop.TimeToNextDue(), Seconds::zero()) << "what was resumed may have more to do at once";
  Run(1);
  // Of the 20s, the rest took 10s and three frames took 3/60s. The time scale does not stretch
  // this interval.
  EXPECT_TRUE(near(loop.TimeToNextDue(), 10s - 3s / 60.0)) << "the condition that is asked by a time";

  const auto next = NextFrame();
  EXPECT_EQ(loop.TimeToNextDue(), Seconds::zero());
  ready = true;
  Run(1);
  EXPECT_TRUE(next.IsCompleted() && condition.IsCompleted() && asked.IsCompleted());
  EXPECT_FALSE(real.IsCompleted());
}

TEST_F(TaskTest, OnlyAFailureThatNobodyAwaitsIsLogged) {
  {
    // The scope ends the watched task before errors is checked, so a report made on its
    // destruction would be seen too.
    const auto watched = WhenAll({FailAfter(NextFrame())});
    Run(1);
    EXPECT_THROW(watched.Result(), Exception);
  }
  EXPECT_THAT(errors, IsEmpty());

  FailAfter(NextFrame()).Forget();
  Run(1);
  EXPECT_THAT(errors, ElementsAre("broken"));
}

TEST_F(TaskTest, EveryKindOfLossEndsAWaitWithASilentCancellation) {
  const CancellationTokenSource outer;
  // The linked source is a temporary, yet cancelling outer afterwards still ends the wait.
  NoteAfter(Delay(1s, CancellationTokenSource::Linked({outer.Token(), {}}).Token()), "linked").Forget();
  outer.Cancel();
  // The token is cancelled already, and that wins over a condition that holds.
  NoteAfter(WaitUntil([] { return true; }, outer.Token()), "late").Forget();
  {
    const CompletionSource<> dropped;
    NoteAfter(dropped.GetTask(), "dropped").Forget();
  }
  const CompletionSource<> never;
  NoteAfter(never.GetTask(), "shut down").Forget();
  UnwindAllRoutines();

  EXPECT_THAT(notes, ElementsAre("linked unwound", "late unwound", "dropped unwound", "shut down unwound"));
  EXPECT_THAT(errors, IsEmpty());
  EXPECT_EQ(LiveRoutineCount(), 0);
}

TEST_F(TaskTest, WhenAllFailsEarlyAndWhenAnyLeavesTheOthersRunning) {
  const auto slow = NoteAfter(Delay(1s), "slow");
  const auto all = WhenAll({slow, FailAfter(NextFrame())});
  // The result is the index of the task that finished first, here NextFrame() at 1. The routine
  // behind slow is shared by both calls and still notes once.
  const auto any = WhenAny({slow, NextFrame()});
  Run(1);
  EXPECT_THROW(all.Result(), Exception);
  EXPECT_EQ(any.Result(), 1);
  Run(60);
  EXPECT_THAT(notes, ElementsAre("slow"));
}

TEST_F(TaskTest, AMemberRoutineKeepsItsObjectUntilItEnds) {
  struct State : Object {
    std::string name = "a name too long to be stored inline";
    Task<std::string> NameLater() {
      co_await NextFrame();
      co_return name;
    }
  };
  auto state = std::make_shared<State>();
  const Ref<State> reference = *state;
  const auto name = state->NameLater();
  // The running routine now holds the object alone. Once it has returned a copy of the name, the
  // object is gone and the reference reports it missing.
  state.reset();
  EXPECT_TRUE(reference);
  Run(1);
  EXPECT_EQ(name.Result(), "a name too long to be stored inline");
  EXPECT_THROW(reference->name.clear(), MissingReferenceException);
}

TEST_F(TaskTest, AnEventSurvivesWhateverItsHandlersDo) {
  auto event = std::make_unique<Event<int>>();
  Subscription victim;
  Subscription latecomer;
  const auto meddler = event->Subscribe([&](int depth) {
    notes.push_back("meddler " + std::to_string(depth));
    victim.Reset();
    if (depth == 0) latecomer = event->Subscribe([&] { notes.emplace_back("latecomer"); });
    if (depth == 0) event->Raise(1);
    event.reset();
    throw Exception("broken");
  });
  victim = event->Subscribe([&] { notes.emplace_back("victim"); });
  const auto last = event->Subscribe([&] { notes.emplace_back("last"); });
  // The inner raise calls meddler, last and latecomer, and goes on although meddler destroys the
  // event. The outer one then calls last but not latecomer, which was subscribed after it began.
  // The victim is reset before its turn, and both exceptions are logged without stopping the other
  // handlers.
  event->Raise(0);
  EXPECT_THAT(notes, ElementsAre("meddler 0", "meddler 1", "last", "latecomer", "last"));
  EXPECT_THAT(errors, ElementsAre("broken", "broken"));
}

}  // namespace
}  // namespace mornetta
