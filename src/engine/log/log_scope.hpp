#pragma once

#include <string>

namespace mornetta {

// While it lives, what this thread's loggers write to the console starts with "[state] ". The file keeps bare messages.
// It must end on the thread that opened it.
class [[nodiscard]] LogScope {
 public:
  explicit LogScope(std::string state);
  ~LogScope();
  LogScope(const LogScope&) = delete;
  LogScope& operator=(const LogScope&) = delete;

  // Of all the open scopes, the oldest first.
  static std::string Prefix();

 private:
  std::string _state;
  LogScope* _outer;
};

}  // namespace mornetta
