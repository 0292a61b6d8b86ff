/*
 * Holds the shipped configuration files and string tables against the record types that read them,
 * then checks rules of the config classes on values written in the tests. The shipped tests start
 * a TestEngine first and load through it, so a key missing from a file or a translation fails here
 * and not in play. The later tests feed a config through UpdateData, OverlayJson or a patched
 * asset and look at what its getters give back.
 */
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/assets/asset_store.hpp"
#include "engine/json/fields.hpp"
#include "engine/locale/localization.hpp"
#include "foundation/config/ads_config.hpp"
#include "foundation/config/app_configs.hpp"
#include "foundation/config/booster_config.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/config/notification_config.hpp"
#include "support/test_engine.hpp"

namespace mornetta {
namespace {

using enum BoosterName;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Lists top-level keys alone. A key inside a nested object or a list entry is not looked at, so
// the comparison below does not cover it.
std::vector<std::string> KeysOf(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.Members()) keys.push_back(key);
  return keys;
}

Json ParseAsset(const std::string& key) { return Json::Parse(Assets().Text(key)); }

// The fold over the comma operator runs the check for one record type after another, left to
// right, and each type names its file through kFile.
template <class... Records>
void ExpectFilesToMatchRecords() {
  const auto check = [](std::string_view file, const Config& record) {
    // The expected keys come from writing the loaded record back out, so the test fails both for a
    // key that the file lacks and for one that the record does not know.
    EXPECT_THAT(KeysOf(ParseAsset(fmt::format("config/{}.json", file))),
                testing::UnorderedElementsAreArray(KeysOf(WriteJson(record))))
        << file;
  };
  (check(Records::kFile, *LoadConfig<Records>()), ...);
}

// Reading skips a key that it does not know, so a misspelt one would quietly be zero.
TEST(ShippedConfigTest, EveryFileHasExactlyItsRecordsKeys) {
  const TestEngine engine;
  ExpectFilesToMatchRecords<AdsConfig, AppConfig, BoosterConfig, BootstrapConfig, CurrencyConfig, DevelopmentConfig,
                            EnergyConfig, GameplayConfig, GdprLinks, LevelsConfig, LivesConfig, LocalizationConfig,
                            NotificationConfig, RateUsConfig>();
}

TEST(ShippedConfigTest, EveryBoardFitsAndEveryBoosterHasAPrice) {
  const TestEngine engine;
  const auto gameplay = LoadConfig<GameplayConfig>();
  for (int side = 3; side <= 7; ++side) {
    using testing::Field;
    // Contains is satisfied by one entry that has both the side and a fitting size, so a side with
    // no entry at all fails too.
    const auto entry = [side](auto size) {
      return testing::Contains(AllOf(Field(&SizeConfig::LevelSize, side), Field(&SizeConfig::Size, size)));
    };
    // The division is between integers: side 3 allows 120 to 320, and side 7 allows 120 to 137, as
    // 960 / 7 is cut down to 137.
    EXPECT_THAT(gameplay->CellSizes(), entry(AllOf(testing::Ge(120), testing::Le(960 / side))));
    EXPECT_THAT(gameplay->CellFontSizes(), entry(testing::Ge(36)));
  }
  const auto boosters = LoadConfig<BoosterConfig>();
  // The names come from the enum itself, so a booster added without a price fails here with no
  // change to the test.
  for (const auto name : EnumValues<BoosterName>()) EXPECT_NO_THROW(boosters->GetBoosterPriceSetting(name));
}

TEST(ShippedConfigTest, EveryReminderIsWrittenInBothLanguages) {
  const TestEngine engine;
  const auto config = LoadConfig<NotificationConfig>();
  for (const char* file : {"strings/en.json", "strings/es.json"}) {
    const auto texts = ParseAsset(file);
    // The last message is a single value and is wrapped in a vector, so that the three sources can
    // share one loop.
    for (const auto& messages : {config->DailyNotificationMessages(), config->RepeatSessionNotificationMessages(),
                                 std::vector{config->LastNotificationMessage()}}) {
      // Without this an empty list would pass, since the loop below would check nothing.
      EXPECT_FALSE(messages.empty());
      for (const auto& message : messages) {
        EXPECT_TRUE(texts.Find(message.TitleKey()) && texts.Find(message.BodyKey())) << file << message.TitleKey();
      }
    }
  }
}

TEST(ShippedConfigTest, EveryLanguageHasTheSameKeysAndPlaceholders) {
  const TestEngine engine;
  // Reduces a language to a set that can be compared: the key of a text that is not empty, and the
  // key with each placeholder in it. "{0} of [max]" under "a" gives "a", "a {0}" and "a [max]".
  // Order and repetition of placeholders are lost, so a translation may move them about.
  const auto outline = [](const std::string& language) {
    const std::regex placeholder(R"(\{[^}]*\}|\[\w+\])");
    std::set<std::string> entries;
    for (const auto& [key, value] : ParseAsset(fmt::format("strings/{}.json", language)).Members()) {
      const std::string text = value.AsText();
      // A text left empty in one language but filled in the other shows up as a missing key.
      if (!text.empty()) entries.insert(key);
      // The iterator refers to both the string and the regex, so both must be named locals that
      // outlive the loop.
      for (std::sregex_iterator found(text.begin(), text.end(), placeholder), end; found != end; ++found) {
        entries.insert(key + " " + found->str());
      }
    }
    return entries;
  };
  for (const Locale& locale : Localization().AvailableLocales()) {
    EXPECT_THAT(outline(locale.code), testing::ContainerEq(outline("en"))) << locale.code;
  }
}

TEST(ConfigTest, ABrokenFileNamesItselfAndTheField) {
  const TestFolders folders;
  // The patch has to be in place before the engine is built from these folders. The price is text
  // where a number belongs, and the error must give the path down to the list index.
  folders.PatchAsset("config/boosters.json", R"({"booster_price_settings": [{"price": "free"}]})");
  const TestEngine engine(folders.Complete());
  EXPECT_THAT([] { LoadConfig<BoosterConfig>(); },
              ThrowsMessage<FormatException>(
                  AllOf(HasSubstr("config/boosters.json"), HasSubstr("booster_price_settings[0].price"))));
}

TEST(ConfigTest, BoostersFollowTheSwitchesAndKeepTheirSettingsUntilInitialized) {
  BoosterConfig config;
  // Two price entries share booster_type 3. The lookup for magnifier below gives 60, so the first
  // entry wins over the later 70.
  config.UpdateData(FromFieldJson<BoosterRemoteConfigData>(R"({
    "enable_multiple_boosters_system": true, "show_word_syllables_initial": 9, "fireworks_initial": 4,
    "magnifier_enabled": true, "magnifier_initial": 1, "magnifier_reward": 2, "magnifier_open_level": 3,
    "booster_price_settings": [{"booster_type": 3, "achieve_booster_type": 1, "price": 60},
                               {"booster_type": 3, "price": 70}]})"));
  EXPECT_EQ(config.GetBoosterRewardCount(magnifier), 2);
  EXPECT_EQ(config.GetBoosterOpenLevel(magnifier), 3);
  // With the multiple booster system on, this reads -1 although an initial count of 9 was given.
  // The end of the test shows the reverse, with the system off.
  EXPECT_EQ(config.GetBoosterInitialCount(show_syllables), -1);
  EXPECT_EQ(config.GetBoosterSettings(fireworks), std::nullopt);
  EXPECT_EQ(config.GetBoosterPriceSetting(magnifier).Price, 60);
  EXPECT_THAT([&] { config.GetBoosterPriceSetting(fireworks); },
              ThrowsMessage<KeyNotFoundException>("BoosterConfig: Booster type not found in config: fireworks"));

  // New data alone changes no settings already in use: magnifier still reads 1, not 8, until
  // Initialize is called. The system switch is left out here, so it falls back to its default.
  config.UpdateData({.ShowWordSyllablesInitial = 6, .MagnifierEnabled = true, .MagnifierInitial = 8});
  EXPECT_EQ(config.GetBoosterInitialCount(magnifier), 1);
  config.Initialize();
  EXPECT_EQ(config.GetBoosterInitialCount(magnifier), -1);
  EXPECT_EQ(config.GetBoosterInitialCount(show_syllables), 6);
}

TEST(ConfigTest, AdvertsInALevelShareTheMinimumLevelAndUnitsFollowTheDevice) {
  TestEngine engine;
  AdsConfig config;
  OverlayJson(R"({"inter_min_level": 10, "gameplay_inter_minLevel": 25,
                  "banner_unit_id": {"android": "a", "ios": "i"}})",
              config);
  // Both keys are given, 10 and 25, and the general one decides.
  EXPECT_EQ(config.GameInterstitialMinLevel(), 10);
  EXPECT_EQ(config.BannerUnitId(), "a");
  // The unit is picked at the moment of the call, so a changed device is seen without loading the
  // config again.
  engine.device.system = OperatingSystem::Ios;
  EXPECT_EQ(config.BannerUnitId(), "i");
}

