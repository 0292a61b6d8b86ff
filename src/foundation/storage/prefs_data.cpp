/*
 * Supplies the typed reads and writes behind StoredPrefsData, through Store and Fetch overloads
 * picked by the type of the value. The base class calls GetSavedValue when the value is first
 * needed and SaveValue after a change. A bool travels as an integer, while a double and a date
 * travel as text, the date as a tagged 64-bit number.
 */
#include "foundation/storage/prefs_data.hpp"

#include <chrono>
#include <cstdint>

#include "engine/core/errors.hpp"
#include "engine/locale/text.hpp"
#include "engine/storage/preference_store.hpp"

namespace mornetta {
namespace {

// A stored date is 62 bits of ticks below two that give its kind. A local time is stored as UTC, wrapping below zero.
constexpr std::int64_t kUtcBit = std::int64_t{1} << 62;
constexpr std::int64_t kLocalBit = INT64_MIN;
constexpr std::int64_t kTicksMask = kUtcBit - 1;
constexpr std::int64_t kTicksPerDay = TimeSpan(std::chrono::days(1)).count();

std::int64_t ToBinary(const DateTime& date) {
  if (date.Kind() != DateTimeKind::Local) return date.Ticks() | (date.Kind() == DateTimeKind::Utc ? kUtcBit : 0);
  // Less the offset, the earliest local times fall below zero, and the mask wraps them: tick 0 at
  // one hour ahead of UTC becomes 2^62 less an hour.
  return ((date.Ticks() - date.ZoneOffset().count()) & kTicksMask) | kLocalBit;
}

std::optional<DateTime> FromBinary(std::int64_t binary) {
  std::int64_t ticks = binary & kTicksMask;
  auto kind = binary & kUtcBit ? DateTimeKind::Utc : DateTimeKind::Unspecified;
  if (binary & kLocalBit) {
    // The top day of the range stands for wrapped negatives, so taking off 2^62 turns "2^62 less
    // an hour" back into minus an hour.
    if (ticks > kTicksMask - kTicksPerDay) ticks -= kTicksMask + 1;
    // The offset is looked up for the stored UTC moment, so a date saved under another offset
    // keeps its moment and not its clock reading.
    ticks += DateTime::FromTicks(ticks, DateTimeKind::Utc).ZoneOffset().count();
    kind = DateTimeKind::Local;
  }
  // 62 bits reach beyond the last date, so a damaged number can land here; Fetch turns the empty
  // result into its exception.
  if (ticks > DateTime::MaxValue().Ticks()) return std::nullopt;
  return DateTime::FromTicks(ticks, kind);
}

void Store(const std::string& key, int value) { Prefs().SetInt(key, value); }
void Store(const std::string& key, float value) { Prefs().SetFloat(key, value); }
void Store(const std::string& key, double value) { Prefs().SetString(key, fmt::to_string(value)); }
void Store(const std::string& key, bool value) { Prefs().SetInt(key, value ? 1 : 0); }
void Store(const std::string& key, const std::string& value) { Prefs().SetString(key, value); }
void Store(const std::string& key, const DateTime& value) { Prefs().SetString(key, std::to_string(ToBinary(value))); }

int Fetch(const std::string& key, int fallback) { return Prefs().GetInt(key, fallback); }
float Fetch(const std::string& key, float fallback) { return Prefs().GetFloat(key, fallback); }
bool Fetch(const std::string& key, bool fallback) { return Prefs().HasKey(key) ? Prefs().GetInt(key) == 1 : fallback; }
std::string Fetch(const std::string& key, const std::string& fallback) { return Prefs().GetString(key, fallback); }

double Fetch(const std::string& key, double fallback) {
  // Text that does not parse gives the fallback, where a date would throw.
  return ParseNumber<double>(Prefs().GetString(key)).value_or(fallback);
}

DateTime Fetch(const std::string& key, const DateTime& fallback) {
  if (!Prefs().HasKey(key)) {
    Store(key, fallback);
    return fallback;
  }
  const auto binary = ParseNumber<std::int64_t>(Prefs().GetString(key));
  if (const auto date = binary ? FromBinary(*binary) : std::nullopt) return *date;
  throw FormatException(fmt::format("The preference '{}' is not a date.", key));
}

}  // namespace

template <class T>
T StoredPrefsData<T>::GetSavedValue(const T& defaultValue) {
  return Fetch(this->Key(), defaultValue);
}

template <class T>
void StoredPrefsData<T>::SaveValue() {
  // Set changes the property before it calls this, so Value already gives the new value.
  Store(this->Key(), this->Value());
}

// The template bodies are visible in this file alone, so another type needs its own Store and
// Fetch and a line here.
template class StoredPrefsData<int>;
template class StoredPrefsData<float>;
template class StoredPrefsData<double>;
template class StoredPrefsData<bool>;
template class StoredPrefsData<std::string>;
template class StoredPrefsData<DateTime>;

}  // namespace mornetta
