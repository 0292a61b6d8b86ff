#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/random.hpp"
#include "soak/phone.hpp"

namespace mornetta {

// A player with no patience, who sometimes knows the answer. All that it does follows from its seed.
class Monkey {
 public:
  using Names = std::vector<std::string_view>;
  struct Mood {
    bool solves = false;
    Names likes;  // the buttons that it presses when it can, the first one first
  };

  Monkey(Phone& phone, int seed) : _phone(phone), _random(seed) {}

  // Some dozens of inputs in one mood: hasty or calm; set on the puzzle, the shop or nothing at all.
  void Romp();
  // Among the things that a romp does to the phone.
  bool jumpsClock = true;
  bool restarts = true;

  // These use taps alone, and throw when they cannot get there.
  void FindMenu();
  // Plays on until the loaded level's last word is found, or the level is left.
  void FinishLevel();
  // From the menu or a result to the next result.
  void WinLevel();
  // Presses what is named, the first that can be, until the goal holds; false when it is out of tries. Now and then it
  // strays to something else, unless it must keep to the names, as within a change that is to be judged whole.
  bool Pursue(const std::function<bool()>& goal, const Names& names, int tries, bool strays = true);

  // With nothing over it.
  bool IsOnMenu();
  // The next tile of the first clue, or the button that the docked tiles call for; false when there is none now.
  bool MakeGoodMove();
  // Of the loaded level; 0 outside one.
  int WordsLeft() const;
  int Inputs() const { return _inputs; }
  // How often each screen has been on top at an input.
  const std::map<std::string, int>& Seen() const { return _seen; }

 private:
  bool Chance(int percent) { return _random.Range(0, 100) < percent; }
  std::string_view OneOf(const Names& names) { return names[_random.Range(0, static_cast<int>(names.size()))]; }

  void Play(const Mood& mood, int inputs);
  void Act();
  void Meddle();
  void Record(std::string input);
  void Calm();
  void RelaunchIfQuit();

  std::vector<Node*> Clickables();
  void Collect(Node& node, std::vector<Node*>& found);
  bool TapSomething();
  bool TapNamed(const Names& names);
  bool IsInLevel() const;

  Vec2 Anywhere();
  Vec2 MiddleOf(const Node& node) const;
  void Tap(const Node& node);
  void Tap(Vec2 position, std::string_view what);
  void Drag();
  void Send(const InputEvent& event);

  Phone& _phone;
  Random _random;
  int _inputs = 0;
  std::map<std::string, int> _taps;
  std::map<std::string, int> _seen;
  std::unordered_map<const std::type_info*, bool> _takesClicks;
};

}  // namespace mornetta
