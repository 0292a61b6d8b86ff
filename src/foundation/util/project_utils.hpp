#pragma once

#include <string_view>

#include "engine/application.hpp"
#include "engine/storage/preference_store.hpp"

namespace mornetta {

namespace ProjectUtils {

inline bool CanCheat() { return Application().IsDebugBuild(); }

}  // namespace ProjectUtils

namespace PlayerPrefsUtils {

inline bool GetBool(std::string_view key, bool defaultValue = false) {
  return Prefs().GetInt(key, defaultValue ? 1 : 0) == 1;
}
inline void SetBool(std::string_view key, bool value) { Prefs().SetInt(key, value ? 1 : 0); }

}  // namespace PlayerPrefsUtils

// The label of a tunable field, for tools. The game does not read it.
struct DisplayNameAttribute {
  std::string_view displayName;
};

}  // namespace mornetta
