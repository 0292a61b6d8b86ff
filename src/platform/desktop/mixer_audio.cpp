#include "platform/desktop/mixer_audio.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include "engine/core/console.hpp"
#include "platform/sdl/wave_length.hpp"

namespace mornetta {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;

int ToMixer(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME)); }

// SDL_mixer brings a dozen decoders with it, which take memory and time to load, so it is loaded with the first sound
// rather than before the first frame.
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

// The library's functions that are called.
struct Mixer {
  decltype(&Mix_OpenAudio) openAudio;
  decltype(&Mix_CloseAudio) closeAudio;
  decltype(&Mix_AllocateChannels) allocateChannels;
  decltype(&Mix_Playing) playing;
  decltype(&Mix_GroupAvailable) groupAvailable;
  decltype(&Mix_GroupOldest) groupOldest;
  decltype(&Mix_Volume) volume;
  decltype(&Mix_PlayChannel) playChannel;
  decltype(&Mix_HaltChannel) haltChannel;
  decltype(&Mix_MasterVolume) masterVolume;
  decltype(&Mix_LoadWAV) loadWav;
  decltype(&Mix_FreeChunk) freeChunk;
};

// Loaded by the first call; null, with a warning, where the library or one of its functions is missing.
const Mixer* Library() {
  static const std::optional<Mixer> mixer = []() -> std::optional<Mixer> {
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      Console::LogWarning(fmt::format("The sound library could not be loaded, so the game is silent: {}", dlerror()));
      return std::nullopt;
    }
    bool complete = true;
    const auto find = [&]<class Function>(Function*& function, const char* name) {
      function = reinterpret_cast<Function*>(dlsym(library, name));
      if (!function) Console::LogWarning(fmt::format("The sound library has no '{}', so the game is silent.", name));
      complete = complete && function;
    };
    Mixer found{};
    find(found.openAudio, "Mix_OpenAudio");
    find(found.closeAudio, "Mix_CloseAudio");
    find(found.allocateChannels, "Mix_AllocateChannels");
    find(found.playing, "Mix_Playing");
    find(found.groupAvailable, "Mix_GroupAvailable");
    find(found.groupOldest, "Mix_GroupOldest");
    find(found.volume, "Mix_Volume");
    find(found.playChannel, "Mix_PlayChannel");
    find(found.haltChannel, "Mix_HaltChannel");
    find(found.masterVolume, "Mix_MasterVolume");
    find(found.loadWav, "Mix_LoadWAV");
    find(found.freeChunk, "Mix_FreeChunk");
    if (!complete) return std::nullopt;
    return found;
  }();
  return mixer ? &*mixer : nullptr;
}

// Only called once the device is open, and so the library loaded.
const Mixer& Mix() { return *Library(); }

}  // namespace

MixerAudio::~MixerAudio() {
  _clips.clear();
  if (_state == State::Open) Mix().closeAudio();
  if (_state != State::Untried) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::Open() {
  if (_state == State::Resting) {
    _state = Mix().openAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0 ? State::Open : State::Silent;
    if (_state == State::Silent) Console::LogWarning(fmt::format("The sound device is gone: {}", SDL_GetError()));
    if (_state == State::Open) Mix().allocateChannels(kChannels), SetMasterVolume(_masterVolume);
    return _state == State::Open;
  }
  if (_state != State::Untried) return _state == State::Open;
  if (!Library()) {
    _state = State::Silent;
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix().openAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
    Console::LogWarning(fmt::format("No sound device, so the game is silent: {}", SDL_GetError()));
    _state = State::Silent;
    return false;
  }
  _state = State::Open;
  Mix().allocateChannels(kChannels);
  SetMasterVolume(_masterVolume);
  return true;
}

void MixerAudio::OpenOnce() {
  if (_state == State::Untried) Open();
}

bool MixerAudio::Rest() {
  if (_state != State::Open) return true;
  if (Mix().playing(-1) > 0) return false;
  Mix().closeAudio();
  _state = State::Resting;
  return true;
}

void MixerAudio::Play(const std::filesystem::path& clip, int source, float volume, bool loop) {
  auto* const chunk = Open() ? Load(clip) : nullptr;
  if (!chunk) return;
  int channel = Mix().groupAvailable(-1);
  if (channel < 0) channel = Mix().groupOldest(-1);
  if (channel < 0) return;
  _sources.at(channel) = source;
  Mix().volume(channel, ToMixer(volume));
  Mix().playChannel(channel, chunk, loop ? -1 : 0);
}

void MixerAudio::Stop(int source) {
  if (_state != State::Open) return;
  for (int channel = 0; channel < kChannels; ++channel) {
    if (_sources[channel] == source) Mix().haltChannel(channel);
  }
}

void MixerAudio::SetMasterVolume(float volume) {
  _masterVolume = volume;
  if (_state == State::Open) Mix().masterVolume(ToMixer(volume));
}

Seconds MixerAudio::Length(const std::filesystem::path& clip) { return WaveLength(clip); }

Mix_Chunk* MixerAudio::Load(const std::filesystem::path& clip) {
  const auto [entry, isNew] = _clips.try_emplace(clip);
  if (isNew) {
    entry->second.reset(Mix().loadWav(clip.c_str()), Mix().freeChunk);
    if (!entry->second) Console::LogError(fmt::format("Cannot read the sound '{}': {}", clip.string(), SDL_GetError()));
  }
  return entry->second.get();
}

}  // namespace mornetta
