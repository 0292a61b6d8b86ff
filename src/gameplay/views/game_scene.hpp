#pragma once

namespace mornetta {

class Container;

// Adds the "Game" scene to the templates, and binds `Board` and `Dock`, which can be injected once it is loaded.
void InstallGameScene(Container& container);

}  // namespace mornetta
