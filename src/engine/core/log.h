#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <deque>
#include <exception>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Fault };

struct LogLine {
  LogLevel level;
  std::string text;
};

/// The game's chatty log, written to standard error while it is switched on. An "error" here is only a message;
/// what must never happen is a Fault. Main thread only.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, format, fmt::make_format_args(args...));
  }

  static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
  static bool IsEnabled();
  static void SetEnabled(bool enabled);

  /// The latest lines written, faults among them, oldest first.
  static const std::deque<LogLine>& Recent();
  /// How many lines this run has written.
  static std::uint64_t LineCount();
  /// Hands over the faults reported since the last call. They outlast the application.
  static std::vector<std::string> TakeFaults();
};

/// Reports a defect or a lost write. Always written, and fails any test or playtest.
template <class... Args>
void Fault(fmt::format_string<Args...> format, Args&&... args) {
  Log::Write(LogLevel::Fault, format, fmt::make_format_args(args...));
}

/// Runs `action`; an exception from it becomes a fault and the caller goes on.
template <class Action>
void Guarded(const char* what, Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    Fault("{}: {}", what, error.what());
  }
}

}  // namespace engine
