/*
 * Runs each request on a thread of its own with libcurl and hands the outcome to the thread that
 * calls Update. Send creates a Transfer, whose thread calls Run: get the library, configure a
 * handle, perform the transfer, and turn the result into an HttpResponse for the promise. Update
 * polls the futures, reports progress and delivers finished answers. The two sides meet only in
 * the atomic counters and the promise with its future. Destroying a Transfer stops its thread and
 * joins it.
 */
#include "platform/net/http_client.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <future>
#include <thread>

#include "platform/net/curl_library.h"
#include "platform/options.h"

namespace platform {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr long kStatusOk = 200;
constexpr int kPollMilliseconds = 20;  // how soon a cancellation is noticed

// Must run before the handle is cleaned up. The -1 asks for the headers of the last request, so
// those of redirects are left out; when a name comes twice, the later value stays.
void ReadHeaders(const CurlLibrary& library, CURL* curl, HttpResponse& response) {
  for (curl_header* header = nullptr; (header = library.easyNextheader(curl, CURLH_HEADER, -1, header)) != nullptr;) {
    std::string name = header->name;
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    response.headers[name] = header->value;
  }
  // libcurl reports an unknown time as -1, which leaves lastModified empty.
  curl_off_t time = -1;
  if (library.easyGetinfo(curl, CURLINFO_FILETIME_T, &time) == CURLE_OK && time >= 0) response.lastModified = time;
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
    // Calls the handler only when the count has changed since the last report, so a request that
    // has received nothing yet stays silent.
    if (request.onProgress && std::exchange(reported, now) != now) request.onProgress(now, total);
  }

  // To be called once, after WaitFor has returned true: get() uses up the future, and before then
  // it would block.
  void Deliver() { request.onDone(answer.get()); }

