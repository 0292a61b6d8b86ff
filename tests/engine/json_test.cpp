/*
 * Checks how described types are written as JSON and read back, along with the enum names and the
 * ordered map that this relies on. A type lists its fields in Describe, and the same list serves
 * writing, reading and resetting. Two small types cover the kinds of field, and the tests set the
 * styles side by side: record against field form, populating against overlaying. The last tests
 * work on JSON values and raw text with no described type.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/json/fields.hpp"
#include "engine/locale/date_time.hpp"

namespace mornetta {

// The negative value, the gap at 2 and the trailing underscore are deliberate cases: the
// underscore is needed because continue is a keyword, and it is dropped from the name as written.
enum class Gait { back = -1, walk = 1, continue_ = 3 };
enum class Answer { Gone = 410 };
// The listed name takes precedence over the declared one: Gone is written as gone.
constexpr auto Describe(Answer) { return std::to_array<EnumEntry<Answer>>({{Answer::Gone, "gone"}}); }

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The defaults are not zero, so a test can tell a field that kept its default from one that was
// cleared.
struct Step {
  int size = 1;
  std::string note = "new";

  void Describe(Fields& fields) {
    fields("size", size);
    fields("note", note);
  }
};

struct Walk {
  int count = 0;
  float time = 0;
  Gait gait = Gait::walk;
  std::optional<std::string> name;
  std::optional<OrderedMap<Gait, int>> uses;
  std::vector<Step> steps;
  std::shared_ptr<Step> last;
  DateTime date;
  bool kept = false;

  void Describe(Fields& fields) {
    fields("count", count);
    fields("time", time);
    fields("gait", gait);
    fields("name", name);
    fields("uses", uses);
    fields("steps", steps);
    fields("last", last);
    fields("date", date);
    // A property is written in its place like the other fields, but ResetFields passes it over.
    fields.Property("kept", kept);
  }
};

TEST(EnumNames, ComeFromTheDeclarationOrFromAList) {
  EXPECT_THAT(EnumValues<Gait>(), ElementsAre(Gait::back, Gait::walk, Gait::continue_));
  // A value without a name is written as its number, and ParseEnum takes numbers as well as names.
  EXPECT_EQ(fmt::format("{} {} {}", Gait::continue_, Gait{2}, Answer::Gone), "continue 2 gone");
  EXPECT_EQ(ParseEnum<Gait>("continue"), Gait::continue_);
  EXPECT_EQ(ParseEnum<Gait>("-1"), Gait::back);
  // Names must match in case, a number must be the whole text, and it must fit the enum's type.
  for (const char* text : {"Walk", "", "1x", "99999999999"}) EXPECT_EQ(ParseEnum<Gait>(text), std::nullopt) << text;
}

TEST(OrderedMap, KeepsItsOrderThroughOverwritingAndErasing) {
  OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
  // Overwriting a keeps its place at the front of what remains, while c, erased and added again,
  // goes to the end.
  map.insert_or_assign("a", 4);
  map.erase("c");
  map["c"] = 5;
  EXPECT_EQ(ToCompactJson(map), R"({"a":4,"b":3,"c":5})");
  EXPECT_EQ(map.at("b"), 3);
  EXPECT_THROW(map.at("d"), KeyNotFoundException);
}

TEST(JsonFields, RecordStyleIsIndentedAndReadsBack) {
  // The float must come out as 12.2, without the digits that widening it to a double would add. An
  // enum is written as a number when it is a value, but by name when it is a key.
  Walk walk{.count = 2, .time = 12.2F, .uses = {{{Gait::continue_, 1}, {Gait::walk, 2}}}, .steps = {{3, "año \"1\""}}};
  const std::string text = R"({
  "count": 2,
  "time": 12.2,
  "gait": 1,
  "name": null,
  "uses": {
    "continue": 1,
    "walk": 2
  },
  "steps": [
    {
      "size": 3,
      "note": "año \"1\""
    }
  ],
  "last": null,
  "date": "0001-01-01T00:00:00",
  "kept": false
})";
  EXPECT_EQ(ToJson(walk), text);
  EXPECT_EQ(ToJson(FromJson<Walk>(text)), text);
}

TEST(JsonFields, FieldStyleWritesWhatIsAbsentAsEmpty) {
  // Where the record style writes null, this style writes an empty map for uses and a default step
  // for last.
  EXPECT_EQ(ToFieldJson(Walk()), R"({"count":0,"time":0.0,"gait":1,"name":"","uses":{},"steps":[],)"
                                 R"("last":{"size":1,"note":"new"},"date":"0001-01-01T00:00:00","kept":false})");
}

TEST(JsonFields, PopulatingMergesAndOverlayingReplacesLists) {
  // A fresh value is built for each call because last is a shared pointer: two copies of one walk
  // would share the step, and a merge into one would show in the other.
  const auto start = [] {
    return Walk{.count = 5,
                .name = "old",
                .uses = {{{Gait::walk, 1}, {Gait::back, 2}}},
                .steps = {{7}},
                .last = std::make_shared<Step>(9, "mine")};
  };
  const char* text = R"({"other":[1],"name":null,"uses":{"walk":3},"steps":[{"size":8}],"last":{"size":4}})";
  Walk populated = start();
  Walk overlaid = start();
  PopulateJson(text, populated);
  OverlayJson(text, overlaid);

  // What both ways have in common: an unknown field is skipped, an absent one keeps its value, and
  // maps and objects are merged, so back stays 2 and the note stays mine.
  for (const Walk& walk : {populated, overlaid}) {
    EXPECT_EQ(walk.count, 5);
    EXPECT_EQ(ToCompactJson(walk.uses), R"({"walk":3,"back":2})");
    EXPECT_EQ(ToCompactJson(walk.last), R"({"size":4,"note":"mine"})");
  }
  // Populating adds the new step after the old one and lets null clear the name. Overlaying
  // replaces the list, starting from a default step, and takes null as nothing said.
  EXPECT_EQ(populated.steps.size(), 2U);
  EXPECT_EQ(populated.name, std::nullopt);
  EXPECT_EQ(ToCompactJson(overlaid.steps), R"([{"size":8,"note":"new"}])");
  EXPECT_EQ(overlaid.name, "old");
}

TEST(JsonFields, AFailedPopulateKeepsWhatCameBeforeAndAFailedOverlayNothing) {
  for (const char* text :
       {R"({"gait":3,"time":"x","count":12})", R"({"gait":3,"count":12)", R"({"gait":3,"steps":[{},)"}) {
    SCOPED_TRACE(text);
    Walk walk;
    EXPECT_THROW(OverlayJson(text, walk), FormatException);
    EXPECT_EQ(walk.gait, Gait::walk);
    EXPECT_THROW(PopulateJson(text, walk), FormatException);
    // Populating had set the gait before it failed. The 12 at the cut end of the second text and
    // the list left open in the third are not taken, since neither was complete. The same walk
    // serves both calls because the failed overlay left it untouched.
    EXPECT_EQ(ToJson(walk), ToJson(Walk{.gait = Gait::continue_}));
  }
}

TEST(JsonFields, BadInputIsAnErrorThatNamesTheField) {
  const std::pair<std::string, std::string> cases[]{
      {R"({"steps":[{},{"size":"3"}]})", "Field 'steps[1].size': Expected a whole number, found a text."},
      {R"({"count":null})", "'count'"},
      {R"({"count":1.5})", "'count'"},
      {R"({"count":2147483648})", "out of range"},
      {R"({"count":18446744073709551615})", "out of range"},
      {R"({"count":1e30})", "out of range"},
      {R"({"time":1e300})", "out of range"},
      {R"({"uses":{"run":1}})", "'uses.run'"},
      {R"({"date":"2025-02-30T00:00:00"})", "'date'"},
      {"{\"name\":\"\xFF\"}", "UTF-8"},
      {"{\"other\":" + std::string(100'000, '['), "levels deep"},
      {"[]", "Expected an object"},
      {"null", "null"},
      {"", "Not valid JSON"},
      {"{} {}", "Not valid JSON"},
  };
  // The numbers lie just past an int, at the top of the unsigned 64-bit range, or beyond a float.
  // The run of 100,000 brackets sits under an unknown field, so the depth limit holds even for
  // what is skipped.
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { FromJson<Walk>(text); }, ThrowsMessage<FormatException>(HasSubstr(message)))
        << text.substr(0, 40);
  }
}

TEST(JsonFields, WhateverIsWrittenCanBeRead) {
  // JSON has no NaN or infinity and must be valid UTF-8. So NaN reads back as 0, infinity as the
  // largest float, and the stray byte as the replacement character, while the unnamed gait
  // survives as a number.
  const Walk walk = FromJson<Walk>(ToJson(Walk{.time = NAN, .gait = Gait{7}, .name = "a\xFF"}));
  EXPECT_EQ(walk.time, 0);
  EXPECT_EQ(walk.gait, Gait{7});
  EXPECT_EQ(walk.name, "a\uFFFD");
  EXPECT_EQ(FromJson<float>(ToJson(INFINITY)), std::numeric_limits<float>::max());

  using Stages = std::map<int, std::set<std::int64_t>>;
  // The large number is 2^53 + 1, which a double cannot hold, so whole numbers must not pass
  // through one. A 3.0 still counts as whole.
  EXPECT_EQ(FromJson<Stages>(R"({"-2":[9007199254740993,3.0]})"), (Stages{{-2, {3, 9007199254740993}}}));
  EXPECT_EQ(FromJson<Color>(R"("#FF000000")"), (Color{1, 0, 0, 0}));
}

TEST(JsonFields, ResettingSparesProperties) {
  Walk walk{.count = 3, .name = "x", .steps = {{}}, .kept = true};
  ResetFields(walk);
  // Resetting clears to zero, not to the declared defaults: the gait becomes 0, which has no name,
  // instead of walk.
  EXPECT_EQ(ToJson(walk), ToJson(Walk{.gait = Gait{}, .kept = true}));
}

TEST(JsonTree, ChangingAValueLeavesItsSourceAlone) {
  // With a key given twice, the last one counts, so a is true.
  const Json source = Json::Parse(R"({"b":[1],"a":1,"a":true})");
  Json list = source.At("b");
  Json copy = source;
  copy.Set("b", list.Add("x")).Set("c", 0.5);
  EXPECT_EQ(source.At("b").Compact(), "[1]");
  EXPECT_EQ(copy.At("b").Compact(), R"([1,"x"])");
  EXPECT_TRUE(source.At("a").AsBool());
  EXPECT_FALSE(source.Find("c"));
}

TEST(JsonTree, AListSplitsIntoItsItemsTextsWithoutReadingThem) {
  struct Case {
    std::string_view text;
    std::vector<std::string_view> items;
  };
  // Commas and brackets inside quotes do not split, an item keeps its leading space, and items are
  // not checked: {] passes as one. A byte order mark is skipped, and a zero byte ends the text,
  // which is why that view needs its length.
  for (const auto& [text, items] : {
           Case{"[]", {}},
           {"\xEF\xBB\xBF \n[ ]\r\n", {}},
           {R"([1,"a,]\"}",{"b":[2,{}]}, [[]]])", {"1", R"("a,]\"}")", R"({"b":[2,{}]})", " [[]]"}},
           {"[1 2, {]]", {"1 2", " {]"}},
           {std::string_view("[1]\0[", 5), {"1"}},
       }) {
    EXPECT_EQ(Json::SplitItems(text), items) << text;
  }
  for (const auto text : {std::string_view(""), std::string_view("{}"), std::string_view("["), std::string_view("[1"),
                          std::string_view("[1,"), std::string_view("[,1]"), std::string_view("[1,]"),
                          std::string_view("[1,,2]"), std::string_view("[1] 2"), std::string_view(R"(["a])"),
                          std::string_view("[[1]"), std::string_view("[1\0]", 4)}) {
    EXPECT_THROW(Json::SplitItems(text), FormatException) << text;
  }
  EXPECT_THAT([] { Json::SplitItems("{}"); }, ThrowsMessage<FormatException>(HasSubstr("Expected a list")));
}

}  // namespace
}  // namespace mornetta
