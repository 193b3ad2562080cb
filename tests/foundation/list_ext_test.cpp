/*
 * Checks the list helpers on short vectors of characters and the map helpers on a small integer
 * map. Because the lists hold char, a helper that has nothing to give back answers 0, the
 * value-initialised element, unless it throws. The random helpers draw from the shared rules
 * stream. Their results are checked over many picks or as a set, and their cost is checked by
 * counting how far the stream has moved.
 */
#include "foundation/ext/list_ext.h"

#include <set>

#include "foundation/ext/dictionary_ext.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre, testing::IsEmpty, testing::Pair;
using List = std::vector<char>;
using ListExtTest = EngineTest;

const List kAbcd{'a', 'b', 'c', 'd'};
const List kNone;

// Copies the stream, runs the action, then takes one number from the real stream and steps the
// copy until it gives the same number. After three draws the copy's fourth number matches, so the
// answer is 3. The count relies on that number not turning up earlier in the copy.
int DrawsMadeBy(const std::function<void()>& action) {
  engine::RandomStream before = engine::Random::Rules();
  action();
  const std::uint64_t next = engine::Random::Rules().Next();
  int draws = 0;
  while (before.Next() != next) ++draws;
  return draws;
}

TEST_F(ListExtTest, TakingKeepsTheOrderOfRepeatsAndFailsOnNothing) {
  List list{'a', 'b', 'a', 'c'};
  EXPECT_EQ(ListExt::Remove(list, [](char c) { return c == 'x'; }), 0);
  EXPECT_EQ(ListExt::RemoveLast(list), 'c');
  EXPECT_EQ(ListExt::Pop(list), 'a');
  // Two elements are left at this point, and the call leaves them as they are.
  ListExt::Replace(list, 'x', 2);
  EXPECT_THAT(list, ElementsAre('a', 'b'));
  // The list is briefly 'b', 'a', 'b'. Both copies of 'b' count, and 'z', which is not in the
  // list, adds nothing.
  EXPECT_EQ(ListExt::RemoveAll(ListExt::Unshift(list, 'b'), List{'b', 'z'}), 2);
  // With a predicate the removed elements come back instead of a count. This also empties the list
  // for the checks below.
  EXPECT_THAT(ListExt::RemoveAll(list, [](char) { return true; }), ElementsAre('a'));

  EXPECT_EQ(ListExt::RemoveLast(list), 0);
  for (const auto take : {ListExt::Pop<char>, ListExt::Shift<char>, ListExt::PopRandom<char>}) {
    EXPECT_THAT([&] { take(list); }, testing::ThrowsMessage<std::out_of_range>("List is empty!"));
  }
}

TEST_F(ListExtTest, RandomPicksRespectExclusionsAndDrawOnlyWhenThereIsAChoice) {
  std::set<char> seen;
  // 'z' is not in the list, so excluding it changes nothing. A hundred picks make it very unlikely
  // that one of the three allowed letters is missed.
  for (int i = 0; i < 100; ++i) seen.insert(ListExt::Random(kAbcd, List{'b', 'z'}));
  EXPECT_THAT(seen, ElementsAre('a', 'c', 'd'));
  EXPECT_EQ(ListExt::Random(kAbcd, kAbcd), 0);
  EXPECT_THAT(ListExt::Random(kAbcd, 2, {'a'}),
              testing::AllOf(testing::SizeIs(2), testing::IsSubsetOf({'b', 'c', 'd'})));
  EXPECT_THAT(ListExt::Random(kAbcd, -1), IsEmpty());

  EXPECT_EQ(DrawsMadeBy([] { ListExt::Random(kNone), ListExt::Random(List{'a'}); }), 0);
  // Asking for more than there are gives the whole list in its own order, without a draw.
  EXPECT_EQ(DrawsMadeBy([] { EXPECT_EQ(ListExt::Random(kAbcd, 5), kAbcd); }), 0);
  // Four elements need three draws, since the last one left has no choice of place.
  EXPECT_EQ(DrawsMadeBy([list = kAbcd]() mutable { ListExt::Shuffle(list); }), 3);
}

