/*
 * Reads what older installations left in the preferences and in gzip files. The old level index
 * can be taken once: a successful read deletes the record, while a failed one leaves it in place.
 */
#include "app/bootstrap/user_progress_utils.hpp"

#include <fmt/format.h>

#include "engine/core/console.hpp"
#include "engine/core/errors.hpp"
#include "engine/json/json.hpp"
#include "engine/ports/files.hpp"
#include "engine/storage/codecs.hpp"
#include "engine/storage/preference_store.hpp"
#include "foundation/util/value_extensions.hpp"

namespace mornetta::UserProgressUtils {
namespace {

constexpr Color kFound = Color::Rgb(0x00FF00);
constexpr Color kFailed = Color::Rgb(0xFF0000);

void Log(std::string_view message, Color color) {
  Console::Log(StringExtensions::Color(StringExtensions::Bold(message), color));
}

// A record that is no valid JSON is logged here and becomes an empty result, so the caller treats
// it like a record without the index.
std::optional<Json> ParseOldRecord() {
  try {
    return Json::Parse(Prefs().GetString(UserPrefsKey));
  } catch (const FormatException&) {
    Log("JSON parsing error of old user progress ", kFailed);
    return std::nullopt;
  }
}

}  // namespace

std::optional<int> TryGetOldProgressCurrentLevelIndex() {
  if (!Prefs().HasKey(UserPrefsKey)) return std::nullopt;
  try {
    const auto record = ParseOldRecord();
    const auto member = record ? record->Find(CurrentLevelIndex) : std::nullopt;
    // Only an integer counts. A record of {"current_level_index": 12} gives 12, but one holding
    // the text "12" gives nothing and is kept.
    if (!member || member->GetKind() != Json::Kind::Integer) return std::nullopt;
    // The bounds keep the value within what an `int` can hold, so the cast loses nothing.
    const auto levelIndex = static_cast<int>(member->AsInt64(0, INT32_MAX));
    // Deleted only now that the number is in hand; any earlier exit leaves the key for another
    // attempt.
    Prefs().DeleteKey(UserPrefsKey);
    Log(fmt::format("Old progress found, current level index: {0}", levelIndex), kFound);
    return levelIndex;
  } catch (const Exception&) {
    Log("Attempt to get current level index of old user progress was failed", kFailed);
    return std::nullopt;
  }
}

std::optional<std::string> TryLoad(const std::filesystem::path& fileName) {
  // Only a missing file gives an empty result here. An exception from reading or unpacking goes on
  // to the caller.
  if (!Files().Exists(fileName)) return std::nullopt;
  return Gunzip(Files().Read(fileName));
}

}  // namespace mornetta::UserProgressUtils
