#pragma once

namespace mornetta {

class SignalBus;

// Declares every signal of the game.
void DeclareSignals(SignalBus& bus);

}  // namespace mornetta
