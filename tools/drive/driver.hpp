#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "drive/screen_view.hpp"
#include "engine/json/json.hpp"
#include "platform/headless/headless_engine.hpp"

namespace mornetta {

class Game;
class Sheets;

// The whole game on the headless platform, played from outside.
class Driver {
 public:
  // `prepare` runs when the platform is ready and before the game is composed.
  explicit Driver(const HeadlessOptions& options, const std::function<void(HeadlessEngine&)>& prepare = {});
  ~Driver();

  // Runs one line of docs/driver.md and gives its answer.
  Json Execute(std::string_view line);

  ScreenView Look() const;
  // Taps what `ScreenView::FindTappable` finds; throws when it finds nothing.
  void Press(std::string_view nameOrText);
  // As a closed window does.
  void Quit();
  bool HasQuit() const { return !_game; }

  HeadlessEngine& GetEngine() { return _engine; }
  const Game& GetGame() const;

 private:
  void Shutdown();

  DataFolderLock _lock;
  HeadlessEngine _engine;
  Sheets* _sheets = nullptr;
  std::unique_ptr<Game> _game;
};

}  // namespace mornetta
