#include "platform/desktop/mixer_audio.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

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
// How long a sound that plays on keeps the sound system up before it is looked at again.
constexpr Seconds kSoundCheck = 250ms;
// How long the game stays silent after the sound device could not be opened, before it tries again for a sound: with
// no sound card, finding none and shutting down again costs processor time at every sound (docs/performance.md).
constexpr Seconds kRetry = 60s;

int ToMixer(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME)); }

// SDL_mixer brings a dozen decoders with it, which take memory and time to load, so it is loaded with the first sound
// rather than before the first frame.
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

// The library's functions that are called.
struct Mixer {
  decltype(&Mix_OpenAudio) openAudio;
  decltype(&Mix_CloseAudio) closeAudio;
  decltype(&Mix_QuerySpec) querySpec;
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
    find(found.querySpec, "Mix_QuerySpec");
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

// Only called once the library is loaded.
const Mixer& Mix() { return *Library(); }

// Gives why there is no sound.
std::optional<std::string> BringUp() {
  std::optional<std::string> failure;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    failure = SDL_GetError();
  } else if (Mix().openAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
    failure = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return failure;
}

std::optional<std::string> ShutDown() {
  Mix().closeAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return std::nullopt;
}

// On a thread of its own, which wakes the sleeping loop once it is done, for what waits for it. SDL keeps its error
// text for each thread until told to let it go.
std::future<std::optional<std::string>> Apart(std::optional<std::string> (*work)()) {
  return std::async(std::launch::async, [work] {
    auto result = work();
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
    SDL_TLSCleanup();
    return result;
  });
}

}  // namespace

MixerAudio::MixerAudio(Seconds linger) : _linger(linger) {}

MixerAudio::~MixerAudio() {
  if (_change.valid()) Settle();
  _waiting.clear();
  _clips.clear();
  if (_state == State::Up) ShutDown();
}

bool MixerAudio::IsSoundSystemUp() { return SDL_WasInit(SDL_INIT_AUDIO) != 0; }

int MixerAudio::Playing() const { return _state == State::Up ? Mix().playing(-1) : 0; }

void MixerAudio::Prepare() { Library(); }

void MixerAudio::Warm() {
  const auto now = Clock::now();
  if (_state == State::Up) _quietFrom = std::max(_quietFrom, now);
  if (_state == State::Down || (_state == State::Silent && now >= _retryFrom)) Start();
}

std::optional<Seconds> MixerAudio::Update() {
  // The thread wakes the loop once it is done.
  if (_change.valid() && _change.wait_for(0s) != std::future_status::ready) return std::nullopt;
  if (_change.valid()) Settle();
  if (_state != State::Up) return std::nullopt;
  const auto now = Clock::now();
  if (now < _quietFrom + _linger) return _quietFrom + _linger - now;
  // A loop, or a sound that the mixer still plays out.
  if (Mix().playing(-1) > 0) return kSoundCheck;
  _state = State::Stopping;
  // ALSA's watch for new devices is waited for, up to a tenth of a second.
  _change = Apart(ShutDown);
  return std::nullopt;
}

void MixerAudio::Start() {
  if (!Library()) {
    _state = State::Silent;
    _retryFrom = Clock::time_point::max();
    _waiting.clear();
    return;
  }
  _state = State::Starting;
  _change = Apart(BringUp);
}

void MixerAudio::Settle() {
  const auto failure = _change.get();
  const auto now = Clock::now();
  if (_state == State::Stopping) {
    _state = State::Down;
    if (!_waiting.empty()) Start();
    return;
  }
  if (failure) {
    if (!std::exchange(_warned, true)) {
      Console::LogWarning(fmt::format("No sound device, so the game is silent: {}", *failure));
    }
    _state = State::Silent;
    _retryFrom = now + std::chrono::ceil<Clock::duration>(kRetry);
    _waiting.clear();
    return;
  }
  _state = State::Up;
  // The clips are kept in the device's format, which another device may not have.
  std::array<int, 3> format{};
  Uint16 sampleFormat = 0;
  Mix().querySpec(&format[0], &sampleFormat, &format[1]);
  format[2] = sampleFormat;
  if (std::exchange(_format, format) != format) _clips.clear();
  Mix().allocateChannels(kChannels);
  SetMasterVolume(_masterVolume);
  _quietFrom = std::max(_quietFrom, now);
  for (const auto& sound : std::exchange(_waiting, {})) PlayNow(sound);
}

void MixerAudio::Play(const std::filesystem::path& clip, int source, float volume, bool loop) {
  const Sound sound{clip, source, volume, loop};
  switch (_state) {
    case State::Up:
      PlayNow(sound);
      return;
    case State::Silent:
      if (Clock::now() < _retryFrom) return;
      [[fallthrough]];
    case State::Down:
      _waiting.push_back(sound);
      Start();
      return;
    case State::Starting:
    case State::Stopping:
      _waiting.push_back(sound);
      return;
  }
}

void MixerAudio::PlayNow(const Sound& sound) {
  auto* const chunk = Load(sound.clip);
  if (!chunk) return;
  int channel = Mix().groupAvailable(-1);
  if (channel < 0) channel = Mix().groupOldest(-1);
  if (channel < 0) return;
  _sources.at(channel) = sound.source;
  Mix().volume(channel, ToMixer(sound.volume));
  Mix().playChannel(channel, chunk, sound.loop ? -1 : 0);
  // The linger counts from its end.
  const auto& [frequency, channels, sampleFormat] = _format;
  const double bytesPerSecond = frequency * channels * SDL_AUDIO_BITSIZE(sampleFormat) / 8.0;
  const Seconds length(bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0);
  _quietFrom = std::max(_quietFrom, Clock::now() + std::chrono::ceil<Clock::duration>(length));
}

void MixerAudio::Stop(int source) {
  std::erase_if(_waiting, [&](const Sound& sound) { return sound.source == source; });
  if (_state != State::Up) return;
  for (int channel = 0; channel < kChannels; ++channel) {
    if (_sources[channel] == source) Mix().haltChannel(channel);
  }
}

void MixerAudio::SetMasterVolume(float volume) {
  _masterVolume = volume;
  if (_state == State::Up) Mix().masterVolume(ToMixer(volume));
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
