/*
 * Exercises the wallet, rating, language, lifecycle and player profile services through their
 * public calls, and checks the values, events, logged errors and saved files that result. The
 * wallet and rating tests share the RecordsTest fixture, with its own folders and engine, while
 * the others build what they need in place. The services under test that have an Initialize or a
 * similar first step are constructed first and started later, so that a test can plant files or
 * settings in between.
 */
#include "foundation/services/app_services.hpp"

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/ports/review_prompt.hpp"
#include "foundation/config/app_configs.hpp"
#include "foundation/records_fixture.hpp"
#include "foundation/services/app_status_monitor.hpp"
#include "foundation/services/currency_service.hpp"
#include "foundation/services/localization_service.hpp"
#include "foundation/services/rate_us_service.hpp"
#include "foundation/storage/persistent_data_facade.hpp"

namespace mornetta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WalletTest : public RecordsTest {
 protected:
  // This runs after the wallet member has been built from the config. The wallet still sees the
  // 100, because it goes back to the config when it needs a starting amount.
  WalletTest() { currency.UpdateData({{{CurrencyType::Coins, 100}}}); }

  static CurrencyTransaction Coins(int count) { return {CurrencyType::Coins, count}; }
  int Balance() const { return wallet.GetCurrencyAmount(CurrencyType::Coins); }

  // Must stay above the wallet, which is constructed from it.
  CurrencyConfig currency;
  CurrencyService wallet{currency, paths};
};

TEST_F(WalletTest, OnlyAChangeThatHappensIsSavedAndAnnounced) {
  // Both events write to one list, removals with a minus sign, so that the order between them is
  // checked as well.
  std::vector<int> changes;
  Subscriptions listening;
  listening += wallet.CurrencyAddedEvent.Subscribe([&](CurrencyTransaction it) { changes.push_back(it.ChangeValue); });
  listening +=
      wallet.CurrencyRemovedEvent.Subscribe([&](CurrencyTransaction it) { changes.push_back(-it.ChangeValue); });
  wallet.Initialize();

  // The balance is 100, so 101 is more than there is, while 0 and -5 are not changes that can be
  // removed.
  for (const int count : {101, 0, -5}) EXPECT_FALSE(wallet.TryRemoveCurrency(Coins(count)));
  for (const int count : {0, -5}) wallet.AddCurrency(Coins(count));
  // Neither Initialize nor a refused change writes the file.
  EXPECT_FALSE(IsSaved("currency_data.sav"));

  // Taking the exact balance is allowed and leaves 0, which is why the file then shows 30 and not
  // 130.
  EXPECT_TRUE(wallet.TryRemoveCurrency(Coins(100)));
  wallet.AddCurrency(Coins(30));
  EXPECT_EQ(folders.ReadSaved("currency_data.sav"), "{\n  \"coins\": 30\n}");
  EXPECT_THAT(changes, ElementsAre(-100, 30));
}

TEST_F(WalletTest, ASavedBalanceSaturatesAndClearingRemovesIt) {
  // The saved balance is 47 below INT_MAX, so adding 500 would overflow by 453. The sum has to
  // stop at the limit and not wrap to a negative number.
  folders.WriteSaved("currency_data.sav", R"({"coins": 2147483600})");
  wallet.Initialize();
  wallet.AddCurrency(Coins(500));
  EXPECT_EQ(Balance(), INT_MAX);

  int shown = 0;
  // The listener reads the balance from inside the event, which proves that the starting amount is
  // back in place before anyone is told.
  const auto listening = wallet.CurrencyClearedEvent.Subscribe([&] { shown = Balance(); });
  wallet.Clear();
  EXPECT_EQ(shown, 100);
  // Clearing deletes the record. The starting 100 is not written in its place.
  EXPECT_FALSE(IsSaved("currency_data.sav"));
}

