#pragma once

// What the configuration records hold besides plain values. A picture is a sprite's name, a localized string is a key
// of engine::Strings (empty for none), and an object template is written as its resource path.

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/template.h"

namespace engine {

class Json;

/// The template is empty when the catalogue has none of that path.
void FromJson(const Json& json, Template& value);

}  // namespace engine

namespace game {

/// The first record whose `member` equals `key`, or null.
template <class Records, class Member, class Key>
auto* FindRecord(Records& records, Member member, const Key& key) {
  const auto found =
      std::find_if(records.begin(), records.end(), [&](const auto& each) { return std::invoke(member, each) == key; });
  return found == records.end() ? nullptr : &*found;
}

/// The same as a copy, or a record with its defaults.
template <class Records, class Member, class Key>
auto RecordOrDefault(const Records& records, Member member, const Key& key) {
  const auto* found = FindRecord(records, member, key);
  return found ? *found : typename Records::value_type{};
}

/// A record that has to be added has its defaults, apart from the key.
template <class Records, class Member, class Key>
auto& FindOrAddRecord(Records& records, Member member, const Key& key) {
  if (auto* found = FindRecord(records, member, key)) return *found;
  records.emplace_back().*member = key;
  return records.back();
}

/// The records that pass the test, in order.
template <class Record, class Test>
std::vector<const Record*> SelectRecords(const std::vector<Record>& records, Test test) {
  std::vector<const Record*> selected;
  for (const Record& each : records) {
    if (std::invoke(test, each)) selected.push_back(&each);
  }
  return selected;
}

template <class Records, class Member>
int SumOf(const Records& records, Member member) {
  int sum = 0;
  for (const auto& each : records) sum += each.*member;
  return sum;
}

/// Reads the listed fields, for a FromJson that has more to do than that.
void ReadFields(const auto& json, auto& record) {
  auto field = [&json](std::string_view key, auto& member) { json[key].ReadInto(member); };
  record.Fields(field);
}

/// The text of `key` in the current language, or `plain` when there is no key.
std::string LocalizedOr(const std::string& key, const std::string& plain);

}  // namespace game
