/*
 * Checks what the test engine gives other tests: a simulated clock tied to the frames, logged
 * errors held for inspection, and assets that a test can patch.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset_store.hpp"
#include "engine/core/console.hpp"
#include "support/test_engine.hpp"

namespace mornetta {
namespace {

TEST(HeadlessEngine, TheClockKeepsStepWithTheFrames) {
  TestEngine engine;
  engine.Run(100s);
  engine.Run(0.1);
  // At 60 frames a second, 100 s makes 6000 frames and 0.1 s six more.
  EXPECT_EQ(engine.Stats().frames, 6006);
  EXPECT_EQ(Clock().Now() - SimulatedClock::kDefaultStart, 100'100ms);
}

TEST(HeadlessEngine, CollectsErrorsAndPrefersTheTestsAssets) {
  const TestFolders folders;
  folders.PatchAsset("strings/en.json", R"({"added": "Added"})");
  TestEngine engine(folders.Complete());
  EXPECT_THAT(Assets().Text("strings/en.json"), testing::HasSubstr("Added"));

  Console::LogWarning("harmless");
  Console::LogError("broken");
  EXPECT_THAT(engine.TakeErrors(), testing::ElementsAre("broken"));
  // TakeErrors has also emptied the list.
  EXPECT_THAT(engine.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace mornetta
