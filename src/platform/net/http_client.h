#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/settings.h"

namespace platform {

struct HttpResponse {
  std::string error;  // empty for a whole answer with status 200
  std::string body;
  std::map<std::string, std::string> headers;  // names in lower case
  std::optional<std::int64_t> lastModified;    // Unix seconds

  std::string Header(const std::string& name) const;
};

struct HttpRequest {
  std::string url;
  bool headersOnly = false;
  std::stop_token cancel = {};
  std::function<void(std::int64_t received, std::int64_t total)> onProgress = {};
  std::function<void(HttpResponse)> onDone = {};
};

/// Fetches over HTTP and HTTPS, and nothing else, with certificates verified and time and size bounded. Each request
/// has a thread of its own; its handlers run in Update, on the main thread. Owned by Services; when it goes, requests
/// under way are dropped unanswered.
class HttpClient {
 public:
  explicit HttpClient(Settings::Network limits);
  ~HttpClient();

  static bool CanSpeakHttps();

  void Send(HttpRequest request);
  void Update();
  /// Sleeps while a request is under way, for `longest` at most.
  void WaitForAnswer(std::chrono::duration<float> longest) const;

 private:
  class Transfer;

  Settings::Network limits;
  std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace platform
