#pragma once

#include <type_traits>

#include "engine/core/errors.hpp"

namespace mornetta {

// What states and screens are handed must be there. A pointer or an optional can be empty; a value never is.
template <class TPayload>
void RequirePayload([[maybe_unused]] const TPayload& payload) {
  if constexpr (std::is_class_v<TPayload> ? requires { payload.operator->(); } : std::is_pointer_v<TPayload>) {
    if (!payload) throw ArgumentNullException("payload");
  }
}

}  // namespace mornetta
