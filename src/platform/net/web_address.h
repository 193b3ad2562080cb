#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// An address of the form scheme://host[:port][/path][?query], split without being tidied: ".." stays in the path.
struct WebAddress {
  static std::optional<WebAddress> Parse(std::string_view text);

  std::string scheme;
  std::string host;   // with its port
  std::string path;   // still escaped, without the first slash
  std::string query;  // with its question mark, or empty

  std::string Origin() const { return scheme + "://" + host; }
  bool IsHttp() const { return scheme == "http" || scheme == "https"; }
  bool IsLoopback() const;
};

/// Percent-encodes everything but letters, digits, "-._~" and the slashes.
std::string EscapePath(std::string_view path);
std::string UnescapePath(std::string_view path);

}  // namespace platform
