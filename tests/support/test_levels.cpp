/*
 * Writes one list of levels as the English database and three sequences that name them by id, so
 * both agree in content and order.
 */
#include "support/test_levels.hpp"

#include "engine/json/json.hpp"
#include "engine/locale/text.hpp"
#include "support/test_folders.hpp"

namespace mornetta {

void TestLevels::Write(const TestFolders& folders, const std::vector<std::string_view>& levels) {
  folders.WriteAsset("levels/Level Database EN.json", fmt::format("[{}]", Join(levels, ",")));
  // The rare database stays empty, though the rare sequence lists the main levels' ids.
  folders.WriteAsset("levels/Rare Level Database EN.json", "[]");

  auto entries = Json::Array();
  for (const auto level : levels) entries.Add(Json::Object({{"level_id", Json::Parse(level).At("id")}}));
  for (const auto* sequence : {"main_level_sequence", "rare_level_sequence", "daily_challenge_sequence"}) {
    folders.WriteAsset(fmt::format("config/generated/{}.en.json", sequence),
                       Json::Object({{"entries", entries}}).Compact());
  }
}

}  // namespace mornetta
