#pragma once

namespace mornetta {

class Container;

// Binds a stand-in to the port of each of the phone's SDKs, and also by its own class. Before the game is composed.
void InstallSandbox(Container& container);

}  // namespace mornetta
