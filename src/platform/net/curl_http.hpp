#pragma once

namespace mornetta {

class Container;

// Binds `IHttp` to libcurl, and makes that `Http()` for as long as the container lives. The library is loaded, beside
// the game, when the first request is made.
void InstallHttp(Container& container);

}  // namespace mornetta
