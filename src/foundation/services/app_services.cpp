/*
 * Reads the build number and counts the player's days in the game at start-up. The two steps are
 * guarded apart, so that a failure in one does not keep the other from running.
 */
#include "foundation/services/app_services.hpp"

#include <chrono>
#include <string_view>

#include "engine/assets/asset_store.hpp"
#include "engine/core/console.hpp"
#include "engine/json/fields.hpp"
#include "engine/locale/date_time.hpp"
#include "foundation/storage/prefs_data.hpp"

namespace mornetta {
namespace {

struct BuildFile {
  static constexpr std::string_view kKey = "buildNumber.json";

  int number = 0;

  void Describe(Fields& fields) { fields("buildNumber", number); }
};

}  // namespace

void PlayerProfileService::Initialize() {
  RunGuarded([this] { ReadBuildNumber(); });
  RunGuarded([this] { CountDaysInGame(); });
}

// The text is stored before it is parsed, so a file with broken JSON still leaves BuildVersion
// filled while the number stays 0.
void PlayerProfileService::ReadBuildNumber() {
  _buildNumber = 0;
  _buildVersion.clear();

  _buildVersion = Assets().Text(BuildFile::kKey);
  BuildFile file;
  Assets().LoadJson(BuildFile::kKey, file);
  _buildNumber = file.number;
}

void PlayerProfileService::CountDaysInGame() {
  const auto now = DateTime::Now();
  const auto dayZero = PrefsDate("DayZero", now).Value();
  // The cast drops part days: 47 hours count as 1.
  _daysInGame = static_cast<int>(std::chrono::duration_cast<std::chrono::days>(now - dayZero).count());
}

}  // namespace mornetta