TEST(ConfigTest, DeveloperSwitchesCountInTheEditorAlone) {
  DevelopmentConfig config;
  OverlayJson(R"({"hide_banner_ads": true})", config);
  for (const auto profile : EnumValues<BuildProfile>()) {
    const TestEngine engine({.profile = profile});
    EXPECT_EQ(config.SkipBannerAds(), profile == BuildProfile::Editor);
    // This switch was not set, so it stays false even in the editor, where switches count.
    EXPECT_FALSE(config.SkipRewardedAds());
  }
}

TEST(ConfigTest, NightTimesAreTodaysAndEmojiNamesAreExact) {
  const TestEngine engine;
  NotificationConfig config;
  // UpdateData accepts a time that cannot be read. The failure comes when the getter is called,
  // and it names the field.
  config.UpdateData({.NightTimeStart = "21:30", .NightTimeEnd = "dawn"});
  EXPECT_EQ(config.NightTimeStart(), DateTime::Today().AddHours(21.5));
  EXPECT_THAT([&] { config.NightTimeEnd(); }, ThrowsMessage<FormatException>(HasSubstr("night_time_end")));

  EXPECT_EQ(EmojiGroupConfig().GetEmoji("brain"), "🧠");
  // The lookup minds upper and lower case, and an unknown name gives a fallback sign, not an
  // exception.
  EXPECT_EQ(EmojiGroupConfig().GetEmoji("Brain"), "❗");
}

}  // namespace
}  // namespace mornetta
