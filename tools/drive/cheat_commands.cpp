/*
 * Offers one command, which passes its argument to the debug console, resolved from the running
 * engine's container at each call.
 */
#include "app/cheats/debug_console.hpp"
#include "drive/commands.hpp"
#include "drive/driver.hpp"
#include "engine/container/container.hpp"

namespace mornetta {
namespace {

Json Cheat(Driver& driver, const Arguments& arguments) {
  driver.GetEngine().GetContainer().Resolve<DebugConsole>().Run(arguments.Word(0));
  return {};
}

}  // namespace

std::vector<Command> CheatCommands() { return {{"cheat NAME", Cheat}}; }

}  // namespace mornetta
