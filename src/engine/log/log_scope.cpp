#include "engine/log/log_scope.hpp"

#include <utility>

namespace mornetta {
namespace {

thread_local LogScope* innermost = nullptr;

}  // namespace

LogScope::LogScope(std::string state) : _state(std::move(state)), _outer(std::exchange(innermost, this)) {}

// Routines take turns, so scopes may close in any order.
LogScope::~LogScope() {
  LogScope** link = &innermost;
  while (*link != this) link = &(*link)->_outer;
  *link = _outer;
}

std::string LogScope::Prefix() {
  std::string prefix;
  for (const LogScope* scope = innermost; scope; scope = scope->_outer) prefix.insert(0, "[" + scope->_state + "] ");
  return prefix;
}

}  // namespace mornetta
