/*
 * Checks the codecs, the saved preferences and the asset lookup against literal results. The codec
 * tests are plain calls. The others start a TestEngine, whose frames carry preference changes to
 * the disk and whose error list is read back with TakeErrors(). Files that a test needs go into a
 * TestFolders first, since Complete() hands them over when the engine is built.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset_provider.hpp"
#include "engine/assets/asset_store.hpp"
#include "engine/json/fields.hpp"
#include "engine/storage/codecs.hpp"
#include "engine/storage/preference_store.hpp"
#include "support/console_lines.hpp"
#include "support/failing_files.hpp"
#include "support/test_engine.hpp"

namespace mornetta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

TEST(Codecs, AgreeWithOtherTools) {
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Inflate(FromBase64("S0rUzUMgAA==")), "ba-na-na-na-na");
  for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
    EXPECT_EQ(ToBase64(bytes), text);
    // A line break after the padding is accepted, even when it follows no text at all.
    EXPECT_EQ(FromBase64(std::string(text) + "\r\n"), bytes);
    EXPECT_EQ(Gunzip(Gzip(bytes)), bytes);
  }
}

TEST(Codecs, AGzipStreamMayComeInSeveralMembers) {
  // Members are joined and zero bytes after the last one are skipped: 3 + 0 + 5 characters make
  // the 8 expected.
  EXPECT_EQ(Gunzip(Gzip("ba-") + Gzip("") + Gzip("na-na") + std::string(3, '\0')), "ba-na-na");
  // The limit covers the joined output. Neither 3 nor 5 characters exceed 7, but their sum of 8
  // does.
  EXPECT_THROW(Gunzip(Gzip("ba-") + Gzip("na-na"), 7), FormatException);
}

TEST(Codecs, RefuseDamagedAndOversizedData) {
  for (const char* text : {"Zg=", "Z===", "Zg=a", "Zg==Zg==", "Z!==", "Zm9v----"}) {
    EXPECT_THROW(FromBase64(text), FormatException) << text;
  }
  const std::string packed = Gzip(std::string(100'000, 'a'));
  // Tries each cut from no bytes at all to one byte short, so empty input is refused too.
  for (std::size_t size = 0; size < packed.size(); ++size)
    EXPECT_THROW(Gunzip(packed.substr(0, size)), FormatException);
  EXPECT_EQ(Gunzip(packed, 100'000).size(), 100'000U);
  EXPECT_THROW(Gunzip(packed, 99'999), FormatException);
}

TEST(PreferenceStore, IsOnTheDiskWhenTheFrameEnds) {
  TestEngine engine;
  Prefs().SetInt("int", -3);
  Prefs().SetFloat("float", 2);
  Prefs().SetString("text", "año");
  Prefs().SetInt("gone", 1);
  Prefs().DeleteKey("gone");
  engine.RunFrames();
  // The temporary store loads what was saved, so this compares the file and not the values held by
  // Prefs().
  EXPECT_EQ(PreferenceStore().All(), (PreferenceStore::Values{{"int", -3}, {"float", 2.0F}, {"text", "año"}}));
  // An entry of another type counts as absent and yields the fallback.
  EXPECT_EQ(Prefs().GetInt("text", 9), 9);

  const FailingFiles files(1);
  Prefs().SetInt("int", -3);
  engine.RunFrames();
  EXPECT_FALSE(files.HasFailed()) << "nothing changed, so nothing is written";
}

TEST(PreferenceStore, AFailingDiskIsReportedOnceAndLosesNothing) {
  TestEngine engine;
  Prefs().SetInt("key", 1);
  engine.RunFrames();
  {
    const FailingFiles files(1, true);
    Prefs().SetInt("key", 2);
    engine.RunFrames(3);
  }
  EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("preferences.json")));
  EXPECT_EQ(PreferenceStore().GetInt("key"), 1);
  // Nothing is set again here. The change still pending from the failed frames is enough to make
  // this one write.
  engine.RunFrames();
  EXPECT_EQ(PreferenceStore().GetInt("key"), 2);
}

TEST(PreferenceStore, ABrokenFileIsKeptAndItsGoodEntriesAreSaved) {
  // The first text is valid JSON with an entry of an unsupported type, the second ends inside a
  // string.
  for (const char* text : {R"({"odd":[],"ads_removed":1})", R"({"ads_removed":1,"cut":"sho)"}) {
    TestFolders folders;
    folders.WriteSaved("preferences.json", text);
    TestEngine engine(folders.Complete());
    engine.RunFrames();
    EXPECT_EQ(PreferenceStore().All(), (PreferenceStore::Values{{"ads_removed", 1}}));
    EXPECT_EQ(folders.ReadSaved("preferences.bad"), text);
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("preferences.json")));
  }
}

TEST(AssetStore, FindsAssetsByKeyAloneAndNamesTheBadOnes) {
  TestFolders folders;
  // The attribute must match by its whole name, or stroke-width would give a width of 9. The slice
  // reads left, top, right, bottom.
  folders.WriteAsset("art/ui/card.svg", R"(<svg stroke-width="9" width='30px' height = "20" data-slice="1 2 3 4"/>)");
  folders.WriteAsset("art/sizeless.svg", R"(<svg height="2"><rect width="3"/></svg>)");
  folders.WriteAsset("trial/list.json", R"([1, "2"])");
  TestEngine engine(folders.Complete());

  const Sprite card = Assets().GetSprite("ui/card");
  EXPECT_EQ(card->size, Vec2(30, 20));
  EXPECT_EQ(card->slice, (Insets{.left = 1, .right = 3, .top = 2, .bottom = 4}));
  EXPECT_EQ(Assets().GetSprite("ui/card"), card);
  EXPECT_THAT(Assets().Keys("trial/"), ElementsAre("trial/list.json"));

  std::vector<int> list;
  EXPECT_THAT([&] { Assets().LoadJson("trial/list.json", list); },
              ThrowsMessage<FormatException>(HasSubstr("'trial/list.json' is broken. Field '[1]'")));
  // Told once, and shown as a plain square.
  const Sprite sizeless = Assets().GetSprite("sizeless");
  EXPECT_EQ(Assets().GetSprite("sizeless"), sizeless);
  EXPECT_TRUE(sizeless->file.empty());
  EXPECT_EQ(sizeless->pixels.size, Vec2Int(1, 1));
  EXPECT_EQ(sizeless->size, Vec2(1, 1));
  EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("art/sizeless.svg")));
  // As a path this leads to a file that exists, but keys are compared as they are listed.
  EXPECT_THAT([] { Assets().Text("art/../trial/list.json"); },
              ThrowsMessage<KeyNotFoundException>(HasSubstr("art/../")));
}

TEST(AssetStore, EveryShippedPictureHasASizeThatHoldsItsSlice) {
  TestEngine engine;
  const auto keys = Assets().Keys("art/");
  ASSERT_FALSE(keys.empty());
  for (const std::filesystem::path key : keys) {
    const Sprite sprite = Assets().GetSprite(key.lexically_relative("art").replace_extension().string());
    EXPECT_LE(sprite->slice.left + sprite->slice.right, sprite->size.x) << key;
    EXPECT_LE(sprite->slice.top + sprite->slice.bottom, sprite->size.y) << key;
  }
  // A sizeless picture is replaced by a 1 by 1 square that could pass the checks above, so the
  // error list has to reveal it.
  EXPECT_THAT(engine.TakeErrors(), IsEmpty());
}

TEST(AssetProvider, ListsTheKeysOnceAndKeepsToThatList) {
  TestEngine engine;
  ConsoleLines listed(LogLevel::Warning);
  Templates().Add({"Early", [](Node&) {}});
  // This first question fixes the list, so Early is in it and Late, added afterwards, is not.
  EXPECT_TRUE(AssetProvider::IsAddressable("strings/en.json"));
  Templates().Add({"Late", [](Node&) {}});
  EXPECT_TRUE(AssetProvider::IsAddressable("Early"));
  EXPECT_FALSE(AssetProvider::IsAddressable("Late"));
  EXPECT_THAT(listed.lines, testing::Contains("Early").Times(1));
}

}  // namespace
}  // namespace mornetta