TEST_F(ListExtTest, SteppingAtTheEnds) {
  EXPECT_EQ(ListExt::Next(kAbcd, 'd'), 0);
  EXPECT_EQ(ListExt::Next(kAbcd, 'd', true), 'a');
  // An unknown element counts as standing before the first one here, while Prev throws for it.
  EXPECT_EQ(ListExt::Next(kAbcd, 'x'), 'a');
  EXPECT_EQ(ListExt::Next(kNone, 'a', true), 0);
  EXPECT_EQ(ListExt::Prev(kAbcd, 'a'), 0);
  EXPECT_EQ(ListExt::Prev(kAbcd, 'a', true), 'd');
  EXPECT_THROW(ListExt::Prev(kAbcd, 'x'), std::out_of_range);

  const auto place = [](char c) { return c - 'a'; };
  // Under place, 'a' is 0 and 'd' is 3, so a step from the last goes round to 0, or stays at 3
  // when the last argument is false.
  EXPECT_EQ(ListExt::Next(kAbcd, 3, place), 0);
  EXPECT_EQ(ListExt::Next(kAbcd, 3, place, false), 3);
  EXPECT_EQ(ListExt::Next(kNone, 3, place), 0);
  EXPECT_THROW(ListExt::Next(kNone, 3, place, false), std::out_of_range);
}

TEST_F(ListExtTest, SubListsWrapOnceAtMost) {
  EXPECT_THAT(ListExt::SubList(kAbcd, 2, 3, true), ElementsAre('c', 'd', 'a'));
  // Five are asked for, but wrapping stops once the four elements have been given.
  EXPECT_THAT(ListExt::SubList(kAbcd, 2, 5, true), ElementsAre('c', 'd', 'a', 'b'));
  EXPECT_THAT(ListExt::SubList(kAbcd, 2, 5), ElementsAre('c', 'd'));
  // A start equal to the size is still valid and gives an empty list.
  EXPECT_THAT(ListExt::SubList(kAbcd, 4), IsEmpty());
  EXPECT_THROW(ListExt::SubList(kAbcd, -1), std::out_of_range);
}

TEST_F(ListExtTest, KeysPickSortAndGroup) {
  using Row = std::pair<char, int>;
  std::vector<Row> rows{{'a', 3}, {'b', 7}, {'c', 7}};
  // 'b' and 'c' tie at 7, and the earlier row wins.
  EXPECT_EQ(ListExt::MaxBy(rows, &Row::second).first, 'b');
  // With 3 as the third argument even the row whose value is 3 does not win, so a default Row
  // comes back.
  EXPECT_EQ(ListExt::MinBy(rows, &Row::second, 3), Row());
  // A NaN key cannot win, which leaves 'b' and 'c' tied at 1 and the earlier one chosen.
  EXPECT_EQ(ListExt::MinBy(rows, [](const Row& row) { return row.second == 3 ? NAN : 1.f; }).first, 'b');
  // Both rows with key 7 are taken in order, so the later one, 'c', replaces 'b'.
  EXPECT_THAT(ListExt::ToMap(rows, &Row::second, &Row::first), ElementsAre(Pair(3, 'a'), Pair(7, 'c')));
  EXPECT_THAT(ListExt::ToListMap(rows, &Row::second, &Row::first).at(7), ElementsAre('b', 'c'));
  EXPECT_EQ(ListExt::ToMapCount(rows, &Row::second).at(7), 2);
  ListExt::SortDesc(rows, &Row::second);
  // 'b' stays ahead of 'c', so sorting keeps the order of equal keys.
  EXPECT_THAT(ListExt::Map(rows, &Row::first), ElementsAre('b', 'c', 'a'));
  EXPECT_THAT(ListExt::FindAll(kAbcd, [](char c) { return c > 'a'; }, 2), ElementsAre('b', 'c'));
}

TEST(DictionaryExtTest, AValueIsCreatedOnce) {
  std::map<int, int> map;
  EXPECT_EQ(DictionaryExt::GetOrCreate(map, 2, [](int key) { return key * 10; }), 20);
  // The key is already there, so this factory's 99 is not used.
  EXPECT_EQ(DictionaryExt::GetOrCreate(map, 2, [] { return 99; }), 20);
  DictionaryExt::GetOrCreate(map, 3);
  EXPECT_THAT(DictionaryExt::Filter(map, [](int key) { return key > 2; }), ElementsAre(Pair(3, 0)));
}

}  // namespace
}  // namespace game
