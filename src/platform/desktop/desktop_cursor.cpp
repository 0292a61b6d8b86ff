/*
 * Shows or hides the mouse cursor through SDL.
 */
#include "platform/desktop/desktop_cursor.hpp"

#include <SDL.h>

namespace mornetta {

void DesktopCursor::SetVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

}  // namespace mornetta
