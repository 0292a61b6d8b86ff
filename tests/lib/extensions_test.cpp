/*
 * Checks the lazy sequence operations and the eager list helpers on small lists whose results can
 * be worked out by hand. Lazy results are walked to the end through All or step by step through a
 * cursor, and Traced writes to a string so that the moments of opening and release can be
 * compared. The eager helpers change the list they are given or build a set from it. The random
 * tests check the index arithmetic on fixed draws first, then picks that come from the shared
 * generator.
 */
#include <any>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "lib/common_utils/extensions/linq_extensions.hpp"
#include "lib/common_utils/extensions/list_extensions.hpp"
#include "support/test_engine.hpp"

namespace com::vantorel::common_utils::extensions {
namespace {

using namespace LinqExtensions;
using namespace ListExtensions;
using BuilderTemplateExtensions::With;
using mornetta::ArgumentNullException;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Ints = std::vector<int>;

// A typed null, since a bare nullptr would not tell the templates which list and element type they
// work on.
constexpr Ints* kNoList = nullptr;

template <std::ranges::input_range Range>
auto All(Range&& range) {
  std::vector<std::ranges::range_value_t<Range>> items;
  for (const auto& item : range) items.push_back(item);
  return items;
}

// A sequence of 1, 2 that notes "(" when it is opened and ")" when it is released.
auto Traced(std::string& trace) {
  struct Program {
    Cursor<int> Run() {
      *trace += '(';
      // The pointer owns nothing: its deleter just writes ")". It runs when the body ends and also
      // when the coroutine is destroyed while it waits at a co_yield, so an abandoned walk is
      // noted too.
      const std::unique_ptr<std::string, void (*)(std::string*)> open(trace, [](std::string* text) { *text += ')'; });
      co_yield 1;
      co_yield 2;
    }
    std::string* trace;
  };
  return Sequence<int, Program>({&trace});
}

TEST(LazySequences, AddItemsFunctionsAndSequences) {
  Ints source{1, 2};
  const auto nine = [] { return 9; };
  EXPECT_THAT(All(PrependWith(AppendWith(source, nine), Ints{7, 8})), ElementsAre(7, 8, 1, 2, 9));
  EXPECT_THAT(All(AppendWith(PrependWith(source, 0), source)), ElementsAre(0, 1, 2, 1, 2));
  EXPECT_THAT(All(AppendIf(PrependIf(source, false, nine), [] { return true; }, 3)), ElementsAre(1, 2, 3));
  EXPECT_THAT(All(PrependWith(std::vector<std::string>(), "one")), ElementsAre("one"));
  EXPECT_THAT(All(AppendWith(std::vector{true}, [] { return false; })), ElementsAre(true, false));

  // The condition and the elements are read from source at each walk. With 1, 2 the size is 2 and
  // a 0 goes in front; once 3 is pushed the size is 3, and the same padded gives no 0.
  const auto padded = PrependIf(source, [](const Ints& items) { return items.size() < 3; }, 0);
  EXPECT_THAT(All(padded | std::views::take(2)), ElementsAre(0, 1));
  source.push_back(3);
  EXPECT_THAT(All(padded), ElementsAre(1, 2, 3));
}

TEST(LazySequences, TouchNothingBeforeItIsNeeded) {
  std::string trace;
  const auto ask = [&] { return trace += '?', true; };
  const auto front = PrependIf(Traced(trace), ask, 0);
  const auto back = AppendIf(Traced(trace), ask, Traced(trace));
  auto cursor = front.GetCursor();
  EXPECT_EQ(trace, "");
  EXPECT_EQ(cursor.Current(), std::nullopt);
  // The condition is asked and the 0 is given before the source is opened, hence "?" without "(".
  EXPECT_TRUE(cursor.MoveNext());
  EXPECT_EQ(trace, "?");

  cursor.Dispose();  // outside a walk
  // The cursor was resting on the 0, before the source's walk, so the disposal above ended nothing
  // and this step opens the source and gives 1. The next disposal finds the source open and closes
  // it.
  EXPECT_TRUE(cursor.MoveNext());
  cursor.Dispose();
  EXPECT_EQ(std::exchange(trace, ""), "?()");
  EXPECT_FALSE(cursor.MoveNext());
  EXPECT_EQ(cursor.Current(), 1);
  EXPECT_THROW(cursor.Reset(), mornetta::NotSupportedException);

  // The temporary iterator dies with this statement, which releases the source after one element.
  // There is no "?", because the condition for appending is asked after the source has run out.
  EXPECT_EQ(*back.begin(), 1);
  EXPECT_EQ(std::exchange(trace, ""), "()");
  EXPECT_THAT(All(back), ElementsAre(1, 2, 1, 2));
  EXPECT_EQ(trace, "()?()");
}

TEST(LazySequences, EndAtAnError) {
  std::string trace;
  // The action works on a copy: the first goes from 1 to 2, yet Current stays 1. The second is 2
  // when compared, so it throws, and the source is released at once.
  const auto examined = Examine(Traced(trace), [](int& copy) {
    if (copy++ == 2) throw mornetta::FormatException("two");
  });
  auto cursor = examined.GetCursor();
  EXPECT_TRUE(cursor.MoveNext());
  EXPECT_THROW(cursor.MoveNext(), mornetta::FormatException);
  EXPECT_EQ(trace, "()");
  EXPECT_EQ(cursor.Current(), 1);
  EXPECT_FALSE(cursor.MoveNext());
}

TEST(LazySequences, ConvertAndFilterUntypedElements) {
  // FilterCast<Ints*> drops the null pointer although its type fits. Convert passes on all five
  // elements, and an any that holds a null pointer still has a value.
  const std::vector<std::any> mixed{1, std::string("x"), std::any(), 2, kNoList};
  EXPECT_THAT(All(FilterCast<int>(mixed)), ElementsAre(1, 2));
  EXPECT_THAT(All(FilterCast<Ints*>(mixed)), ElementsAre());
  EXPECT_THAT(All(Convert(mixed, [](const std::any& item) { return item.has_value(); })),
              ElementsAre(true, true, false, true, true));

  const auto error = std::make_shared<std::runtime_error>("");
  const std::vector<std::shared_ptr<std::exception>> errors{nullptr, std::make_shared<std::bad_cast>(), error};
  EXPECT_THAT(All(FilterCast<std::shared_ptr<std::runtime_error>>(errors)), ElementsAre(error));
  EXPECT_THAT(All(FilterCast<std::runtime_error*>(errors)), ElementsAre(error.get()));
}

TEST(Extensions, NoticeAMissingArgumentAtItsFirstUse) {
  const std::function<int()> noFunction;
  const std::function<void(int)> noAction;
  const auto noSource = PrependWith(kNoList, 1);
  auto cursor = noSource.GetCursor();
  EXPECT_TRUE(cursor.MoveNext());
  EXPECT_THROW(cursor.MoveNext(), ArgumentNullException);
  EXPECT_THAT(All(PrependIf(Ints{1}, false, noFunction)), ElementsAre(1));
  EXPECT_THROW(All(AppendWith(Ints{1}, noFunction)), ArgumentNullException);
  EXPECT_NO_THROW(ForEach(Ints(), noAction));
  EXPECT_THROW(ForEach(Ints{1}, noAction), ArgumentNullException);
  EXPECT_NO_THROW(AddRange(kNoList, Ints()));
  EXPECT_THROW(AddRange(kNoList, Ints{1}), ArgumentNullException);
  // A missing comparison is refused even for an empty list, whereas ForEach and AddRange above do
  // without theirs when there is no element to handle.
  EXPECT_THROW(Sort(Ints(), std::function<int(int, int)>()), ArgumentNullException);
  EXPECT_THROW(Mix(kNoList), ArgumentNullException);
  EXPECT_THROW(With(1, noAction), ArgumentNullException);
  EXPECT_THROW(With(1, noAction, std::function<bool()>()), ArgumentNullException);
  EXPECT_TRUE(IsNullOrEmpty(kNoList));
  EXPECT_EQ(RandomObject(kNoList), 0);
}

TEST(Extensions, WorkEagerlyOnListsAndSets) {
  Ints list{3, 1};
  // The list is its own source: 3, 1 becomes 3, 1, 3, 1, and the indexes 0 to 3 then add 0, 10, 20
  // and 30.
  AddRange(list, list);
  EXPECT_EQ(&ForEach(list, [](int& item, int index) { item += 10 * index; }), &list);
  EXPECT_THAT(list, ElementsAre(3, 11, 23, 31));
  Sort(list, [](int a, int b) { return b - a; });
  EXPECT_THAT(list, ElementsAre(31, 23, 11, 3));
  std::list linked(list.begin(), list.end());
  Sort(linked);
  EXPECT_THAT(linked, ElementsAre(3, 11, 23, 31));

  // One object serves as hash and as equality, told apart by the number of arguments. In 31, 23,
  // 11, 3 the last two match earlier items and are left out.
  struct ByLastDigit {
    std::size_t operator()(int item) const { return item % 10; }
    bool operator()(int a, int b) const { return a % 10 == b % 10; }
  };
  EXPECT_THAT(ToHashSet(list, ByLastDigit()), UnorderedElementsAre(31, 23));
  Populate(list, 5);
  EXPECT_THAT(list, ElementsAre(5, 5, 5, 5));
  auto set = ToHashSet(AppendWith(list, 6));
  AddRange(set, Ints{6, 7});
  EXPECT_THAT(set, UnorderedElementsAre(5, 6, 7));
}

TEST(Extensions, WithAppliesOnlyWhenAsked) {
  int count = 0;
  const auto bump = [](int* value) { ++*value; };
  EXPECT_EQ(With(With(With(&count, bump), bump, false), bump, [] { return true; }), &count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(With(1, [](int& copy) { ++copy; }), 1);
  // With a condition given, a missing action is passed over even though the condition holds. The
  // condition is still asked once, which takes count from 2 to 3.
  With(1, std::function<void(int)>(), [&] { return ++count > 0; });
  EXPECT_EQ(count, 3);
}

TEST(RandomPicks, ADrawFallsOnAnElementWithWeight) {
  const std::vector<float> totals{1, 1, 4, 4};  // of the weights 1, 0, 3, 0
  EXPECT_EQ(detail::IndexOfDraw(totals, 0.5F), 0);
  // A draw equal to a total belongs to the next element with weight, so 1 skips the weightless
  // index 1. The very end, 4, exceeds no total and falls back to index 2, not to the weightless
  // last one.
  EXPECT_EQ(detail::IndexOfDraw(totals, 1), 2);
  EXPECT_EQ(detail::IndexOfDraw(totals, 4), 2);
  EXPECT_EQ(detail::IndexOfDraw(std::vector<float>{0, 0}, 0), std::nullopt);

  struct Prize : IWeightRandomInfo {
    explicit Prize(float share) : weight(share) {}
    float Weight() const override { return weight; }
    float weight;
  };
  const mornetta::TestEngine engine;
  Prize rare(1), never(0), common(3);
  const std::vector prizes{&rare, &never, &common};
  std::vector<Prize*> won(2000);
  std::ranges::generate(won, [&] { return RandomObjectWithWeight(prizes); });
  // Weight 1 of 4 gives 500 of 2000; the standard deviation is about 19, so 80 is roughly four of
  // them.
  EXPECT_NEAR(std::ranges::count(won, &rare), 500, 80);
  EXPECT_EQ(std::ranges::count(won, &never), 0);
  EXPECT_EQ(RandomObjectWithWeight(std::vector<Prize*>()), nullptr);
}

TEST(RandomPicks, MixDrawsEachElementFromThoseLeft) {
  const mornetta::TestEngine engine;
  Ints list{0, 1, 2, 3, 4, 5};
  // A copy of the generator, taken before Mix draws. It must repeat the same calls, from six
  // elements down to one, or the comparisons below fall out of step.
  auto replay = mornetta::SharedRandom();
  const int first = replay.Range(0, 6);
  for (int left = 5; left > 0; --left) replay.Range(0, left);
  Mix(list);
  EXPECT_EQ(list.front(), first);
  EXPECT_THAT(list, UnorderedElementsAre(0, 1, 2, 3, 4, 5));
  EXPECT_EQ(RandomObject(list), list[replay.Range(0, 6)]);
  EXPECT_EQ(mornetta::SharedRandom().Range(0, 1 << 30), replay.Range(0, 1 << 30));
}

}  // namespace
}  // namespace com::vantorel::common_utils::extensions
