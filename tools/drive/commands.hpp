#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/json.hpp"

namespace mornetta {

class Driver;

// The words after a command's name, as many as its usage has. The last one is the rest of the line, spaces included.
class Arguments {
 public:
  Arguments(std::string_view usage, std::string_view line);

  const std::string& Word(int index) const { return _words.at(index); }
  double Number(int index, double min, double max) const;

  template <class T>
  T Choice(int index, std::initializer_list<std::pair<std::string_view, T>> choices) const {
    for (const auto& [word, value] : choices) {
      if (word == Word(index)) return value;
    }
    Refuse(index);
  }

 private:
  [[noreturn]] void Refuse(int index) const;

  std::string_view _usage;
  std::vector<std::string> _words;
};

// A command reads all its arguments before it acts, so that a bad one changes nothing. It gives the members to add to
// the answer, or null, and refuses by throwing.
struct Command {
  std::string_view usage;  // "tap X Y"
  Json (*run)(Driver& driver, const Arguments& arguments);
};

// Each group has a file of its own, and a place in the table in commands.cpp.
std::vector<Command> BasicCommands();
std::vector<Command> SandboxCommands();
std::vector<Command> CheatCommands();

Json RunCommand(Driver& driver, std::string_view line);

}  // namespace mornetta
