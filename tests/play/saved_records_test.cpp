#include "engine/signals/signal_bus.hpp"
#include "foundation/services/app_services.hpp"
#include "foundation/services/rate_us_service.hpp"
#include "foundation/signals/booster_signals.hpp"
#include "foundation/storage/user_data.hpp"
#include "play/play_fixture.hpp"

namespace mornetta {
namespace {

TEST_F(PlayTest, AReturningPlayersRecordsAreLiveFromTheStart) {
  folders.PatchAsset("config/rate_us.json", R"({"is_enabled": true, "level_indexes": [6]})");
  folders.WriteSaved("user_data.sav", R"({"main_level_index": 6, "boosters": {"magnifier": 2}})");
  Start();
  Resolve<SignalBus>().Fire(BoosterApplied{BoosterName::magnifier, false});
  Do("clock 180000");
  Restart();

  EXPECT_EQ(Resolve<UserData>().GetBoosterCount(BoosterName::magnifier), 1);
  EXPECT_EQ(Resolve<IPlayerProfileService>().DaysInGame(), 2);
  EXPECT_TRUE(Resolve<IRateUsService>().CanShowCustomRateUsDialog());
}

}  // namespace
}  // namespace mornetta
