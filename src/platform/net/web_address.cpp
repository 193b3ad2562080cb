/*
 * Splits a web address into scheme, host, path and query, tells whether it points at this machine,
 * and converts paths to and from percent escapes. Parse works from left to right: each TakeUntil
 * call shortens the view that the next one reads, so its steps cannot be reordered.
 */
#include "platform/net/web_address.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

bool IsAlphanumericOr(std::string_view others, char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || others.find(c) != std::string_view::npos;
}

bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

/// Removes and returns the text before the first of `ends`.
std::string TakeUntil(std::string_view& text, std::string_view ends) {
  const std::string_view taken = text.substr(0, text.find_first_of(ends));
  text.remove_prefix(taken.size());
  return std::string(taken);
}

}  // namespace

// After the scheme, "host:80/a/b?x=1#top" gives the host "host:80", the path "a/b" and the query
// "?x=1"; the fragment is dropped.
std::optional<WebAddress> WebAddress::Parse(std::string_view text) {
  constexpr std::string_view kAfterScheme = "://";
  WebAddress address;
  address.scheme = TakeUntil(text, ":");
  if (address.scheme.empty() || !text.starts_with(kAfterScheme)) return std::nullopt;
  text.remove_prefix(kAfterScheme.size());
  address.host = TakeUntil(text, "/?#");
  // With @ left out, an address that carries a user name is refused. IsLoopback relies on this, as
  // it takes the text before the first colon for the name.
  const auto fitsHost = [](char c) { return IsAlphanumericOr("-._:[]", c); };
  if (address.host.empty() || !std::ranges::all_of(address.host, fitsHost)) return std::nullopt;
  if (text.starts_with('/')) text.remove_prefix(1);
  address.path = TakeUntil(text, "?#");
  address.query = TakeUntil(text, "#");
  return address;
}

bool WebAddress::IsLoopback() const {
  const std::string name = host.substr(0, host.find(':'));
  const bool isNumeric = name.find_first_not_of("0123456789.") == std::string::npos;
  // The IPv6 form is full of colons, so it is matched against the whole host and not the cut name.
  return name == "localhost" || (isNumeric && name.starts_with("127.")) || host.starts_with("[::1]");
}

// Works byte by byte and leaves slashes alone: "a b/c%" becomes "a%20b/c%25". Text that is already
// escaped is escaped again.
std::string EscapePath(std::string_view path) {
  std::string escaped;
  for (const char c : path) {
    escaped += IsAlphanumericOr("-._~/", c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

std::string UnescapePath(std::string_view path) {
  std::string plain;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // A percent sign without two hexadecimal digits after it stays as it is: "100%" is unchanged,
    // and stoi gets only text that it can convert.
    if (path[i] == '%' && i + 2 < path.size() && IsHexDigit(path[i + 1]) && IsHexDigit(path[i + 2])) {
      plain += static_cast<char>(std::stoi(std::string(path.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      plain += path[i];
    }
  }
  return plain;
}

}  // namespace platform
