/*
 * Exceptions that build their whole message in the constructor from the offending value, so that
 * the code that throws passes just that value.
 */
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/enum.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/type_id.hpp"
#include "foundation/util/game_enums.hpp"

namespace mornetta {

class InvalidSyllableInputException : public Exception {
 public:
  explicit InvalidSyllableInputException(std::string_view input)
      : Exception(fmt::format("Invalid syllable input: '{}'.", input)) {}
};

// An object that cannot be printed is named by its class.
template <class T>
  requires requires(const T& record) { record.IsValid(); }
// The constraint asks only that a const object has IsValid. It is not called here, so the check is
// up to the code that throws.
class InvalidObjectException : public Exception {
 public:
  explicit InvalidObjectException(const T& obj) : Exception(fmt::format("Invalid object: '{0}'.", TextOf(obj))) {}

 private:
  static std::string TextOf([[maybe_unused]] const T& obj) {
    // Decided at compile time, so a class without ToString still compiles and is reported by its
    // full type name.
    if constexpr (requires { obj.ToString(); }) {
      return obj.ToString();
    } else {
      return std::string(TypeId::Of<T>().FullName());
    }
  }
};

class BoosterNotRegisteredException : public Exception {
 public:
  explicit BoosterNotRegisteredException(BoosterName boosterName)
      : Exception(fmt::format("Booster '{0}' is not registered.", boosterName)) {}
};

}  // namespace mornetta
