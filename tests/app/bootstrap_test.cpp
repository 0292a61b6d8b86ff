/*
 * Runs groups of scripted steps through set stretches of engine time and checks which steps start
 * again after a failure. A group object is run twice in the retry tests, so what it remembers
 * between runs is what they are about. A further test checks that an old progress record is
 * refused unless it holds a usable level index.
 */
#include <array>
#include <optional>

#include <gmock/gmock.h>

#include "app/bootstrap/bootstrap_command.hpp"
#include "app/bootstrap/user_progress_utils.hpp"
#include "engine/storage/preference_store.hpp"
#include "support/scripted_step.hpp"
#include "support/test_engine.hpp"

namespace mornetta {
namespace {

TEST(ParallelSteps, FailAtOnceAndRepeatOnlyWhatFailed) {
  TestEngine engine;
  const auto quick = ScriptedStep::Taking(0.5s);
  const auto flaky = ScriptedStep::Taking(1s, 1);
  const auto slow = ScriptedStep::Taking(4s);
  // With a 1 in its second argument, flaky fails on its first run and succeeds on its second. It
  // fails at 1 s, so by 1.5 s the group has failed while slow still has 2.5 s to go.
  ParallelProcessorState group({{quick, flaky, slow}});

  const auto first = group.Run({});
  EXPECT_EQ(slow->started, 1);
  engine.Run(1.5s);
  EXPECT_THROW(first.Result(), IoException);

  // The second run starts at 1.5 s and joins slow in its first run instead of starting it again.
  // Flaky is done by 2.5 s, but slow ends at 4 s, so the group is still waiting at 3.5 s and done
  // at 4.5 s.
  const auto second = group.Run({});
  engine.Run(2s);
  EXPECT_FALSE(second.IsCompleted());
  engine.Run(1s);
  EXPECT_EQ(second.Status(), TaskStatus::Succeeded);
  EXPECT_THAT((std::array{quick->started, flaky->started, slow->started}), testing::ElementsAre(1, 2, 1));
}

TEST(BackgroundSteps, ResumeAtTheStepThatFailedInTime) {
  TestEngine engine;
  BackgroundLoadingProvider provider;
  const auto first = ScriptedStep::Taking(1s);
  const auto flaky = ScriptedStep::Taking(1s, 1);
  BackgroundProcessorState group(provider, {{first, flaky}});

  const auto failed = group.Run({});
  engine.Run(3s);
  EXPECT_THROW(failed.Result(), IoException);
  const auto retried = group.Run({});
  engine.Run(10s);
  EXPECT_EQ(retried.Status(), TaskStatus::Succeeded);
  EXPECT_EQ(first->started, 1);
  EXPECT_FALSE(provider.IsBackgroundLoading());
}

TEST(BackgroundSteps, GoOnPastTheTimeLimitWhereAFailureIsNoLongerAnError) {
  TestEngine engine;
  BackgroundLoadingProvider provider;
  int switches = 0;
  const auto subscription = provider.StateSwitchedToBackground.Subscribe([&] { ++switches; });
  const auto late = ScriptedStep::Taking(1s, 1);
  const auto never = ScriptedStep::Taking(1s);
  // The steps run in turn. The group reports success at about 5 s, while the first step is still
  // busy until 7 s. Late then fails at 8 s, which stops the chain before never and logs no error.
  BackgroundProcessorState group(provider, {{ScriptedStep::Taking(7s), late, never}});

  const auto run = group.Run({});
  engine.Run(4.9s);
  EXPECT_FALSE(run.IsCompleted());
  engine.Run(0.2s);
  EXPECT_EQ(run.Status(), TaskStatus::Succeeded);
  EXPECT_EQ(late->started, 0);
  engine.Run(10s);
  EXPECT_THAT((std::array{switches, late->started, never->started}), testing::ElementsAre(1, 1, 0));
  EXPECT_THAT(engine.Errors(), testing::IsEmpty());
}

TEST(OldProgress, IsTakenOnlyFromAWholeLevelIndex) {
  TestEngine engine;
  // Broken JSON, a list, a missing field, a text, a fraction, a negative number and one too large
  // for an int are refused alike, and the stored record stays where it was.
  for (const char* record : {"{", "[12]", "{}", R"({"current_level_index": "12"})", R"({"current_level_index": 1.5})",
                             R"({"current_level_index": -1})", R"({"current_level_index": 99999999999})"}) {
    Prefs().SetString("user", record);
    EXPECT_EQ(UserProgressUtils::TryGetOldProgressCurrentLevelIndex(), std::nullopt) << record;
    EXPECT_TRUE(Prefs().HasKey("user")) << record;
  }
}

}  // namespace
}  // namespace mornetta
