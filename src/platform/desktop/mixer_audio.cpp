#include "platform/desktop/mixer_audio.hpp"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "engine/core/console.hpp"
#include "platform/sdl/wave_length.hpp"

namespace mornetta {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;

int ToMixer(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME)); }

}  // namespace

MixerAudio::~MixerAudio() {
  _clips.clear();
  if (_state == State::Open) Mix_CloseAudio();
  if (_state != State::Untried) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::Open() {
  if (_state == State::Resting) {
    _state = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0 ? State::Open : State::Silent;
    if (_state == State::Silent) Console::LogWarning(fmt::format("The sound device is gone: {}", SDL_GetError()));
    if (_state == State::Open) Mix_AllocateChannels(kChannels), SetMasterVolume(_masterVolume);
    return _state == State::Open;
  }
  if (_state != State::Untried) return _state == State::Open;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
    Console::LogWarning(fmt::format("No sound device, so the game is silent: {}", SDL_GetError()));
    _state = State::Silent;
    return false;
  }
  _state = State::Open;
  Mix_AllocateChannels(kChannels);
  SetMasterVolume(_masterVolume);
  return true;
}

void MixerAudio::OpenOnce() {
  if (_state == State::Untried) Open();
}

bool MixerAudio::Rest() {
  if (_state != State::Open) return true;
  if (Mix_Playing(-1) > 0) return false;
  Mix_CloseAudio();
  _state = State::Resting;
  return true;
}

void MixerAudio::Play(const std::filesystem::path& clip, int source, float volume, bool loop) {
  auto* const chunk = Open() ? Load(clip) : nullptr;
  if (!chunk) return;
  int channel = Mix_GroupAvailable(-1);
  if (channel < 0) channel = Mix_GroupOldest(-1);
  if (channel < 0) return;
  _sources.at(channel) = source;
  Mix_Volume(channel, ToMixer(volume));
  Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void MixerAudio::Stop(int source) {
  if (_state != State::Open) return;
  for (int channel = 0; channel < kChannels; ++channel) {
    if (_sources[channel] == source) Mix_HaltChannel(channel);
  }
}

void MixerAudio::SetMasterVolume(float volume) {
  _masterVolume = volume;
  if (_state == State::Open) Mix_MasterVolume(ToMixer(volume));
}

Seconds MixerAudio::Length(const std::filesystem::path& clip) { return WaveLength(clip); }

Mix_Chunk* MixerAudio::Load(const std::filesystem::path& clip) {
  const auto [entry, isNew] = _clips.try_emplace(clip);
  if (isNew) {
    entry->second.reset(Mix_LoadWAV(clip.c_str()), Mix_FreeChunk);
    if (!entry->second) Console::LogError(fmt::format("Cannot read the sound '{}': {}", clip.string(), SDL_GetError()));
  }
  return entry->second.get();
}

}  // namespace mornetta
