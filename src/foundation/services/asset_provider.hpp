#pragma once

#include "engine/assets/asset_provider.hpp"  // IWYU pragma: export
