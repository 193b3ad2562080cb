#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/random.h"

/// List operations that the standard library lacks or spells at length. Elements come back by value, and "nothing" is
/// the element type's default value. Predicates and getters may be pointers to members.
namespace game::ListExt {

template <class Sequence>
using Item = std::iter_value_t<decltype(std::begin(std::declval<Sequence&>()))>;
template <class Sequence, class Getter>
using Key = std::remove_cvref_t<std::invoke_result_t<Getter&, const Item<Sequence>&>>;

namespace detail {

template <class Sequence>
int Count(const Sequence& sequence) {
  return static_cast<int>(std::size(sequence));
}

/// Passes the index along when the function takes it.
template <class Function, class T>
decltype(auto) CallIndexed(Function& function, T&& item, int index) {
  if constexpr (std::is_invocable_v<Function&, T, int>) {
    return std::invoke(function, std::forward<T>(item), index);
  } else {
    return std::invoke(function, std::forward<T>(item));
  }
}

template <class T>
T TakeAt(std::vector<T>& list, int index) {
  if (list.empty()) throw std::out_of_range("List is empty!");
  T taken = std::move(list[index]);
  list.erase(list.begin() + index);
  return taken;
}

/// A choice of one makes no draw.
inline int Draw(int count) { return count > 1 ? engine::Random::Range(0, count) : 0; }

template <class Sequence, class Getter, class Bound, class Better>
Item<Sequence> Best(const Sequence& sequence, Getter& getter, Bound bound, Better better) {
  Item<Sequence> best{};
  for (const auto& item : sequence) {
    if (Bound key = std::invoke(getter, item); better(key, bound)) {
      bound = std::move(key);
      best = item;
    }
  }
  return best;
}

/// By insertion: the lists are short, and libstdc++ 12's stable_sort trips a deprecation warning.
template <class T, class Less, class Getter>
void StableSort(std::vector<T>& list, Less less, Getter& getter) {
  for (auto next = list.begin(); next != list.end(); ++next) {
    std::rotate(std::ranges::upper_bound(list.begin(), next, std::invoke(getter, *next), less, getter), next, next + 1);
  }
}

}  // namespace detail

// Walking and filling

/// `action` takes the element, and its index if it likes.
template <class Sequence, class Action>
void ForEach(Sequence&& sequence, Action action) {
  int index = 0;
  for (auto&& item : sequence) detail::CallIndexed(action, item, index++);
}

/// `source` is the value, or a function that makes each.
template <class T, class Source>
void Fill(std::vector<T>& list, int amount, Source source) {
  list.clear();
  if constexpr (std::is_invocable_r_v<T, Source&>) {
    std::generate_n(std::back_inserter(list), amount, source);
  } else {
    std::fill_n(std::back_inserter(list), amount, source);
  }
}

// Searching

template <class Sequence, class Predicate>
Item<Sequence> Find(const Sequence& sequence, Predicate predict) {
  const auto found = std::ranges::find_if(sequence, predict);
  return found == std::end(sequence) ? Item<Sequence>{} : *found;
}

template <class Sequence, class Predicate>
auto FindAll(const Sequence& sequence, Predicate predict, int maxAmount = std::numeric_limits<int>::max()) {
  std::vector<Item<Sequence>> matches;
  for (const auto& item : sequence) {
    if (detail::Count(matches) >= maxAmount) break;
    if (std::invoke(predict, item)) matches.push_back(item);
  }
  return matches;
}

template <class Sequence, class Predicate>
bool HaveAny(const Sequence& list, Predicate predict) {
  return std::ranges::any_of(list, predict);
}

template <class Sequence>
bool Contains(const Sequence& list, const Item<Sequence>& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// -1 when nothing matches.
template <class Sequence, class Predicate>
int IndexOf(const Sequence& list, Predicate predicate) {
  const auto found = std::ranges::find_if(list, predicate);
  return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

template <class Sequence>
bool IsValidate(const Sequence& lst) {
  return !std::empty(lst);
}

// Taking, putting and removing. Pop, Shift and PopRandom throw on an empty list.

template <class T>
T Pop(std::vector<T>& list) {
  return detail::TakeAt(list, detail::Count(list) - 1);
}

template <class T>
T Shift(std::vector<T>& list) {
  return detail::TakeAt(list, 0);
}

template <class T>
T PopRandom(std::vector<T>& list) {
  return detail::TakeAt(list, detail::Draw(detail::Count(list)));
}

template <class T>
std::vector<T>& Unshift(std::vector<T>& list, std::type_identity_t<T> t) {
  list.insert(list.begin(), std::move(t));
  return list;
}

template <class T>
T RemoveLast(std::vector<T>& list) {
  return list.empty() ? T{} : Pop(list);
}

/// Takes out the first match.
template <class T, class Predicate>
T Remove(std::vector<T>& list, Predicate predicate) {
  const int index = IndexOf(list, predicate);
  return index < 0 ? T{} : detail::TakeAt(list, index);
}

/// Gives the elements that were removed.
template <class T, class Predicate>
std::vector<T> RemoveAll(std::vector<T>& list, Predicate predicate) {
  auto removed = FindAll(list, predicate);
  std::erase_if(list, std::ref(predicate));
  return removed;
}

/// Gives how many were removed.
template <class T>
int RemoveAll(std::vector<T>& list, std::vector<T> subList) {
  return static_cast<int>(std::erase_if(list, [&](const T& item) { return Contains(subList, item); }));
}

/// An index outside the list does nothing.
template <class T>
void Replace(std::vector<T>& list, std::type_identity_t<T> t, int index) {
  if (index >= 0 && index < detail::Count(list)) list[index] = std::move(t);
}

// Chance

template <class Sequence>
Item<Sequence> Random(const Sequence& sequence) {
  if (std::empty(sequence)) return {};
  return *std::next(std::begin(sequence), detail::Draw(detail::Count(sequence)));
}

template <class Sequence>
Item<Sequence> Random(const Sequence& sequence, const std::vector<Item<Sequence>>& excepts) {
  return Random(FindAll(sequence, [&](const auto& item) { return !Contains(excepts, item); }));
}

/// Up to `amount` elements without repeats; all of them, in order, when there are no more than that.
template <class Sequence>
auto Random(const Sequence& sequence, int amount, const std::vector<Item<Sequence>>& excepts = {}) {
  auto pool = FindAll(sequence, [&](const auto& item) { return !Contains(excepts, item); });
  if (amount >= detail::Count(pool)) return pool;
  decltype(pool) picked;
  Fill(picked, amount, [&pool] { return PopRandom(pool); });
  return picked;
}

template <class T>
void Shuffle(std::vector<T>& list) {
  const int count = detail::Count(list);
  for (int k = 0; k + 1 < count; ++k) std::iter_swap(list.begin() + k, list.begin() + engine::Random::Range(k, count));
}

// Neighbours and sub-ranges

/// The first element when `from` is not in the list.
template <class T>
T Next(const std::vector<T>& list, const std::type_identity_t<T>& from, bool loop = false) {
  const int next = IndexOf(list, [&](const T& item) { return item == from; }) + 1;
  if (next < detail::Count(list)) return list[next];
  return loop && !list.empty() ? list.front() : T{};
}

/// Steps by the getter's values. Without `loop` the last stays last, and an empty list throws.
template <class T, class Value, std::invocable<const T&> Getter>
Value Next(const std::vector<T>& list, const Value& from, Getter getter, bool loop = true) {
  const int count = detail::Count(list);
  if (loop && count == 0) return {};
  const int next = IndexOf(list, [&](const T& item) { return std::invoke(getter, item) == from; }) + 1;
  return std::invoke(getter, list.at(loop ? next % count : std::min(next, count - 1)));
}

/// Throws when `from` is not in the list.
template <class T>
T Prev(const std::vector<T>& list, const std::type_identity_t<T>& from, bool loop = false) {
  const int index = IndexOf(list, [&](const T& item) { return item == from; });
  if (index == 0) return loop ? list.back() : T{};
  return list.at(index - 1);
}

/// With `allowLoop` it wraps round, once at most.
template <class T>
std::vector<T> SubList(const std::vector<T>& list, int fromIdx, int amount = std::numeric_limits<int>::max(),
                       bool allowLoop = false) {
  const int count = detail::Count(list);
  std::vector<T> part;
  if (list.empty() || fromIdx >= count) return part;
  const int taken = std::min(amount, allowLoop ? count : count - fromIdx);
  for (int i = fromIdx; i < fromIdx + taken; ++i) part.push_back(list.at(i < count ? i : i - count));
  return part;
}

// Smallest, greatest and order. The first element whose key is strictly beyond the bound wins.

template <class Sequence, class Getter>
Item<Sequence> Min(const Sequence& sequence, Getter valueGetter, Key<Sequence, Getter> initValue) {
  return detail::Best(sequence, valueGetter, std::move(initValue), std::less());
}

template <class Sequence, class Getter>
Item<Sequence> Max(const Sequence& sequence, Getter valueGetter, Key<Sequence, Getter> initValue) {
  return detail::Best(sequence, valueGetter, std::move(initValue), std::greater());
}

template <class Sequence, class Getter>
Item<Sequence> MinBy(const Sequence& sequence, Getter valueGetter,
                     Key<Sequence, Getter> minValue = std::numeric_limits<Key<Sequence, Getter>>::max()) {
  return Min(sequence, valueGetter, minValue);
}

template <class Sequence, class Getter>
Item<Sequence> MaxBy(const Sequence& sequence, Getter valueGetter,
                     Key<Sequence, Getter> maxValue = std::numeric_limits<Key<Sequence, Getter>>::lowest()) {
  return Max(sequence, valueGetter, maxValue);
}

/// Elements with equal keys keep their order.
template <class T, class Getter>
void SortAsc(std::vector<T>& sequence, Getter getter) {
  detail::StableSort(sequence, std::less(), getter);
}

template <class T, class Getter>
void SortDesc(std::vector<T>& sequence, Getter getter) {
  detail::StableSort(sequence, std::greater(), getter);
}

// Conversions

/// `getter` takes the element, and its index if it likes.
template <class Sequence, class Getter>
auto Map(const Sequence& sequence, Getter getter) {
  std::vector<std::remove_cvref_t<decltype(detail::CallIndexed(getter, *std::begin(sequence), 0))>> results;
  if constexpr (std::ranges::sized_range<const Sequence>) results.reserve(std::ranges::size(sequence));
  for (const auto& item : sequence) results.push_back(detail::CallIndexed(getter, item, detail::Count(results)));
  return results;
}

template <class T, class Getter>
auto ToArray(const std::vector<T>& list, Getter getter) {
  return Map(list, getter);
}

/// The last element with a key wins.
template <class Sequence, class KeyGetter, class ValueGetter = std::identity>
auto ToMap(const Sequence& sequence, KeyGetter keyGetter, ValueGetter valueGetter = {}) {
  std::map<Key<Sequence, KeyGetter>, Key<Sequence, ValueGetter>> map;
  for (const auto& item : sequence) map.insert_or_assign(std::invoke(keyGetter, item), std::invoke(valueGetter, item));
  return map;
}

template <class Sequence, class KeyGetter, class ValueGetter = std::identity>
auto ToListMap(const Sequence& sequence, KeyGetter keyGetter, ValueGetter valueGetter = {}) {
  std::map<Key<Sequence, KeyGetter>, std::vector<Key<Sequence, ValueGetter>>> groups;
  for (const auto& item : sequence) groups[std::invoke(keyGetter, item)].push_back(std::invoke(valueGetter, item));
  return groups;
}

template <class Sequence, class KeyGetter>
auto ToMapCount(const Sequence& sequence, KeyGetter keyGetter) {
  std::map<Key<Sequence, KeyGetter>, int> counts;
  for (const auto& item : sequence) ++counts[std::invoke(keyGetter, item)];
  return counts;
}

}  // namespace game::ListExt
