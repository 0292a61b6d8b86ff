#pragma once

#include <string>
#include <vector>

namespace mornetta {

class Container;
class Engine;

// Composes the whole game in the engine's container and starts it. Every program that runs the game makes one, after
// the platform has bound its ports.
class Game {
 public:
  explicit Game(Engine& engine);

  // The class names of the app's state and of the shown screens, in the order shown.
  std::string StateName() const;
  std::vector<std::string> ScreenNames() const;

 private:
  Container& _container;
};

}  // namespace mornetta
