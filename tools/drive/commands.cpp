/*
 * Finds the command that a line names and runs it with the rest of the line as arguments. The
 * usage text decides how many there must be; an ArgumentException reports an unknown name, a wrong
 * count or a value that does not fit.
 */
#include "drive/commands.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/errors.hpp"
#include "engine/locale/text.hpp"

namespace mornetta {
namespace {

constexpr std::array kCommandGroups{
    BasicCommands,
    SandboxCommands,
    CheatCommands,
};

// The first word, and what follows it.
std::pair<std::string, std::string> SplitFirstWord(std::string_view line) {
  const auto text = Trim(line);
  const auto gap = std::min(text.find_first_of(" \t"), text.size());
  return {text.substr(0, gap), Trim(text.substr(gap))};
}

}  // namespace

Arguments::Arguments(std::string_view usage, std::string_view line) : _usage(usage) {
  const auto count = std::ranges::count(usage, ' ');
  auto rest = SplitFirstWord(line).second;
  while (std::ssize(_words) < count - 1 && !rest.empty()) {
    auto [word, after] = SplitFirstWord(rest);
    _words.push_back(std::move(word));
    rest = std::move(after);
  }
  // The last argument takes all that is left, spaces included: "press Play again" gives the one
  // argument "Play again".
  if (!rest.empty()) _words.push_back(rest);
  if (std::ssize(_words) != count) throw ArgumentException(fmt::format("Usage: {}", usage));
}

double Arguments::Number(int index, double min, double max) const {
  const std::string_view word = Word(index);
  const auto number = ParseNumber<double>(word.substr(word.starts_with('+') ? 1 : 0));
  // Written as a negation so that a NaN, which fails both comparisons, is refused too.
  if (!number || !(*number >= min && *number <= max)) Refuse(index);
  return *number;
}

void Arguments::Refuse(int index) const {
  throw ArgumentException(fmt::format("'{}' does not fit. Usage: {}", Word(index), _usage));
}

Json RunCommand(Driver& driver, std::string_view line) {
  const auto name = SplitFirstWord(line).first;
  // The first match wins, in the order of kCommandGroups.
  for (const auto group : kCommandGroups) {
    for (const auto& [usage, run] : group()) {
      if (usage.substr(0, usage.find(' ')) == name) return run(driver, Arguments(usage, line));
    }
  }
  throw ArgumentException(fmt::format("Unknown command '{}'.", name));
}

}  // namespace mornetta
