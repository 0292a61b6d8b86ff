/*
 * An absent colour key gives the default without parsing or storing anything; a present one is
 * parsed as JSON on every read.
 */
#include "foundation/storage/pref_value.hpp"

#include "engine/json/fields.hpp"

namespace mornetta {

Color PrefColor::RetrieveValue() const {
  return Prefs().HasKey(Key()) ? FromJson<Color>(Prefs().GetString(Key())) : Default();
}

void PrefColor::StoreValue(const Color& value) { Prefs().SetString(Key(), ToJson(value)); }

}  // namespace mornetta
