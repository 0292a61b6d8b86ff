#include "app/game.hpp"

#include "engine/container/container.hpp"
#include "engine/engine.hpp"

namespace mornetta {

Game::Game(Engine& engine) : _container(engine.GetContainer()) { _container.Initialize(); }

std::string Game::StateName() const { return {}; }

std::vector<std::string> Game::ScreenNames() const { return {}; }

}  // namespace mornetta
