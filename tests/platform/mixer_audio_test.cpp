#include "platform/desktop/mixer_audio.hpp"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include <gmock/gmock.h>

#include "platform/desktop/folders.hpp"

namespace mornetta {
namespace {

class MixerAudioTest : public testing::Test {
 protected:
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

  // Runs the loop's calls until the condition holds, for at most `longest`. Gives whether it did.
  bool Within(Seconds longest, const std::function<bool()>& condition) {
    const auto end = MixerAudio::Clock::now() + std::chrono::ceil<MixerAudio::Clock::duration>(longest);
    while (MixerAudio::Clock::now() < end) {
      _audio.Update();
      if (condition()) return true;
      std::this_thread::sleep_for(2ms);
    }
    return false;
  }

  static constexpr Seconds kLinger = 0.3s;
  const std::filesystem::path _click = ShippedAssetsFolder() / "sounds/button_click.wav";
  const std::filesystem::path _win = ShippedAssetsFolder() / "sounds/level_win.wav";
  MixerAudio _audio{kLinger};
};

// SDL's sound system has threads that wake many times a second while it is up, even with nothing to play.
TEST_F(MixerAudioTest, HoldsTheSoundSystemOnlyWhileSoundsPlayAndForALingerAfter) {
  EXPECT_FALSE(MixerAudio::IsSoundSystemUp());
  _audio.Play(_win, 1, 1, false);
  ASSERT_TRUE(Within(2s, [&] { return _audio.Playing() == 1; })) << "the sound waits for the system to come up";
  const auto began = MixerAudio::Clock::now();
  // Played out whole, and the system kept for the next sound a while after.
  EXPECT_FALSE(Within(_audio.Length(_win) + kLinger * 0.8, [&] { return !MixerAudio::IsSoundSystemUp(); }));
  EXPECT_TRUE(Within(2s, [&] { return !MixerAudio::IsSoundSystemUp(); }));
  EXPECT_GT(MixerAudio::Clock::now() - began, _audio.Length(_win) + kLinger * 0.8);

  // And brought up again for the next.
  _audio.Play(_click, 1, 1, false);
  EXPECT_TRUE(Within(2s, [&] { return _audio.Playing() == 1; }));
  EXPECT_TRUE(Within(2s, [&] { return !MixerAudio::IsSoundSystemUp(); }));
}

TEST_F(MixerAudioTest, ASoundThatComesAsTheSystemGoesDownPlaysOnceItIsUpAgain) {
  _audio.Play(_click, 1, 1, false);
  ASSERT_TRUE(Within(2s, [&] { return _audio.Playing() == 1; }));
  // The call that begins to shut it down.
  ASSERT_TRUE(Within(2s, [&] { return !_audio.Update(); }));
  _audio.Play(_click, 2, 1, false);
  _audio.Play(_click, 3, 1, false);
  _audio.Stop(3);
  EXPECT_TRUE(Within(2s, [&] { return _audio.Playing() == 1; }));
}

// A press warms it up for the click's sound, and keeps it for as long as a sound would.
TEST_F(MixerAudioTest, APressBringsItUpAheadOfTheSound) {
  _audio.Warm();
  EXPECT_TRUE(Within(2s, [] { return MixerAudio::IsSoundSystemUp(); }));
  EXPECT_TRUE(Within(2s, [&] { return !MixerAudio::IsSoundSystemUp(); }));
}

}  // namespace
}  // namespace mornetta
