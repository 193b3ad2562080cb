#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

// The names of a scoped enumeration's members, read from the compiler, for members with values from -1 to 158.

namespace engine {

template <class E>
struct EnumMember {
  E value;
  std::string_view name;
};

namespace detail {

/// The signature ends in "= ns::Enum::Name]" for a member, and in "= (ns::Enum)7]" for any other value.
template <auto Value>
constexpr std::string_view MemberName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_suffix(1);
  text.remove_prefix(text.find_last_of(":) ") + 1);
  return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view() : text;
}

template <class E, int... I>
constexpr auto ListMembers(std::integer_sequence<int, I...>) {
  std::pair<std::array<EnumMember<E>, sizeof...(I)>, std::size_t> list{};
  for (const auto& each : {EnumMember<E>{static_cast<E>(I - 1), MemberName<static_cast<E>(I - 1)>()}...}) {
    if (!each.name.empty()) list.first[list.second++] = each;
  }
  return list;
}

}  // namespace detail

/// All members, in order of value.
template <class E>
std::span<const EnumMember<E>> EnumMembers() {
  static constexpr auto kList = detail::ListMembers<E>(std::make_integer_sequence<int, 160>());
  return {kList.first.data(), kList.second};
}

/// Empty for a value that is no member.
template <class E>
std::string_view EnumName(E value) {
  for (const auto& member : EnumMembers<E>()) {
    if (member.value == value) return member.name;
  }
  return {};
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& member : EnumMembers<E>()) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

}  // namespace engine
