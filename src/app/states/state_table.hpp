#pragma once

#include <memory>

namespace mornetta {

class AppCore;
class Container;

// The core with the game's states and the ways between them, not yet started.
std::shared_ptr<AppCore> CreateAppCore(Container& container);

}  // namespace mornetta
