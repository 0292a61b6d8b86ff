/*
 * Runs lines of text as commands against a game on the headless engine and answers each in JSON.
 * The sandbox is installed first, then the caller's hook runs, and the game is composed last. A
 * command that throws still gets an answer, with the reason in it. A null game pointer is the only
 * record of a quit, and after one Execute, Look and Press refuse.
 */
#include "drive/driver.hpp"

#include <fmt/format.h>

#include "app/game.hpp"
#include "drive/commands.hpp"
#include "engine/container/container.hpp"
#include "engine/core/console.hpp"
#include "engine/core/errors.hpp"
#include "engine/locale/text.hpp"
#include "engine/ui/event_system.hpp"
#include "platform/sandbox/sandbox.hpp"
#include "platform/sandbox/sandbox_analytics.hpp"
#include "platform/sandbox/sheets.hpp"

namespace mornetta {

Driver::Driver(const HeadlessOptions& options, const std::function<void(HeadlessEngine&)>& prepare)
    : _lock(options.dataFolder), _engine(options) {
  auto& container = _engine.GetContainer();
  InstallSandbox(container);
  // Recording starts before the game is composed, so that events logged during composition are
  // kept too.
  container.Resolve<SandboxEventLog>().StartRecording();
  _sheets = &container.Resolve<Sheets>();
  _sheets->SetMode(SheetMode::Accept);
  if (prepare) prepare(_engine);
  _game = std::make_unique<Game>(_engine);
}

Driver::~Driver() { Shutdown(); }

Json Driver::Execute(std::string_view line) {
  auto answer = Json::Object({{"ok", true}, {"errors", Json()}});
  try {
    if (HasQuit()) throw InvalidOperationException("The game has quit.");
    const auto result = RunCommand(*this, line);
    if (result.IsObject()) {
      for (const auto& [name, value] : result.Members()) answer.Set(name, value);
    }
  } catch (...) {
    answer.Set("ok", false).Set("why", MessageOf(std::current_exception()));
  }
  // A quit asked for by the command is carried out before the errors are taken, so that errors
  // raised while shutting down reach this same answer.
  if (Application().QuitRequested) Shutdown();
  const auto errors = _engine.TakeErrors();
  return answer.Set("errors", Json::Array({errors.begin(), errors.end()}));
}

ScreenView Driver::Look() const {
  return {.state = GetGame().StateName(),
          .screens = GetGame().ScreenNames(),
          .input = Input().IsEnabled(),
          .sheet = _sheets->ShownName(),
          .nodes = ViewNodes(_engine)};
}

void Driver::Press(std::string_view nameOrText) {
  const auto screen = Look();
  // The target points into `screen`, so the snapshot has to live until the tap is done.
  const auto* target = screen.FindTappable(nameOrText);
  if (!target) {
    throw KeyNotFoundException(fmt::format("Nothing called '{}' can be tapped. These can: [{}].", nameOrText,
                                           Join(screen.TappableNames(), ", ")));
  }
  _engine.Tap(*target->node);
}

void Driver::Quit() {
  if (HasQuit()) return;
  _engine.Send(LifecycleInput::Quit);
  Shutdown();
}

const Game& Driver::GetGame() const {
  if (HasQuit()) throw InvalidOperationException("The game has quit.");
  return *_game;
}

// The engine shuts down while the game still exists; the reset afterwards is what turns HasQuit
// true. The destructor comes here again after a quit, so both steps have to bear being repeated.
void Driver::Shutdown() {
  _engine.Shutdown();
  _game.reset();
}

}  // namespace mornetta
