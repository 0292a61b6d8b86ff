#pragma once

namespace mornetta {

class Container;

// Binds `IHttp` to libcurl, and makes that `Http()` for as long as the container lives. The library is not started
// before the first request.
void InstallHttp(Container& container);

}  // namespace mornetta
