#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/console.hpp"

namespace mornetta {

// Collects what the console is given at one level, for as long as it lives.
class ConsoleLines {
 public:
  explicit ConsoleLines(LogLevel wanted)
      : _listening(Console::Written().Subscribe([this, wanted](LogLevel level, std::string_view line) {
          if (level == wanted) lines.emplace_back(line);
        })) {}

  std::vector<std::string> lines;

 private:
  Subscription _listening;
};

}  // namespace mornetta
