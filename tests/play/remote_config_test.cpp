/*
 * Runs the whole game against a backend under the test's control and checks how the settings it
 * sends, or fails to send, reach play. A test sets the backend's answer first and then starts the
 * game, which logs in, fetches its configuration and keeps a copy in a cache file. Some values
 * hold at once and others from the next start, so several tests quit and start again over the same
 * data folder. Stopping the backend before that second start shows what the cache alone provides.
 * Further tests feed slow, broken or senseless answers and expect the built-in levels and values.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "app/bootstrap/appsflyer_listener_service.hpp"
#include "app/bootstrap/bootstrap_command.hpp"
#include "app/bootstrap/remote_configs.hpp"
#include "commerce/store/iap_service.hpp"
#include "commerce/store/package_names.hpp"
#include "engine/ports/analytics.hpp"
#include "engine/storage/codecs.hpp"
#include "engine/storage/preference_store.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "foundation/services/currency_service.hpp"
#include "foundation/services/localization_service.hpp"
#include "foundation/services/rate_us_service.hpp"
#include "foundation/storage/user_data.hpp"
#include "gameplay/dock/dock.hpp"
#include "gameplay/energy/energy_system.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/level_provider.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/ports/meta_features.hpp"
#include "meta/periodic_events/periodic_event.hpp"
#include "play/play_fixture.hpp"
#include "support/console_lines.hpp"
#include "support/test_backend.hpp"
#include "support/test_levels.hpp"

namespace mornetta {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* kCache = "remote_config_data.config";
// The built-in sequence starts with "flat", so the id of the first level tells whether this answer
// is in force.
constexpr const char* kSmoothFirst = R"({"main_level_sequence": {"entries": [{"level_id": "smooth"}]}})";

class RemoteConfigTest : public PlayTest {
 protected:
  // The backend is a member and so exists before this body runs. Levels, player and settings must
  // all be on disk before Start, which each test calls itself after setting the answers.
  RemoteConfigTest() {
    TestLevels::Write(folders);
    SavePlayerAtLevel(1);
    options.settingsFile = backend.WriteSettings(folders);
  }

  void Launch() {
    Start();
    WaitForScreen("MainMenu");
  }
  // The data folder is left as it is between the two runs, so the second start finds the cache and
  // the player that the first one saved.
  void Relaunch() {
    Quit();
    Launch();
  }
  // Reads index 0 of the sequence, whatever level the player has reached. That is the next level
  // here because the tests save a player at level 1.
  std::string NextLevelId(LevelType type = LevelType::Standard) {
    return Resolve<LevelProvider>().GetLevelAt(0, type).Id();
  }
  // Needs at least one login request to have arrived, since it takes the last element without
  // checking for an empty list.
  Json LastLogin() { return backend.Requests(TestBackend::kLogin).back().Data(); }

  // The parameters of the first such event since the last call; null when there is none.
  Json TakeEvent(std::string_view name) {
    // One answer is searched and the rest of it is dropped, so a test that needs two kinds of
    // event from the same stretch cannot get them with two calls.
    for (const auto& event : Do("events").At("events").Items()) {
      if (event.At("name").AsText() == name) return event.At("params");
    }
    return {};
  }

  // Lasts for the whole test, so its configuration and recorded requests carry over a Relaunch.
  // Tests that try several troubles make a new local backend for each instead.
  TestBackend backend;
};

TEST_F(RemoteConfigTest, TheSegmentsSectionsHaveTheirEffect) {
  // The numbers are chosen to be recognised later: 17 on the board, 4321 coins, and an energy of
  // 30 that drops by 7.
  backend.SetConfigs(R"({
    "main_level_sequence": {"entries": [{"level_id": "banana", "is_hard": true}], "balance_version": "b7"},
    "rare_level_sequence": {"entries": [{"level_id": "smooth"}]},
    "daily_challenge_sequence": {"entries": [{"level_id": "stacked"}]},
    "boosters_settings": {"show_random_syllable_initial": 17, "magnifier_enabled": false, "magnifier_open_level": 1},
    "add_clue_settings": {"_minLevel": 0, "_cuttedClueCount": 1},
    "levels_settings": {"hard_levels_enabled": false},
    "notification_settings": {"daily_notification_hours": [24, 48, 72, 96, 120]},
    "lives_settings": {"use_lives_system": false},
    "ads_settings": {"inter_min_level": 0, "inter_timeout": 0},
    "currency_settings": {"initial_currency_values": [{"currency_type": 0, "amount": 4321}]},
    "rate_us_settings": {"level_indexes": [0]},
    "localization_settings": {"enabled": false},
    "energy_remote_config_data": {"_isEnabled": true, "_maxEnergy": 30, "_submitPrice": 7},
    "inapp_segmentation": {"_coins250": "cheap.250coins"}})");
  Launch();

  const auto login = TakeEvent("app_login");
  EXPECT_EQ(login.At("ab_test_id"), "42");
  EXPECT_EQ(login.At("segmentTitle"), TestBackend::kSegmentTitle);
  EXPECT_EQ(login.At("user_id"), "7");
  EXPECT_EQ(NextLevelId(LevelType::Rare), "smooth");
  EXPECT_EQ(NextLevelId(LevelType::DailyChallenge), "stacked");
  EXPECT_EQ(Resolve<CurrencyService>().GetCurrencyAmount(CurrencyType::Coins), 4321);
  EXPECT_TRUE(Resolve<IRateUsService>().CanShowCustomRateUsDialog());
  EXPECT_FALSE(Resolve<ILocalizationService>().IsLocalizationEnabled());
  EXPECT_EQ(Resolve<IIAPService>().GetProductById(PackageNames::Coins250).value().Id, "cheap.250coins");
  Wait(1s);
  // The 5 stands for the five entries of daily_notification_hours; the other two notifications do
  // not come from that list.
  EXPECT_EQ(Do("notifications").At("notifications").Items().size(), 1 + 5 + 1U);

  EnterLevel();
  const auto level = Resolve<LevelLoader>().LoadedLevelInfo();
  EXPECT_EQ(level->Id(), "banana");
  // The sequence marks "banana" as hard, but hard_levels_enabled is false and overrules the mark.
  EXPECT_FALSE(level->IsHard());
  EXPECT_TRUE(Look().Find("17"));
  // The magnifier's open level of 1 is already reached, so it is magnifier_enabled that keeps it
  // off the screen.
  EXPECT_FALSE(Look().Find("magnifier"));
  // With use_lives_system off, wrong words cost no lives, so three of them must not end the
  // attempt.
  for (int mistakes = 0; mistakes < 3; ++mistakes) SubmitWrongWord();
  Wait(1s);
  EXPECT_FALSE(Shows("TryAgainDialog"));
  // The clues and the energy wait for the next start.
  EXPECT_EQ(Resolve<Dock>().IssuedWords().size(), 3U);
  EXPECT_FALSE(Resolve<EnergyConfig>().IsEnabled());

  // With the backend gone, the segment's values can reach the second start only through the cache
  // that the first one wrote. Just one saved file is removed below, not the whole folder, because
  // the cache has to survive.
  backend.Stop();
  Quit();
  std::filesystem::remove(folders.Data() / "device_data.sav");
  Launch();
  SCOPED_TRACE("from the cache");
  EXPECT_EQ(Resolve<EnergySystem>().EnergyCount(), 30);
  Resolve<UserData>().SetRateUsShown(true);
  EnterLevel();
  SolveWord();
  // One solved word costs one _submitPrice: 30 - 7 = 23.
  EXPECT_EQ(Resolve<EnergySystem>().EnergyCount(), 23);
  SolveLevel();
  // Both inter_min_level and inter_timeout are 0, so an interstitial is already due after the
  // first level.
  WaitUntil([&] { return Look().sheet.has_value(); }, "an interstitial");
  Press("GoToNextLevel");
  WaitForScreen("GameplayUi");
  WaitForPuzzle();
  // This is _cuttedClueCount, 1, in force at last; the first start still issued three words.
  EXPECT_EQ(Resolve<Dock>().IssuedWords().size(), 1U);
}

TEST_F(RemoteConfigTest, TheSegmentSetsTheEventsAndTheDailyChallenges) {
  backend.SetConfigs(R"({
    "periodic_events": {"events": [{"id": "regatta", "title": "The regatta", "icon": "ev_1", "duration_in_hours": 5,
        "stages": [{"artwork_literal": "ev_1_1", "levels": [{"id": "flat"}], "reward": {"booster": 3, "amount": 1}}]}]},
    "periodic_events_settings": {"time_before_first_event_in_hours": 0},
    "daily_challenges_settings": {"enabled": false}})");
  Launch();
  // The checks come after a second start, when the answer to the first is already cached. The
  // event needs no waiting, as time_before_first_event_in_hours is 0.
  Relaunch();
  const auto event = Resolve<IPeriodicEvents>().CurrentEvent();
  ASSERT_TRUE(event);
  EXPECT_EQ(event->Info().Id, "regatta");
  EXPECT_FALSE(Resolve<IDailyChallenges>().FeatureEnabled());
}

TEST_F(RemoteConfigTest, TheLoginCarriesTheInstallsAttribution) {
  // What cannot be read counts as absent, so the SDK is heard.
  beforeGame = [](auto&) { Prefs().SetString(AppsflyerListenerService::AttributionDataKey, "not JSON"); };
  Launch();
  EXPECT_EQ(LastLogin().At("traffic_type"), "organic");
  EXPECT_EQ(LastLogin().At("is_old"), false);
  EXPECT_EQ(LastLogin().At("appsflyer_id"), Resolve<IAppsFlyerSdk>().GetAppsFlyerId());
  EXPECT_THAT(Prefs().GetString(AppsflyerListenerService::AttributionDataKey), HasSubstr("Organic"));

  // Without this reset the hook would run again at the relaunch and overwrite the attribution
  // saved next with text that is not JSON.
  beforeGame = {};
  Prefs().SetString(AppsflyerListenerService::AttributionDataKey,
                    R"({"campaign_id": "C-1", "campaign": "Spring", "af_status": "Non-organic"})");
  Relaunch();
  // The login request carries the campaign_id in lower case, "C-1" as "c-1", while the analytics
  // event below carries the campaign's name, "Spring", as it was saved.
  EXPECT_EQ(LastLogin().At("campaign"), "c-1");
  EXPECT_EQ(LastLogin().At("traffic_type"), "non-organic");
  EXPECT_EQ(LastLogin().At("is_old"), true);
  const auto login = TakeEvent("app_login");
  EXPECT_EQ(login.At("campaign"), "Spring");
  EXPECT_EQ(login.At("trafic_type"), "Non-organic");
}

TEST_F(RemoteConfigTest, ALateAnswerTakesEffectAtTheNextStart) {
  backend.SetConfigs(kSmoothFirst);
  // The request is accepted but its answer is kept back until Release, so the test decides when
  // the answer is late.
  backend.Hold(TestBackend::kConfiguration);
  Start();
  WaitUntil([&] { return !backend.Requests(TestBackend::kConfiguration).empty(); }, "the fetch");
  // Frames that are not paced, to pass the time limit quickly.
  while (!Resolve<BackgroundLoadingProvider>().IsBackgroundLoading()) GetEngine().RunFrame(100ms);
  WaitForScreen("MainMenu");
  backend.Release(TestBackend::kConfiguration);
  // An idle client means that the answer has arrived; the frames after it give the game time to
  // act on it, so that "flat" below is not merely a check made too early.
  WaitUntil([] { return !Http().IsBusy(); }, "the answer");
  Wait(100ms);
  EXPECT_EQ(NextLevelId(), "flat");
  EXPECT_EQ(TakeEvent("app_login").At("ab_test_id"), "0");

  // Now "smooth" can come only from the cache, which proves that the late answer was saved though
  // it was not applied.
  backend.Stop();
  Relaunch();
  EXPECT_EQ(NextLevelId(), "smooth");
}

TEST_F(RemoteConfigTest, ABadBackendCostsAtMostTheTimeLimitAndNoBackendNothing) {
  // On a new install, up to the step after the background group.
  const auto timeOfStartUp = [&] {
    // Removing the folder also removes the cache, so no run profits from an earlier one. The
    // player goes with it and has to be saved again afterwards.
    std::filesystem::remove_all(folders.Data());
    SavePlayerAtLevel(1);
    // Must listen before Start, or the lines that mark the measured stretch could be missed.
    const ConsoleLines log(LogLevel::Information);
    const auto waitForLine = [&](std::string_view line) {
      WaitUntil([&] { return testing::Value(log.lines, Contains(HasSubstr(line))); }, line);
      return Frames().Time();
    };
    Start();
    const auto before = waitForLine("Firebase: Initialized");
    // The cost is the time on the frame clock between the two log lines, so the rest of the
    // start-up does not count towards the limit.
    const auto cost = waitForLine("Requesting Android Notifications") - before;
    while (!Shows("MainMenu") && Frames().Time() < kPatience) GetEngine().RunFrame(HeadlessEngine::kFrame);
    EXPECT_TRUE(Shows("MainMenu"));
    EXPECT_EQ(NextLevelId(), "flat");
    Quit();
    return cost;
  };

  // Without a settings file the game has no backend to ask, so no login may arrive and the stretch
  // has to pass almost at once.
  options.settingsFile.clear();
  EXPECT_LT(timeOfStartUp(), 100ms);
  EXPECT_THAT(backend.Requests(TestBackend::kLogin), IsEmpty());

  using Answer = TestBackend::Answer;
  const std::string spaces(1 << 20, ' ');
  // Each entry spoils one thing, and every run must still reach the menu with "flat" first. In the
  // token case the JSON escapes turn into a real line break once parsed, which would start a
  // header of its own if the token were copied into a request as it is.
  const std::vector<std::pair<const char*, std::function<void(TestBackend&)>>> troubles{
      {"dead", [](auto& it) { it.Stop(); }},
      {"slow", [](auto& it) { it.SetDelay(TestBackend::kLogin, 60s); }},
      {"endless",
       [&](auto& it) { it.SetAnswer(TestBackend::kConfiguration, Answer{.body = spaces, .endless = true}); }},
      {"inflating",
       [](auto& it) {
         // 16 << 20 is 16,777,216 spaces, which gzip packs into a small body, so the size shows
         // only while unpacking.
         it.SetAnswer(TestBackend::kConfiguration,
                      Answer{.body = Gzip(std::string(16 << 20, ' ')), .headers = {{"Content-Encoding", "gzip"}}});
       }},
      {"line break in the token",
       [](auto& it) { it.SetAnswer(TestBackend::kLogin, Answer{.body = R"({"data":{"accessToken":"a\r\nX: b"}})"}); }},
      {"wrong types",
       [](auto& it) {
         // The level sequence is valid, but lives_per_attempt is a list where a number belongs. As
         // "flat" is still expected, one wrong type discards the whole answer, not just its own
         // section.
         it.SetConfigs(R"({"main_level_sequence": {"entries": [{"level_id": "smooth"}]},
                                                        "lives_settings": {"lives_per_attempt": []}})");
       }},
  };
  for (const auto& [name, cause] : troubles) {
    SCOPED_TRACE(name);
    TestBackend troubled;
    options.settingsFile = troubled.WriteSettings(folders);
    cause(troubled);
    // The 100 ms on top of the time limit leave room for the ordinary work of the frames.
    EXPECT_LT(timeOfStartUp(), BackgroundProcessorState::SyncWaitingTime + 100ms);
  }
}

// A request of the start-up that is given up is told once, by its route and why, and without what it carried.
TEST_F(RemoteConfigTest, EachFailedRequestOfTheStartUpIsLoggedOnce) {
  // "onnect" matches the word with a capital or a small c.
  const std::vector<std::tuple<const char*, std::function<void(TestBackend&)>, const char*, const char*>> troubles{
      {"refused", [](auto& it) { it.Stop(); }, TestBackend::kLogin, "onnect"},
      {"a failed login", [](auto& it) { it.SetAnswer(TestBackend::kLogin, TestBackend::Error(500, "Oops")); },
       TestBackend::kLogin, "HTTP status 500"},
      {"a failed fetch", [](auto& it) { it.SetAnswer(TestBackend::kConfiguration, TestBackend::Error(500, "Oops")); },
       TestBackend::kConfiguration, "HTTP status 500"},
  };
  for (const auto& [name, cause, route, why] : troubles) {
    SCOPED_TRACE(name);
    TestBackend troubled;
    options.settingsFile = troubled.WriteSettings(folders);
    cause(troubled);
    const ConsoleLines warnings(LogLevel::Warning);
    const auto failures = [&] {
      std::vector<std::string> lines;
      std::ranges::copy_if(warnings.lines, std::back_inserter(lines),
                           [](const std::string& line) { return line.find("failed after") != std::string::npos; });
      return lines;
    };
    Launch();
    WaitUntil([&] { return !failures().empty(); }, "a failure");
    // Waits on well after the first failure, so that a second report of it would be caught by the
    // check for exactly one line.
    Wait(60s);
    EXPECT_THAT(failures(), testing::ElementsAre(testing::AllOf(
                                HasSubstr(route), HasSubstr(why), testing::Not(HasSubstr(TestBackend::kSecret)),
                                testing::Not(HasSubstr(TestBackend::kAccessToken)), testing::Not(HasSubstr("sig")))));
    Quit();
  }
}

TEST_F(RemoteConfigTest, ValuesThatMakeNoSenseAreLoggedAndTheBuiltInOnesPlayed) {
  // 2147483647 is the largest 32-bit signed integer, so arithmetic on it, such as turning hours
  // into seconds, would overflow an int.
  const auto nonsense = Json::Parse(R"({
    "main_level_sequence": {"entries": []},
    "rare_level_sequence": {"entries": []},
    "boosters_settings": {"show_random_syllable_initial": -1, "magnifier_reward": 0, "fireworks_cells_count": -3,
        "booster_price_settings": [{"booster_type": 9}, {"booster_type": 3, "achieve_booster_type": 5},
                                   {"booster_type": 4, "achieve_booster_type": 1, "price": -90}]},
    "add_clue_settings": {"_minLevel": -1, "_defaultClueCount": 0, "_cuttedClueCount": 99, "_addCluePrice": -30},
    "levels_settings": {"rare_levels_start_level": -1, "rare_levels_interval": 0},
    "notification_settings": {"night_time_start": "dusk", "night_time_end": "25:61", "night_postponed_time": "",
        "repeat_session_hours": 0, "last_notification_hours": 2147483647, "daily_notification_hours": [24, -24]},
    "lives_settings": {"lives_per_attempt": 0, "lives_per_rewarded_video": -3},
    "ads_settings": {"inter_timeout": -1, "gameplay_inter_interval": 0},
    "periodic_events": {"events": [{"id": "hollow", "duration_in_hours": 5, "stages": [{"levels": []}]}]},
    "periodic_events_settings": {"time_between_events_in_hours": -1, "review_period_in_hours": 2147483647},
    "daily_challenges_settings": {"max_reviewable_months": -2},
    "currency_settings": {"initial_currency_values": [{"currency_type": 4, "amount": 1}]},
    "rate_us_settings": {"level_indexes": [-1]},
    "energy_remote_config_data": {"_maxEnergy": 0, "_submitPrice": 51, "_restoreTimeInSeconds": 0}})");
  // Every field above must be refused under its own name, such as 'ads_settings.inter_timeout'. A
  // sensible value added to this JSON would therefore be expected to fail as well.
  for (const auto& [section, values] : nonsense.Members()) {
    for (const auto& [name, value] : values.Members())
      ExpectError(fmt::format("'{}.{}' makes no sense", section, name));
  }
  ExpectError("'daily_challenge_sequence' names no known level");
  // Added to a copy after the loop, because an unknown level is reported in other words than a
  // senseless field.
  backend.SetConfigs(
      Json(nonsense).Set("daily_challenge_sequence", Json::Parse(R"({"entries": [{"level_id": "gone"}]})")).Compact());
  Launch();
  Relaunch();

  // Gathers the settings that the running game uses. With every sent value refused, they must
  // equal the built-in defaults.
  RemoteConfigRecords inForce(GetEngine().GetContainer().ResolveAll<Config>());
  EXPECT_EQ(ToFieldJson(inForce.Defaults().RemoteConfigs()),
            ToFieldJson(Resolve<RemoteConfigRecords>().Defaults().RemoteConfigs()));
  EnterLevel();
  SolveLevel();
  WaitForState("LevelCompleteState");
}

TEST_F(RemoteConfigTest, NoTokenOrSecretIsLoggedOrSaved) {
  std::string written;
  // The callback writes into `written`, which is declared first and so outlives the subscription.
  const auto listening = Console::Written().Subscribe([&](LogLevel, std::string_view line) { written += line; });
  // The doubled braces are literal ones to fmt. The backend thus sends both tokens back inside the
  // configuration, each with a 1 appended, where they could slip into the cache.
  backend.SetConfigs(
      fmt::format(R"({{"echo": ["{}1", "{}1"]}})", TestBackend::kAccessToken, TestBackend::kRefreshToken));
  options.profile = BuildProfile::Development;
  Launch();
  Quit();

  // The cache is compressed, so a plain search of its bytes would find no token even if one were
  // there.
  written += Gunzip(folders.ReadSaved(kCache));
  for (const auto& file : std::filesystem::recursive_directory_iterator(folders.Data())) {
    if (file.is_regular_file()) written += folders.ReadSaved(file.path());
  }
  // Shows that the configuration did get written, so that the missing secrets below are not just
  // the result of an empty text.
  ASSERT_TRUE(testing::Value(written, HasSubstr("echo")));
  for (const auto* secret : {TestBackend::kSecret, TestBackend::kAccessToken, TestBackend::kRefreshToken}) {
    EXPECT_EQ(written.find(secret), std::string::npos) << secret;
  }
}

TEST_F(RemoteConfigTest, ACacheThatCannotBeWrittenStopsNothing) {
  ExpectError("The cache cannot be written");
  // Puts a file beneath the cache's own name, which makes that name a directory that cannot be
  // written as a file.
  folders.WriteSaved(std::filesystem::path(kCache) / "in the way", "");
  backend.SetConfigs(kSmoothFirst);
  Launch();
  EXPECT_EQ(NextLevelId(), "smooth");
}

TEST_F(RemoteConfigTest, CachedDefaultsDoNotHideThoseOfALaterVersion) {
  options.settingsFile.clear();
  Launch();
  // Each round changes the built-in level at index 1, first to banana and then to stacked. The
  // second round would still show banana if defaults cached by the first were preferred.
  for (const auto level : {TestLevels::kBanana, TestLevels::kStacked}) {
    TestLevels::Write(folders, {TestLevels::kSmooth, level});
    Relaunch();
    EXPECT_EQ(Resolve<LevelProvider>().GetLevelAt(1, LevelType::Standard).Id(), Json::Parse(level).At("id").AsText());
  }
}

TEST_F(RemoteConfigTest, ASpanishPlayerKeepsTheSpanishLevels) {
  options.locale = "es";
  // The fetched sequence starts with "smooth", yet the locale's own levels must win, both in the
  // provider and in the level that is really loaded.
  backend.SetConfigs(kSmoothFirst);
  Launch();
  EXPECT_THAT(NextLevelId(), StartsWith("es_main"));
  EXPECT_THAT(NextLevelId(LevelType::DailyChallenge), StartsWith("es_daily"));
  EnterLevel();
  EXPECT_THAT(Resolve<LevelLoader>().LoadedLevelInfo()->Id(), StartsWith("es_main"));
}

}  // namespace
}  // namespace mornetta