TEST_F(WalletTest, ANegativeBalanceIsRefusedByName) {
  folders.WriteSaved("currency_data.sav", R"({"coins": -40})");
  wallet.Initialize();
  // The result is 0 and not the starting 100: a refused number does not start the wallet over, as
  // an unreadable file does in the next test.
  EXPECT_EQ(Balance(), 0);
  EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("'coins' cannot be negative, and -40 is refused")));
}

TEST_F(WalletTest, ADamagedFileStartsOverAndMisuseIsAnError) {
  // Asking before Initialize is an error, not a balance of zero.
  EXPECT_THROW(Balance(), InvalidOperationException);
  folders.WriteSaved("currency_data.sav", R"({"coins": "many"})");
  wallet.Initialize();
  EXPECT_EQ(Balance(), 100);
  EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("CurrencyData")));

  EXPECT_THROW(wallet.GetCurrencyAmount(CurrencyType{1}), KeyNotFoundException);
  // With no currencies in the config there is no starting amount to return to, so Clear throws.
  currency.UpdateData({});
  EXPECT_THROW(wallet.Clear(), KeyNotFoundException);
}

// The fixture itself plays both progress sources and the review prompt. They are private bases, so
// *this converts to them inside the class, as the member initializers below rely on.
class RateUsTest : public RecordsTest, IDailyChallengesProgress, IPeriodicEventsProgress, IReviewPrompt {
 protected:
  RateUsTest() { config.UpdateData({.IsEnabled = true, .LevelIndexes = {5, 20}}); }

  int LevelIndex() const override { return 5; }
  std::optional<int> CurrentEventCompletedLevels() const override { return eventLevels; }
  // The ticket is handed over even along with an error, so a launch that ignored the error would
  // show up in the launched list.
  Task<Request> RequestReviewFlow() override { co_return Request{requestError, "ticket"}; }
  Task<ErrorCode> LaunchReviewFlow(std::string reviewInfo) override {
    launched.push_back(reviewInfo);
    co_return std::nullopt;
  }

  std::optional<int> eventLevels;
  std::optional<std::string> requestError;
  std::vector<std::string> launched;
  RateUsConfig config;
  // The order of these members matters: the facade takes the user, and the service takes both of
  // them.
  UserData& user = LoadUser();
  PersistentDataFacade facade{user, *this, *this};
  RateUsService rateUs{user, facade, config, *this};
};

TEST_F(RateUsTest, OurDialogComesOnceAtTheFirstListedLevelOfAnyKindOfPlay) {
  const auto canShowAfter = [this](LevelType type) {
    rateUs.SetLoadedLevelType(type);
    return rateUs.CanShowCustomRateUsDialog();
  };
  // 20 is in the list but is not its first level, so the dialog stays away. The daily challenge
  // has its own index, 5, and passes.
  user.SetLevelIndex(20);
  EXPECT_FALSE(canShowAfter(LevelType::Standard));
  EXPECT_TRUE(canShowAfter(LevelType::DailyChallenge));
  // With no event running there is no completed level, which the facade reports as -1.
  EXPECT_EQ(facade.GetCurrentLevelIndex(LevelType::PeriodicEvent), -1);
  eventLevels = 5;
  EXPECT_TRUE(canShowAfter(LevelType::PeriodicEvent));

  user.SetLevelIndex(5);
  EXPECT_TRUE(canShowAfter(LevelType::Rare));
  user.SetRateUsShown(true);
  EXPECT_FALSE(canShowAfter(LevelType::Standard));

  user.SetRateUsShown(false);
  // UpdateData replaces the whole record, so the levels set by the fixture are gone. Being enabled
  // is not enough without a listed level.
  config.UpdateData({.IsEnabled = true});
  EXPECT_FALSE(canShowAfter(LevelType::Standard));
}

