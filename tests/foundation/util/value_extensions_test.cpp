/*
 * Calls the list, array, string, date, enum, byte and object helpers on small literals and
 * compares exact results, together with the exceptions for empty or malformed input. The shuffle
 * and string tests create a TestEngine first and keep it alive throughout; the other tests run
 * without one. Secretive serves the last test, which reaches a private member through the name
 * that Describe gives it.
 */
#include "foundation/util/value_extensions.hpp"

#include <set>

#include <gmock/gmock.h>

#include "engine/core/collection_extensions.hpp"
#include "engine/core/errors.hpp"
#include "foundation/util/object_extensions.hpp"
#include "support/test_engine.hpp"

namespace mornetta {
namespace {

using testing::ElementsAre;

TEST(ListExtensions, ShufflingReachesEveryOrderAndFollowsItsSeed) {
  TestEngine engine;
  std::set<std::vector<int>> orders;
  // Three elements have 3! = 6 orders. An even shuffle misses a given one in 200 rounds with a
  // chance of (5/6)^200, about 1e-16, so a failure is not bad luck.
  for (int i = 0; i < 200; ++i) {
    std::vector list{1, 2, 3};
    IListExtensions::Shuffle(list);
    orders.insert(list);
  }
  EXPECT_EQ(orders.size(), 6U);

  std::string first = "abcdefghij";
  std::string second = first;
  IListExtensions::Shuffle(first, 5);
  IListExtensions::Shuffle(second, 5);
  EXPECT_EQ(first, second);
}

TEST(ListExtensions, CombineAndTakeApart) {
  using namespace IListExtensions;
  std::vector list{1, 2, 1};
  ExceptWith(list, std::vector{1});
  // Removing 1 took out both copies and left {2}; the union then appends 1 and 3 once each, in
  // order of arrival.
  UnionWith(list, std::vector{1, 3, 3});
  UnionWith(list, list);
  EXPECT_THAT(list, ElementsAre(2, 1, 3));
  EXPECT_EQ(PopFirst(list), 2);
  // The list is its own argument here, so the helper must cope with the source shrinking while it
  // removes.
  ExceptWith(list, list);
  EXPECT_THROW(PopLast(list), ArgumentOutOfRangeException);
  EXPECT_THROW(GetRandomElement(list), ArgumentException);
  EXPECT_THROW(GetRandomElement(std::optional<std::vector<int>>()), ArgumentException);

  using namespace IEnumerableExtensions;
  const std::vector<std::optional<int>> gaps{1, {}, 2, {}};
  // Two empty optionals count as equal: they are a duplicate here and a single element in the set
  // below.
  EXPECT_TRUE(ContainsDuplicates(gaps));
  EXPECT_FALSE(ContainsDuplicates(NotNulls(gaps)));
  EXPECT_EQ(ToHashSet(gaps).size(), 3U);
  EXPECT_TRUE(IsNullOrEmpty(std::optional(list)));
}

TEST(ArrayExtensions, TurnRowsIntoGrids) {
  using namespace ArrayExtensions;
  // The rows 1 2 and 3 4 come out turned clockwise by a quarter: 3 1, then 4 2.
  EXPECT_THAT(Flatten(ToSquare(std::vector{1, 2, 3, 4}, 2)), ElementsAre(3, 1, 4, 2));
  EXPECT_THROW(ToSquare(std::vector{1, 2, 3, 4, 5}, 2), ArgumentOutOfRangeException);
  Matrix<int> matrix(2, 3);
  Fill(matrix, [next = 0]() mutable { return ++next; });
  EXPECT_THAT(Flatten(Rotate(matrix, 2, 3)), ElementsAre(4, 1, 5, 2, 6, 3));
}

TEST(StringExtensions, WorkOnCharactersAndMarkUpOnlyWhereAsked) {
  using namespace StringExtensions;
  TestEngine engine;
  EXPECT_EQ(FirstCharToUpper("ñu ñu"), "Ñu ñu");
  EXPECT_EQ(TrimLast("café"), "caf");
  EXPECT_THROW(FirstCharToUpper(""), ArgumentException);
  EXPECT_THROW(TrimLast(""), ArgumentOutOfRangeException);
  EXPECT_EQ(SplitCamelCase("UiServiceAB"), "Ui Service A B");
  // Channels are clamped before conversion: 1.2 gives FF, 0.5 rounds up to 80 and -0.1 gives 00.
  // Bold adds no tag until the profile becomes Editor below.
  EXPECT_EQ(StringExtensions::Color(Bold("x", true), {1.2F, 0.5F, -0.1F}), "<color=#FF8000>x</color>");
  Application().Profile = BuildProfile::Editor;
  EXPECT_EQ(Bold("x", true), "<b>x</b>");
}

TEST(DateTimeExtensions, KeepTheSavedForms) {
  using namespace DateTimeExtensions;
  EXPECT_EQ(StringExtensions::ToDateTime("2025-03-07T14:05:09.250"), DateTime(2025, 3, 7, 14, 5, 9) + 250ms);
  EXPECT_EQ(StringExtensions::ToDateTime("2025-03-07 14:05:09"), DateTime::MinValue());
  EXPECT_EQ(ToInvariantShortDateString(DateTime(2026, 1, 5, 23, 59)), "01/05/2026");
  EXPECT_EQ(FromInvariantShortDateString("01/05/2026"), DateTime(2026, 1, 5));
  EXPECT_THROW(FromInvariantShortDateString("1/5/2026"), FormatException);
  // Only the calendar months count, not the days: 12 * 1 + 3 - 12 = 3.
  EXPECT_EQ(MonthDifference(DateTime(2025, 12, 1), DateTime(2026, 3, 31)), 3);
}

TEST(ValueExtensions, NamesAndBytes) {
  enum class Place { new_ };
  EXPECT_EQ(EnumExtensions::GetName(Place::new_), "new");
  EXPECT_EQ(EnumExtensions::GetName(Place::new_, false), "new_");
  EXPECT_EQ(EnumExtensions::GetName(Place{4}), std::nullopt);

  using namespace ByteArrayExtensions;
  EXPECT_EQ(Decompressed(Compressed("banana")), "banana");
  EXPECT_EQ(SelectBlock("banana", 4, 2), "na");
  // 4 + SIZE_MAX wraps round to 3, so a bounds check that adds offset and count would let this
  // through.
  EXPECT_THROW(SelectBlock("banana", 4, SIZE_MAX), ArgumentOutOfRangeException);
}

class Secretive {
 public:
  void Describe(Fields& fields) { fields("list", _list); }
  int unlisted = 0;

 private:
  std::shared_ptr<std::vector<int>> _list = std::make_shared<std::vector<int>>(1, 1);
};

TEST(ObjectExtensions, ReachListedMembersByName) {
  using namespace ObjectExtensions;
  Secretive original;
  original.unlisted = 1;
  // The copy is taken before the list changes, so it shows whether both objects share one vector.
  const Secretive copy = GenericExtensions::DeepCopyXml(original);
  SetNonPublicValue(original, "list", std::vector{2, 3});
  // Setting an unknown name is silently ignored, while reading one throws, as the last line shows.
  SetNonPublicValue(original, "other", 1);
  EXPECT_THAT(GetNonPublicValue<std::vector<int>>(original, "list"), ElementsAre(2, 3));
  EXPECT_THAT(GetNonPublicValue<std::vector<int>>(copy, "list"), ElementsAre(1));
  EXPECT_EQ(copy.unlisted, 0);
  EXPECT_THROW(GetNonPublicValue<int>(original, "list"), ArgumentException);
  EXPECT_THROW(GetNonPublicValue<int>(original, "other"), ArgumentException);
}

}  // namespace
}  // namespace mornetta
