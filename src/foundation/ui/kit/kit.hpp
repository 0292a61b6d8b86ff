#pragma once

// The themed pieces that every screen's template is made from.

#include "foundation/ui/kit/boxes.hpp"         // IWYU pragma: export
#include "foundation/ui/kit/buttons.hpp"       // IWYU pragma: export
#include "foundation/ui/kit/indicators.hpp"    // IWYU pragma: export
#include "foundation/ui/kit/labels.hpp"        // IWYU pragma: export
#include "foundation/ui/kit/screen_frame.hpp"  // IWYU pragma: export
#include "foundation/ui/kit/theme.hpp"         // IWYU pragma: export
