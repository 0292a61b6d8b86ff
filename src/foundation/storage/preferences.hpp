/*
 * Binds each setting to its key and default; ResetAll names them one by one, so a new setting must
 * be added there too.
 */
#pragma once

#include "foundation/storage/pref_value.hpp"

namespace mornetta {

enum class AppLanguage { english = 0 };

// The player's settings.
class Preferences {
 public:
  static constexpr const char* SoundEnabledKey = "sound_enabled";
  static constexpr const char* LanguageKey = "language";

  void ResetAll() {
    IsSoundEnabled.SetToDefault();
    Language.SetToDefault();
  }

  PrefBool IsSoundEnabled{SoundEnabledKey, true};
  PrefEnum<AppLanguage> Language{LanguageKey, AppLanguage::english};
};

}  // namespace mornetta
