#pragma once

#include "engine/core/collection_extensions.hpp"  // IWYU pragma: export
