#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace platform {

/// One value of the remote configuration: a text, which can also be read as a number or a flag. A JSON object or
/// array on the server arrives as its JSON text. Reading it as what it is not throws std::invalid_argument.
class ConfigValue {
 public:
  ConfigValue() = default;
  ConfigValue(std::string text) : text(std::move(text)) {}  // NOLINT(google-explicit-constructor)
  ConfigValue(const char* text) : text(text) {}             // NOLINT(google-explicit-constructor)

  const std::string& StringValue() const { return text; }
  std::int64_t LongValue() const;
  double DoubleValue() const;
  /// "true" or "1", "false" or "0", in any case.
  bool BooleanValue() const;

  bool operator==(const ConfigValue&) const = default;

 private:
  std::string text;
};

using ConfigValues = std::map<std::string, ConfigValue, std::less<>>;

}  // namespace platform
