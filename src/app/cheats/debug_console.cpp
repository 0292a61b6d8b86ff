#include "app/cheats/debug_console.hpp"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "engine/core/errors.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/text.hpp"
#include "foundation/util/project_utils.hpp"

namespace mornetta {

void DebugConsole::AddAction(std::string name, std::function<void()> run) {
  _actions.push_back({std::move(name), std::move(run)});
}

void DebugConsole::Run(std::string_view name) const {
  if (!ProjectUtils::CanCheat()) throw InvalidOperationException("Cheats are not allowed in a release build.");
  const auto found = std::ranges::find(_actions, name, &Action::name);
  if (found == _actions.end()) throw ArgumentException(fmt::format("Unknown cheat '{}'.", name));
  found->run();
}

void DebugConsoleView::Awake() { Own(Input().ModalKeyPressed.Subscribe(this, &DebugConsoleView::OnModalKey)); }

void DebugConsoleView::Update() {
  if (Input().WasKeyPressed(Key::F1)) Open();
  // As the modal node it works while the game's input is off, and keeps the back key from the game. An advert that an
  // action shows takes that place for a while.
  if (_panel && !Input().Modal()) Input().SetModal(_panel);
}

void DebugConsoleView::OnModalKey(Key key) {
  if (_panel && Input().Modal() == _panel.Get() && (key == Key::F1 || key == Key::Escape)) Close();
}

void DebugConsoleView::Open() {
  if (_panel) return;
  _panel = AddDebugConsolePanel(*this);
  _tab->SetActive(false);
}

void DebugConsoleView::Close() {
  if (_panel) _panel->Destroy();
  _tab->SetActive(true);
}

void DebugConsoleView::Run(const std::string& name) {
  try {
    _console->Run(name);
    _status->SetText("Done: " + name);
  } catch (const std::exception& error) {
    _status->SetText(error.what());
  }
}

}  // namespace mornetta
