#pragma once

#include "engine/scene/geometry_extensions.hpp"  // IWYU pragma: export
