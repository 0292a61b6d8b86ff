/*
 * Loads a whole WAV file for its byte count and format, then frees the samples.
 */
#include "platform/sdl/wave_length.hpp"

#include <SDL.h>

#include "platform/sdl/handles.hpp"

namespace mornetta {

Seconds WaveLength(const std::filesystem::path& file) {
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &samples, &bytes)) ThrowSdlError("read the sound", file);
  SDL_FreeWAV(samples);
  // 176400 bytes of 16-bit stereo at 44100 Hz last 1 second.
  return Seconds(8.0 * bytes / SDL_AUDIO_BITSIZE(format.format) / format.channels / format.freq);
}

}  // namespace mornetta
