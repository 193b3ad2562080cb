/*
 * Reads a configuration text strictly as an integer, a number or a flag, and throws when the whole
 * text does not fit.
 */
#include "platform/services/config_value.h"

#include <strings.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace platform {
namespace {

[[noreturn]] void Reject(const std::string& text, const char* wanted) {
  throw std::invalid_argument("the remote value \"" + text + "\" is not " + wanted);
}

template <class Number>
Number ParseNumber(const std::string& text, const char* wanted) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Parsing stops at the first character that does not fit, so "12px" is caught by the end check
  // and an empty text by the error code. For doubles "inf" and "nan" do parse, and only the last
  // check refuses them.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) Reject(text, wanted);
  return number;
}

}  // namespace

std::int64_t ConfigValue::LongValue() const { return ParseNumber<std::int64_t>(text, "an integer"); }

double ConfigValue::DoubleValue() const { return ParseNumber<double>(text, "a number"); }

bool ConfigValue::BooleanValue() const {
  if (text == "1" || strcasecmp(text.c_str(), "true") == 0) return true;
  if (text == "0" || strcasecmp(text.c_str(), "false") == 0) return false;
  Reject(text, "a flag");
}

}  // namespace platform
