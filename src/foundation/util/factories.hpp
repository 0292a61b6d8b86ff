#pragma once

#include "engine/scene/factories.hpp"  // IWYU pragma: export
