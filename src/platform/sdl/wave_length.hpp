#pragma once

#include <filesystem>

#include "engine/core/time.hpp"

namespace mornetta {

// How long a WAV file plays. It needs no sound device, so the game keeps its timing without one.
Seconds WaveLength(const std::filesystem::path& file);

}  // namespace mornetta