 private:
  // libcurl passes 1 as the unnamed size, so the count is already in bytes.
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Returning less than the count makes libcurl fail with CURLE_WRITE_ERROR, which Run turns
    // into the message about size. With a limit of 100 and 90 bytes held, a piece of 10 is taken
    // and one of 11 refused.
    if (transfer.body.size() + count > transfer.limits.maxBytes) return 0;
    transfer.body.append(bytes, count);
    return count;
  }

  static int Progress(void* self, curl_off_t expected, curl_off_t arrived, curl_off_t, curl_off_t) {
    // The total is stored before the count, so that ReportProgress, on seeing a new count, reads a
    // total at least as recent.
    static_cast<Transfer*>(self)->total = expected;
    static_cast<Transfer*>(self)->received = arrived;
    return 0;
  }

  void Configure(const CurlLibrary& library, CURL* curl) {
    // The function is variadic, so numbers must be passed as long, hence 1L. libcurl copies the
    // strings, so the temporary user agent may go at once. The timeout is at least 1 ms because
    // libcurl takes 0 as no limit: 0.0004 seconds would otherwise be cut to 0.
    const auto set = library.easySetopt;
    set(curl, CURLOPT_URL, request.url.c_str());
    set(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    // A secure request is never redirected to a plain one.
    set(curl, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : kProtocols);
    set(curl, CURLOPT_FOLLOWLOCATION, 1L);
    set(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    set(curl, CURLOPT_NOBODY, request.headersOnly ? 1L : 0L);
    set(curl, CURLOPT_FILETIME, 1L);
    set(curl, CURLOPT_NOSIGNAL, 1L);
    set(curl, CURLOPT_QUICK_EXIT, 1L);  // do not wait for a name look-up that hangs
    set(curl, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(limits.timeoutSeconds * 1000)));
    set(curl, CURLOPT_USERAGENT, fmt::format("{}/{}", kGameName, GameVersion()).c_str());
    set(curl, CURLOPT_WRITEFUNCTION, &Receive);
    set(curl, CURLOPT_WRITEDATA, this);
    set(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
    set(curl, CURLOPT_XFERINFODATA, this);
    set(curl, CURLOPT_NOPROGRESS, 0L);
  }

  // Drives the transfer through a multi handle instead of one blocking call, so that both stop
  // tokens are checked between steps. The poll returns early when data arrives, so its 20 ms do
  // not slow a transfer down.
  CURLcode Perform(const CurlLibrary& library, CURL* curl, const std::stop_token& quit) const {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(library.multiInit(), library.multiCleanup);
    if (!multi || library.multiAddHandle(multi.get(), curl) != CURLM_OK) return CURLE_FAILED_INIT;
    int running = 1;
    while (!quit.stop_requested() && !request.cancel.stop_requested() &&
           library.multiPerform(multi.get(), &running) == CURLM_OK && running > 0) {
      library.multiPoll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int left = 0;
    const CURLMsg* message = library.multiInfoRead(multi.get(), &left);
    // No message means that the loop was left before the transfer finished, which counts as a
    // cancellation. The result is copied here because the message does not outlive the removal of
    // the handle.
    const CURLcode result = message != nullptr ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    library.multiRemoveHandle(multi.get(), curl);
    return result;
  }

  HttpResponse Run(const std::stop_token& quit) {
    HttpResponse response;
    const CurlLibrary* library = CurlLibrary::Get();
    if (library == nullptr) {
      response.error = CurlLibrary::Error();
      return response;
    }
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(library->easyInit(), library->easyCleanup);
    if (!curl) {
      response.error = "The request could not be made";
      return response;
    }
    Configure(*library, curl.get());
    const CURLcode result = Perform(*library, curl.get(), quit);
    long status = 0;
    library->easyGetinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_ABORTED_BY_CALLBACK) {
      response.error = "The request was cancelled";
    } else if (result == CURLE_WRITE_ERROR) {
      response.error = fmt::format("The answer is larger than {} bytes", limits.maxBytes);
    } else if (result != CURLE_OK) {
      response.error = library->easyStrerror(result);
    } else if (status != kStatusOk) {
      response.error = fmt::format("The server answered with status {}", status);
    } else {
      // Only status 200 brings a body and headers; on the other paths both stay empty and the
      // error is set.
      response.body = std::move(body);
      ReadHeaders(*library, curl.get(), response);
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

// The name must be given in lower case, as ReadHeaders stores it. An absent header and an empty
// one both give an empty string.
std::string HttpResponse::Header(const std::string& name) const {
  const auto header = headers.find(name);
  return header != headers.end() ? header->second : std::string();
}

HttpClient::HttpClient(Settings::Network limits) : limits(limits) {}

// Waits for each thread in turn to notice the stop and end; onDone is not called for these
// requests.
HttpClient::~HttpClient() { transfers.clear(); }

// Loads the library on the calling thread if no request has done so yet.
bool HttpClient::CanSpeakHttps() {
  const CurlLibrary* library = CurlLibrary::Get();
  return library != nullptr && (library->versionInfo(CURLVERSION_NOW)->features & CURL_VERSION_SSL) != 0;
}

void HttpClient::Send(HttpRequest request) {
  transfers.push_back(std::make_unique<Transfer>(std::move(request), limits));
}

void HttpClient::Update() {
  // By index, because a handler may send the next request.
  for (std::size_t i = 0; i < transfers.size();) {
    // Asked before the progress is read: once the answer is there the counters are final, so the
    // last onProgress comes before onDone and shows the end state.
    const bool answered = transfers[i]->WaitFor({});
    transfers[i]->ReportProgress();
    if (!answered) {
      ++i;
      continue;
    }
    // Taken out of the list before onDone runs, because the handler may call Send and so move the
    // elements. The index stays, since the next transfer has slid into this place.
    const auto transfer = std::move(transfers[i]);
    transfers.erase(transfers.begin() + static_cast<std::ptrdiff_t>(i));
    transfer->Deliver();
  }
}

void HttpClient::WaitForAnswer(std::chrono::duration<float> longest) const {
  // Watches the oldest request alone; an answer to a later one does not end the sleep.
  if (!transfers.empty()) transfers.front()->WaitFor(longest);
}

}  // namespace platform
