#include "platform/net/http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <future>
#include <thread>

#include "platform/options.h"

namespace platform {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr long kStatusOk = 200;
constexpr int kPollMilliseconds = 20;  // how soon a cancellation is noticed

void ReadHeaders(CURL* curl, HttpResponse& response) {
  for (curl_header* header = nullptr; (header = curl_easy_nextheader(curl, CURLH_HEADER, -1, header)) != nullptr;) {
    std::string name = header->name;
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    response.headers[name] = header->value;
  }
  curl_off_t time = -1;
  if (curl_easy_getinfo(curl, CURLINFO_FILETIME_T, &time) == CURLE_OK && time >= 0) response.lastModified = time;
}

}  // namespace

/// One request and the thread that runs it. The thread touches only `body`, the two counters and the promise.
class HttpClient::Transfer {
 public:
  Transfer(HttpRequest asked, Settings::Network limits)
      : request(std::move(asked)),
        limits(limits),
        thread([this](const std::stop_token& quit) { promise.set_value(Run(quit)); }) {}

  bool WaitFor(std::chrono::duration<float> time) const { return answer.wait_for(time) == std::future_status::ready; }

  void ReportProgress() {
    const std::int64_t now = received;
    if (request.onProgress && std::exchange(reported, now) != now) request.onProgress(now, total);
  }

  void Deliver() { request.onDone(answer.get()); }

 private:
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (transfer.body.size() + count > transfer.limits.maxBytes) return 0;
    transfer.body.append(bytes, count);
    return count;
  }

  static int Progress(void* self, curl_off_t expected, curl_off_t arrived, curl_off_t, curl_off_t) {
    static_cast<Transfer*>(self)->total = expected;
    static_cast<Transfer*>(self)->received = arrived;
    return 0;
  }

  void Configure(CURL* curl) {
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    // A secure request is never redirected to a plain one.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : kProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(curl, CURLOPT_NOBODY, request.headersOnly ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_FILETIME, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);  // do not wait for a name look-up that hangs
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(limits.timeoutSeconds * 1000)));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, fmt::format("{}/{}", kGameName, GameVersion()).c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  }

  CURLcode Perform(CURL* curl, const std::stop_token& quit) const {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), curl) != CURLM_OK) return CURLE_FAILED_INIT;
    int running = 1;
    while (!quit.stop_requested() && !request.cancel.stop_requested() &&
           curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
      curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int left = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &left);
    const CURLcode result = message != nullptr ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), curl);
    return result;
  }

  HttpResponse Run(const std::stop_token& quit) {
    HttpResponse response;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    Configure(curl.get());
    const CURLcode result = Perform(curl.get(), quit);
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_ABORTED_BY_CALLBACK) {
      response.error = "The request was cancelled";
    } else if (result == CURLE_WRITE_ERROR) {
      response.error = fmt::format("The answer is larger than {} bytes", limits.maxBytes);
    } else if (result != CURLE_OK) {
      response.error = curl_easy_strerror(result);
    } else if (status != kStatusOk) {
      response.error = fmt::format("The server answered with status {}", status);
    } else {
      response.body = std::move(body);
      ReadHeaders(curl.get(), response);
    }
    return response;
  }

  const HttpRequest request;
  const Settings::Network limits;
  std::string body;
  std::atomic<std::int64_t> received = 0;
  std::atomic<std::int64_t> total = 0;
  std::int64_t reported = 0;
  std::promise<HttpResponse> promise;
  std::future<HttpResponse> answer = promise.get_future();
  std::jthread thread;  // last: it starts when all else stands, and is joined first
};

std::string HttpResponse::Header(const std::string& name) const {
  const auto header = headers.find(name);
  return header != headers.end() ? header->second : std::string();
}

HttpClient::HttpClient(Settings::Network limits) : limits(limits) { curl_global_init(CURL_GLOBAL_DEFAULT); }

HttpClient::~HttpClient() {
  transfers.clear();
  curl_global_cleanup();
}

bool HttpClient::CanSpeakHttps() { return (curl_version_info(CURLVERSION_NOW)->features & CURL_VERSION_SSL) != 0; }

void HttpClient::Send(HttpRequest request) {
  transfers.push_back(std::make_unique<Transfer>(std::move(request), limits));
}

void HttpClient::Update() {
  // By index, because a handler may send the next request.
  for (std::size_t i = 0; i < transfers.size();) {
    const bool answered = transfers[i]->WaitFor({});
    transfers[i]->ReportProgress();
    if (!answered) {
      ++i;
      continue;
    }
    const auto transfer = std::move(transfers[i]);
    transfers.erase(transfers.begin() + static_cast<std::ptrdiff_t>(i));
    transfer->Deliver();
  }
}

void HttpClient::WaitForAnswer(std::chrono::duration<float> longest) const {
  if (!transfers.empty()) transfers.front()->WaitFor(longest);
}

}  // namespace platform
