/*
 * Formats messages, prints them to standard error and keeps the latest for display. Every level
 * goes through Write, which drops ordinary lines while the log is off but lets faults pass. Faults
 * are also collected in a list of their own until TakeFaults empties it.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdio>

#include "engine/core/static.h"

namespace engine {
namespace {

constexpr std::size_t kKeptLines = 200;
constexpr std::array kLevelNames{"info", "warning", "error", "FAULT"};

struct LogState {
  bool enabled = false;
  std::deque<LogLine> recent;
  std::uint64_t lineCount = 0;
};

Static<LogState> state;
std::vector<std::string> faults;

}  // namespace

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
  const bool isFault = level == LogLevel::Fault;
  // Checked before formatting, so a switched-off log does not pay for building the text.
  if (!isFault && !state->enabled) return;
  std::string text = fmt::vformat(format, args);
  auto& recent = state->recent;

  // A fault in a per-frame hook would otherwise fill the terminal.
  if (isFault && !faults.empty() && faults.back() == text) return;
  // This list keeps the first 200 faults, whereas the recent lines drop their oldest to stay at
  // 200.
  if (isFault && faults.size() < kKeptLines) faults.push_back(text);

  std::fprintf(stderr, "[%s] %s\n", kLevelNames[static_cast<std::size_t>(level)], text.c_str());
  if (recent.size() == kKeptLines) recent.pop_front();
  recent.push_back({level, std::move(text)});
  ++state->lineCount;
}

bool Log::IsEnabled() { return state->enabled; }
void Log::SetEnabled(bool enabled) { state->enabled = enabled; }
const std::deque<LogLine>& Log::Recent() { return state->recent; }
std::uint64_t Log::LineCount() { return state->lineCount; }
// The emptied list also forgets the last fault, so the same text is written again if it recurs.
std::vector<std::string> Log::TakeFaults() { return std::exchange(faults, {}); }

}  // namespace engine
