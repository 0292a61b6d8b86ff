/*
 * Loads the values into a map when the store is built, then answers reads from memory and marks
 * changes in one flag. Flush writes the whole map when the flag is set, unless a writer has taken
 * over; that writer's owner reports back through MarkWritten, which clears the flag.
 */
#include "engine/storage/preference_store.hpp"

#include <utility>

#include <fmt/format.h>

#include "engine/core/console.hpp"
#include "engine/core/errors.hpp"
#include "engine/json/fields.hpp"
#include "engine/locale/text.hpp"
#include "engine/ports/files.hpp"
#include "engine/storage/atomic_write.hpp"

namespace mornetta {
namespace {

// A float is always written with a fraction or an exponent, which is how it is told from an integer.
PreferenceStore::Value ValueOf(const Json& json) {
  if (json.IsText()) return json.AsText();
  if (json.GetKind() == Json::Kind::Real) return json.AsFloat();
  return json.AsInt();
}

template <class T>
T Lookup(const PreferenceStore::Values& values, std::string_view key, T fallback) {
  const auto found = values.find(key);
  // Nothing is converted: an int stored under the key reads as the fallback through GetFloat.
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

}  // namespace

PreferenceStore::PreferenceStore() : _file(Files().DataFolder() / "preferences.json") {
  try {
    if (Files().Exists(_file)) Load();
  } catch (const Exception& error) {
    Console::LogError(fmt::format("Failed to read file '{}': {}", _file.string(), error.what()));
    RunGuarded([&] { Files().Move(_file, std::filesystem::path(_file).replace_extension(".bad")); });
    // The entries that did load are in the map. Marking them changed makes the next flush write
    // them to a new file in place of the one set aside.
    _changed = !_values.empty();
  }
}

// One bad entry does not cost the others: a purchase may be among them.
void PreferenceStore::Load() {
  auto [document, error] = Json::Salvage(DecodeText(Files().Read(_file)));
  // Only a document with no members to offer fails at once. Otherwise the good entries are stored
  // first and the throw waits until the end, with the last error found.
  if (error && !document.IsObject()) throw FormatException(*error);
  for (const auto& [key, value] : document.Members()) {
    try {
      _values.insert_or_assign(key, ValueOf(value));
    } catch (const FormatException& wrong) {
      error = fmt::format("Field '{}': {}", key, wrong.what());
    }
  }
  if (error) throw FormatException(*error);
}

PreferenceStore::Values PreferenceStore::Parse(std::string_view text) {
  Values values;
  for (const auto& [key, value] : Json::Parse(text).Members()) values.insert_or_assign(key, ValueOf(value));
  return values;
}

void PreferenceStore::Reload(std::string_view text) {
  // Parse builds a separate map and throws on the first bad entry, so a failure leaves the present
  // values alone.
  _values = Parse(text);
  _changed = true;
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const { return Lookup(_values, key, fallback); }
float PreferenceStore::GetFloat(std::string_view key, float fallback) const { return Lookup(_values, key, fallback); }

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  return Lookup(_values, key, std::string(fallback));
}

void PreferenceStore::Set(std::string_view key, Value value) {
  // The type counts in this comparison: setting float 1 over int 1 is a change.
  if (const auto found = _values.find(key); found != _values.end() && found->second == value) return;
  _values.insert_or_assign(std::string(key), std::move(value));
  _changed = true;
}

void PreferenceStore::DeleteKey(std::string_view key) { _changed |= _values.erase(std::string(key)) > 0; }
void PreferenceStore::DeleteAll() { _changed |= !std::exchange(_values, {}).empty(); }

void PreferenceStore::Restore(Snapshot snapshot) {
  _values = std::move(snapshot.values);
  _changed = snapshot.changed;
}

std::string PreferenceStore::Text() const { return ToJson(_values); }

void PreferenceStore::MarkWritten(std::string_view text) {
  // Values set after the text was taken make the two differ, and the flag then stays up for a
  // later write.
  if (text == Text()) _changed = _failing = false;
}

void PreferenceStore::Flush() {
  if (_writer) return _writer();
  if (!_changed) return;
  try {
    WriteAtomically(_file, ToJson(_values));
    _changed = _failing = false;
  } catch (const IoException& error) {
    // The change stays marked, so each later flush tries again, but silently until a write
    // succeeds.
    if (std::exchange(_failing, true)) return;
    Console::LogError(fmt::format("Failed to write file '{}': {}", _file.string(), error.what()));
  }
}

}  // namespace mornetta
