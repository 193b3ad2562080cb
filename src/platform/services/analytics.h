#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};

/// Named events with typed parameters. They stay on this machine, in "analytics.jsonl", one
/// {"event": ..., "params": {...}} a line. At half the size cap the file becomes "analytics.jsonl.1" and a new one
/// begins. Owned by Services.
class Analytics {
 public:
  Analytics(std::filesystem::path file, std::size_t maxBytes);

  void SetCollectionEnabled(bool enabled) { isCollecting = enabled; }
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {});
  /// How often the event was logged in this run.
  int Count(std::string_view name) const;

 private:
  void Append(const std::string& line);

  std::filesystem::path file;
  std::size_t maxBytes;
  std::size_t fileBytes = 0;
  std::ofstream stream;
  bool isCollecting = true;
  std::map<std::string, int, std::less<>> counts;
};

}  // namespace platform
