#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/input.hpp"
#include "engine/scene/node.hpp"

namespace mornetta {

class Text;

// Named actions for developers and testers.
class DebugConsole {
 public:
  struct Action {
    std::string name;
    std::function<void()> run;
  };

  void AddAction(std::string name, std::function<void()> run);
  // In the order added.
  const std::vector<Action>& Actions() const { return _actions; }
  // Throws where cheats are not allowed, for an unknown name, and when the action cannot be done now.
  void Run(std::string_view name) const;

 private:
  std::vector<Action> _actions;
};

// Lists the console's actions over everything else. F1 opens and closes it, and so does a tab by the screen's corner.
class DebugConsoleView final : public Component {
 public:
  static constexpr int kSortingOrder = 20'000;

  void SetDependencies(const DebugConsole& console) { _console = console; }

  void Open();
  void Close();
  void Run(const std::string& name);

 private:
  friend void BuildDebugConsoleView(DebugConsoleView& view);
  friend Node& AddDebugConsolePanel(DebugConsoleView& view);

  void Awake() override;
  void Update() override;
  void OnModalKey(Key key);

  Ref<Node> _tab;
  // These exist while the console is open.
  Ref<Node> _panel;
  Ref<Text> _status;
  Injected<const DebugConsole> _console;
};

void BuildDebugConsoleView(DebugConsoleView& view);
Node& AddDebugConsolePanel(DebugConsoleView& view);

}  // namespace mornetta