TEST_F(RateUsTest, TheStoresPromptIsOnlyForPlayersWhoSaidYes) {
  user.SetLevelIndex(20);
  user.SetRateUsShown(true);
  // The player has seen the dialog but not agreed, so nothing is launched.
  rateUs.TryShowNativeRateUsDialog();
  EXPECT_TRUE(launched.empty());

  user.SetRateUs(true);
  rateUs.TryShowNativeRateUsDialog();
  // From here the request fails. The launched list must keep its single ticket, and the failure is
  // logged, not thrown.
  requestError = "Offline";
  rateUs.TryShowNativeRateUsDialog();
  EXPECT_THAT(launched, ElementsAre("ticket"));
  EXPECT_THAT(engine.TakeErrors(), ElementsAre("ANDROID_REVIEW RequestReviewFlow completed with error: Offline"));

  // The same player at the same level was just prompted, so it is the level type that holds the
  // prompt back.
  rateUs.SetLoadedLevelType(LevelType::Rare);
  EXPECT_FALSE(rateUs.CanShowNativeRateUsDialog());
}

TEST(LocalizationServiceTest, StartsInThePlayersLanguageElseTheDevicesElseEnglish) {
  struct Case {
    bool enabled;
    std::string device, chosen, shown, stored;
  };
  // A choice that is not available ("xx") shows the device's language but stays stored. With the
  // service disabled, English is both shown and stored, over the player's choice.
  for (const auto& [enabled, device, chosen, shown, stored] : std::vector<Case>{
           {true, "en", "es", "es", "es"},
           {true, "es", "", "es", "es"},
           {true, "ja", "", "en", "en"},
           {true, "es", "xx", "es", "xx"},
           {false, "es", "es", "en", "en"},
       }) {
    // A new engine for each case starts from that case's device language, untouched by what the
    // case before selected.
    const TestEngine engine({.locale = device});
    SignalBus bus;
    const BoosterConfig boosters;
    const LevelsConfig levels;
    UserData user(bus, boosters, levels, PathService());
    user.SetLocale(chosen);
    LocalizationConfig config;
    config.UpdateData({enabled});

    LocalizationService(user, config).SetInitLocale();
    EXPECT_EQ(Localization().SelectedLocale().value().code, shown) << device << ' ' << chosen;
    EXPECT_EQ(user.Locale(), stored) << device << ' ' << chosen;
  }
}

TEST(AppStatusMonitorTest, EachLifecycleEventIsOneStatus) {
  TestEngine engine;
  std::vector<AppStatus> heard;
  const auto listening = engine.NewCanvas().Add<AppStatusMonitor>().AppStatusChanged.Subscribe(
      [&](AppStatus status) { heard.push_back(status); });

  using enum LifecycleInput;
  for (const auto event : {FocusLost, Paused, Resumed, FocusGained}) engine.Send(event);
  // Shutdown is what yields the final Quit, so the subscription has to be alive until then.
  engine.Shutdown();
  EXPECT_THAT(heard, ElementsAre(AppStatus::Unfocused, AppStatus::Paused, AppStatus::Unpaused, AppStatus::Focussed,
                                 AppStatus::Quit));
}

TEST(PlayerProfileServiceTest, CountsWholeDaysSinceTheFirstLaunchEvenWithABrokenBuildFile) {
  const TestFolders folders;
  // Declared outside the block because it is initialized twice, under two engines that share the
  // same folders.
  PlayerProfileService profile;
  {
    folders.WriteAsset("buildNumber.json", R"({"buildNumber": 57})");
    const TestEngine first(folders.Complete());
    profile.Initialize();
    EXPECT_EQ(profile.BuildNumber(), 57);
    EXPECT_EQ(profile.DaysInGame(), 0);
  }

  // Broken JSON gives build number 0 and one logged error, and the day count goes on regardless.
  folders.WriteAsset("buildNumber.json", "{");
  // 95 hours are 3 days and 23 hours, and the unfinished day is not counted.
  TestEngine later(folders.Complete({.now = SimulatedClock::kDefaultStart + 95h}));
  profile.Initialize();
  EXPECT_EQ(profile.BuildNumber(), 0);
  EXPECT_EQ(profile.DaysInGame(), 3);
  EXPECT_THAT(later.TakeErrors(), ElementsAre(HasSubstr("buildNumber.json")));
}

}  // namespace
}  // namespace mornetta
