/*
 * Turns each logged event into one line of JSON, counts it by name in memory and appends it to a
 * file, which is rotated by a byte count that carries on from the size found at construction.
 */
#include "platform/services/analytics.h"

#include <nlohmann/json.hpp>

#include "platform/save/file_system.h"

namespace platform {

Analytics::Analytics(std::filesystem::path path, std::size_t maxBytes) : file(std::move(path)), maxBytes(maxBytes) {
  std::error_code missing;
  const auto size = std::filesystem::file_size(file, missing);
  if (!missing) fileBytes = size;
}

void Analytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  if (!isCollecting) return;
  ++counts[std::string(name)];
  nlohmann::ordered_json line{{"event", name}, {"params", nlohmann::ordered_json::object()}};
  for (const auto& parameter : parameters) {
    std::visit([&](const auto& value) { line["params"][parameter.name] = value; }, parameter.value);
  }
  // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
  Append(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
}

int Analytics::Count(std::string_view name) const {
  const auto count = counts.find(name);
  return count != counts.end() ? count->second : 0;
}

// A lost event harms nobody, so failures here pass in silence.
void Analytics::Append(const std::string& line) {
  // With a cap of 1000, a file of 480 bytes and a line of 30 make 510, above 500, so the file is
  // rotated before the line goes in.
  if (fileBytes + line.size() > maxBytes / 2) {
    stream.close();
    std::error_code ignored;
    std::filesystem::rename(file, WithSuffix(file, ".1"), ignored);
    stream.open(file, std::ios::trunc);
    fileBytes = 0;
  }
  if (!stream.is_open()) stream.open(file, std::ios::app);
  // Error flags left by a failed write would make the stream refuse later lines too.
  stream.clear();
  stream << line << std::flush;
  fileBytes += line.size();
}

}  // namespace platform
