/*
 * Holds the ordered entries of one type of level, and maps an index of play to a position among
 * them, going round again or drawing at random past the end. The entries come from generated
 * assets in two languages, and the selected locale decides at each call which set is read. The
 * length of the list is passed in by the caller, who may therefore leave entries out.
 */
#include "gameplay/levels/level_sequence.hpp"

#include <algorithm>

#include "engine/assets/asset_store.hpp"
#include "engine/core/collection_extensions.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/random.hpp"
#include "engine/json/fields.hpp"
#include "engine/locale/localization.hpp"

namespace mornetta {
namespace {

// When every entry is excluded, none is.
LevelSequenceEntry GetRandomLevelEntry(const std::vector<LevelSequenceEntry>& entries,
                                       const std::vector<std::string>& excludedIds) {
  auto candidates = entries;
  std::erase_if(candidates, [&](const LevelSequenceEntry& entry) {
    return std::ranges::find(excludedIds, entry.LevelId) != excludedIds.end();
  });
  // With entries a and b, and a excluded, b is drawn; with both excluded, either may be.
  // GetRandomLevelId calls RequireEntries first, so the fallback is not an empty list.
  return IListExtensions::GetRandomElement(candidates.empty() ? entries : candidates);
}

constexpr std::string_view kSpanish = "es";

LevelSequenceRemoteConfigData LoadEntries(std::string_view remoteKey, std::string_view localeCode) {
  LevelSequenceRemoteConfigData data;
  Assets().LoadJson(GeneratedSectionKey(remoteKey, localeCode), data);
  return data;
}

}  // namespace

void LevelSequenceEntry::Describe(Fields& fields) {
  fields("level_id", LevelId);
  fields("is_hard", IsHard);
}

void LevelSequenceRemoteConfigData::Describe(Fields& fields) {
  fields("entries", Entries);
  fields("balance_version", BalanceVersion);
}

std::string GeneratedSectionKey(std::string_view remoteKey, std::string_view localeCode) {
  // The remote key main and the locale code es give config/generated/main.es.json.
  return fmt::format("config/generated/{}.{}.json", remoteKey, localeCode);
}

// The built-in data is a copy of what is then moved into the current data. Members are initialized
// in the order of their declaration, so _builtInData has to be declared before
// _levelSequenceRemoteConfigData, or it would copy an object already moved from.
LevelSequence::LevelSequence(std::string_view remoteKey, mornetta::LevelType levelType,
                             LevelRecycleMethod recycleMethod, LevelSequenceRemoteConfigData data,
                             LevelSequenceRemoteConfigData spanishData)
    : _remoteKey(remoteKey),
      _levelType(levelType),
      _recycleMethod(recycleMethod),
      _builtInData(data),
      _levelSequenceRemoteConfigData(std::move(data)),
      _spanishLevelSequenceData(std::move(spanishData)) {}

std::shared_ptr<LevelSequence> LevelSequence::LoadShipped(std::string_view remoteKey, mornetta::LevelType levelType) {
  auto sequence = std::make_shared<LevelSequence>(remoteKey, levelType, LevelRecycleMethod::RoundRobin,
                                                  LoadEntries(remoteKey, LocalizationTable::kFallbackCode),
                                                  LoadEntries(remoteKey, kSpanish));
  sequence->Load(remoteKey);
  return sequence;
}

const LevelSequenceRemoteConfigData& LevelSequence::CurrentLevelSequenceRemoteConfigData() const {
  const auto& locale = Localization().SelectedLocale();
  return locale && locale->code == kSpanish ? _spanishLevelSequenceData : _levelSequenceRemoteConfigData;
}

// The count must be above 0, as it is the divisor. With a count of 5, index 3 stays 3, and index
// 12 becomes 2 under RoundRobin. Under Random, each call past the end draws anew, so the same
// index can give different positions.
int LevelSequence::PositionOf(int index, int count) const {
  if (index < 0) throw ArgumentOutOfRangeException("index");
  if (index < count) return index;
  switch (_recycleMethod) {
    case LevelRecycleMethod::RoundRobin:
      return index % count;
    case LevelRecycleMethod::Random:
      return SharedRandom().Range(0, count);
  }
  throw ArgumentOutOfRangeException("_recycleMethod", "Recycle method of level sequence entries is not supported.");
}

int LevelSequence::IndexOf(std::string_view levelId) const {
  // The position is among all the entries, including those that the database lacks, so it can be
  // higher than the level's index of play. For an id that occurs twice, the first place counts.
  const auto found = std::ranges::find(Entries(), levelId, &LevelSequenceEntry::LevelId);
  return found == Entries().end() ? -1 : static_cast<int>(found - Entries().begin());
}

std::string LevelSequence::GetRandomLevelId(const std::vector<std::string>& excludedIds) const {
  RequireEntries();
  return GetRandomLevelEntry(Entries(), excludedIds).LevelId;
}

void LevelSequence::Describe(Fields& fields) { fields("recycle_method", _recycleMethod); }

void LevelSequence::RequireEntries() const {
  if (Entries().empty()) throw InvalidOperationException(fmt::format("The sequence '{}' is empty.", _remoteKey));
}

}  // namespace mornetta
