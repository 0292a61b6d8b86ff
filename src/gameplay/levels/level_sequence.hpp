#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/config/config.hpp"
#include "foundation/util/game_enums.hpp"

namespace mornetta {

// What an index past the end of a sequence means.
enum class LevelRecycleMethod { RoundRobin, Random };

struct LevelSequenceEntry {
  std::string LevelId;
  bool IsHard = false;

  bool operator==(const LevelSequenceEntry&) const = default;
  void Describe(Fields& fields);
};

struct LevelSequenceRemoteConfigData {
  // In the order of play.
  std::vector<LevelSequenceEntry> Entries;
  // Sent with the level analytics.
  std::string BalanceVersion = "1.0";

  bool operator==(const LevelSequenceRemoteConfigData&) const = default;
  void Describe(Fields& fields);
};

// The asset key of a remote section that the level generator writes for one language.
std::string GeneratedSectionKey(std::string_view remoteKey, std::string_view localeCode);

// The order in which the levels of one kind are played.
class LevelSequence final : public Config {
 public:
  static constexpr std::string_view kMainKey = "main_level_sequence";
  static constexpr std::string_view kRareKey = "rare_level_sequence";
  static constexpr std::string_view kDailyChallengeKey = "daily_challenge_sequence";

  LevelSequence(std::string_view remoteKey, mornetta::LevelType levelType, LevelRecycleMethod recycleMethod,
                LevelSequenceRemoteConfigData data = {}, LevelSequenceRemoteConfigData spanishData = {});
  // The settings in "config/<remoteKey>.json", with the generated entries of both languages.
  static std::shared_ptr<LevelSequence> LoadShipped(std::string_view remoteKey, mornetta::LevelType levelType);

  std::string_view RemoteKey() const override { return _remoteKey; }
  mornetta::LevelType LevelType() const { return _levelType; }

  // The remote section. Spanish has entries of its own, which nothing replaces.
  const LevelSequenceRemoteConfigData& Data() const { return _levelSequenceRemoteConfigData; }
  void UpdateData(LevelSequenceRemoteConfigData data) { _levelSequenceRemoteConfigData = std::move(data); }
  bool HoldsBuiltInData() const { return _levelSequenceRemoteConfigData == _builtInData; }
  void RestoreBuiltInData() { _levelSequenceRemoteConfigData = _builtInData; }
  // The data of the selected language, which everything below reads.
  const LevelSequenceRemoteConfigData& CurrentLevelSequenceRemoteConfigData() const;

  int Count() const { return static_cast<int>(Entries().size()); }
  // Past the end, entries are recycled. Looking into an empty sequence is an `InvalidOperationException`.
  std::string GetLevelId(int index) const { return Entries()[PositionOf(index)].LevelId; }
  bool IsHardLevel(int index) const { return Entries()[PositionOf(index)].IsHard; }
  // The position, below `Count`, of the entry that is played at that index.
  int PositionOf(int index) const {
    RequireEntries();
    return PositionOf(index, Count());
  }
  // The same in a list of `count` entries, recycled as this sequence's are.
  int PositionOf(int index, int count) const;
  // -1 when there is none.
  int IndexOf(std::string_view levelId) const;
  bool Contains(std::string_view levelId) const { return IndexOf(levelId) >= 0; }
  // From all entries when every one is excluded.
  std::string GetRandomLevelId(const std::vector<std::string>& excludedIds = {}) const;

  void Describe(Fields& fields) override;
  // An empty sequence is an `InvalidOperationException`.
  void RequireEntries() const;

 private:
  const std::vector<LevelSequenceEntry>& Entries() const { return CurrentLevelSequenceRemoteConfigData().Entries; }

  std::string _remoteKey;
  mornetta::LevelType _levelType;
  LevelRecycleMethod _recycleMethod;
  LevelSequenceRemoteConfigData _builtInData;
  LevelSequenceRemoteConfigData _levelSequenceRemoteConfigData;
  LevelSequenceRemoteConfigData _spanishLevelSequenceData;
};

}  // namespace mornetta
