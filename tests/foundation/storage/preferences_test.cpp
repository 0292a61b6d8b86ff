/*
 * Checks small values kept in the preferences, and one string kept in a file, by comparing what
 * the objects return with the raw text they leave in the store. Several tests write to the store
 * behind an object's back. That tells the PrefEnum and PrefColor values, which look at the store
 * on each read, from PrefsDouble, which keeps what it first read. Tests that touch the store build
 * their TestEngine before any value.
 */
#include "foundation/storage/preferences.hpp"

#include <gmock/gmock.h>

#include "foundation/storage/local_data.hpp"
#include "foundation/storage/prefs_data.hpp"
#include "support/console_lines.hpp"
#include "support/test_engine.hpp"

namespace mornetta {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::StartsWith;

struct Ear {
  void OnSound(bool on) { heard.push_back(on); }
  std::vector<bool> heard;
};

TEST(PrefValue, StoresAndAnnouncesOnlyRealChanges) {
  TestEngine engine;
  const ConsoleLines warnings(LogLevel::Warning);
  Preferences preferences;
  PrefBool& sound = preferences.IsSoundEnabled;
  Ear ear;
  sound.AddListener<&Ear::OnSound>(&ear);
  sound.AddListener<&Ear::OnSound>(&ear);
  EXPECT_THAT(warnings.lines, ElementsAre("OnSound is already registered"));

  // The default is already true, so nothing is written, and the listener first hears the false
  // below.
  sound.Set(true);
  EXPECT_TRUE(Prefs().All().empty());
  sound.Set(false);
  EXPECT_EQ(Prefs().GetInt("sound_enabled", -1), 0);
  // The reset announces the return to true. The second registration was refused, so one removal is
  // enough to silence the listener.
  preferences.ResetAll();
  sound.RemoveListener<&Ear::OnSound>(&ear);
  sound.Set(false);
  EXPECT_THAT(ear.heard, ElementsAre(false, true));

  // A stored 2 reads as false, although the default is true.
  Prefs().SetInt("sound_enabled", 2);
  EXPECT_FALSE(sound.Value());
}

TEST(PrefValue, KeepsEnumerationsByNameAndColoursAsJson) {
  TestEngine engine;
  LogLevel fallback = LogLevel::Debug;
  PrefEnum<LogLevel> level("level", [&] { return fallback; });
  level.Set(LogLevel::Error);
  EXPECT_EQ(Prefs().GetString("level"), "Error");
  // Names match by case, so "error" is unknown and gives the default, which is asked for at the
  // read and not at construction. A bad colour below throws instead.
  Prefs().SetString("level", "error");
  fallback = LogLevel::Warning;
  EXPECT_EQ(level.Value(), LogLevel::Warning);

  PrefColor tint("tint", Color::White());
  tint.Set({0.1F, 0.2F, 0.3F, 0.4F});
  EXPECT_EQ(tint.Value(), (Color{0.1F, 0.2F, 0.3F, 0.4F}));
  Prefs().SetString("tint", "red");
  EXPECT_THROW(tint.Value(), FormatException);
}

TEST(PrefsData, ReadsOnceAndAnnouncesChanges) {
  TestEngine engine;
  PrefsDouble sum("sum", 2);
  std::vector<double> seen;
  // Observing reports the current 2 at once. Setting 2 again adds nothing, hence the two values
  // seen at the end.
  const auto observing = sum.ReactiveValue().Observe([&](double value) { seen.push_back(value); });
  sum.Set(2);
  EXPECT_FALSE(Prefs().HasKey("sum"));
  sum.Set(1.5);
  EXPECT_EQ(Prefs().GetString("sum"), "1.5");
  // The live object keeps its 1.5. A new one reads "1,5", cannot parse it and falls back to 7, not
  // to 1.5 or 15.
  Prefs().SetString("sum", "1,5");
  EXPECT_EQ(sum.Value(), 1.5);
  EXPECT_EQ(PrefsDouble("sum", 7).Value(), 7);
  EXPECT_THAT(seen, ElementsAre(2, 1.5));
}

TEST(PrefsData, ADateIsStoredOnFirstReadInTheBinaryForm) {
  TestEngine engine;
  engine.clock.utcOffset = 2h;
  // The top two bits hold the kind, the rest the ticks. UTC noon adds 2^62 to the plain number;
  // local 14:00 is stored as its UTC ticks less 2^63. Local time zero lies two hours before the
  // first tick, at -72000000000, so 2^62 is added before 2^63 is taken off.
  const std::pair<DateTime, const char*> forms[]{{DateTime(2026, 3, 7, 12), "639084816000000000"},
                                                 {DateTime::UtcNow(), "5250770834427387904"},
                                                 {DateTime::Now(), "-8584287220854775808"},
                                                 {DateTime().WithKind(DateTimeKind::Local), "-4611686090427387904"}};
  for (const auto& [date, text] : forms) {
    Prefs().DeleteAll();
    EXPECT_EQ(PrefsDate("day", date).Value(), date);
    EXPECT_EQ(Prefs().GetString("day"), text);
    EXPECT_EQ(PrefsDate("day", DateTime::MaxValue()).Value().ToIso8601(), date.ToIso8601());
  }
  // The number has no kind bit, being below 2^62, but exceeds the ticks of the year 9999, about
  // 3.16e18.
  for (const char* text : {"yesterday", "4000000000000000000"}) {
    Prefs().SetString("day", text);
    EXPECT_THROW(PrefsDate("day", {}).Value(), FormatException) << text;
  }
}

TEST(LocalData, KeepsOneStringInAnObjectStream) {
  TestFolders folders;
  TestEngine engine(folders.Complete());
  EXPECT_EQ(LocalDataManger::Load("blob"), std::nullopt);
  EXPECT_THAT(engine.TakeErrors(), ElementsAre(StartsWith("File doesn't exist ")));

  const std::string header = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0"s;
  const std::string text(300, 'x');
  // The length takes two bytes, low seven bits first: 300 is 2 * 128 + 44, giving 44 + 128 = 0xAC,
  // then 2. The s suffix keeps the zero bytes, at which a plain literal would end.
  const std::string stream = header + "\6\1\0\0\0\xAC\2"s + text + "\x0B";
  LocalDataManger::Save("blob", text);
  EXPECT_EQ(folders.ReadSaved("blob.dat"), stream);
  EXPECT_EQ(LocalDataManger::Load("blob"), text);
  LocalDataManger::Save("blob", "año");
  EXPECT_EQ(LocalDataManger::Load("blob"), "año");

  // Cutting at 23 bytes falls between the two length bytes. Further on, a length of 2147483647 is
  // followed by a single character, and a run of 0x80 bytes never ends its length.
  for (const std::string& damaged :
       {""s, header, stream.substr(0, 23), stream.substr(0, stream.size() - 1), header + "\x0F\1\0\0\0\0\x0B"s,
        header + "\6\1\0\0\0\xFF\xFF\xFF\xFF\7x\x0B"s, header + "\6\1\0\0\0"s + std::string(20, '\x80')}) {
    folders.WriteSaved("blob.dat", damaged);
    EXPECT_THROW(LocalDataManger::Load("blob"), InvalidCastException);
  }

  // With true, a second copy goes under Resources. DeleteAll clears the preferences too but leaves
  // that copy.
  LocalDataManger::Save("blob", text, true);
  Prefs().SetInt("key", 1);
  LocalDataManger::DeleteAll();
  EXPECT_FALSE(LocalDataManger::IsDataExist("blob"));
  EXPECT_FALSE(Prefs().HasKey("key"));
  EXPECT_EQ(folders.ReadSaved("Resources/blob.bytes"), stream);
}

TEST(LocalData, TheDigestPutsTheKeyFirst) {
  // This is the digest of "abc": the second argument goes in front of the first.
  EXPECT_EQ(CustomMD5Encryptor::GetMD5Hash("bc", "a"), "900150983CD24FB0D6963F7D28E17F72");
}

}  // namespace
}  // namespace mornetta
