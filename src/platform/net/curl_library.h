#pragma once

#include <curl/curl.h>

#include <optional>
#include <string>

namespace platform {

/// The few functions of libcurl that the HTTP client calls, found when the first request needs them. The library and
/// the many it stands on are loaded then, and not with the game: loading them at launch made every symbol of the
/// graphics driver, loaded with the window, be looked up through all of them.
struct CurlLibrary {
  decltype(&curl_global_init) globalInit;
  decltype(&curl_version_info) versionInfo;
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_easy_setopt) easySetopt;
  decltype(&curl_easy_getinfo) easyGetinfo;
  decltype(&curl_easy_strerror) easyStrerror;
  decltype(&curl_easy_nextheader) easyNextheader;
  decltype(&curl_multi_init) multiInit;
  decltype(&curl_multi_cleanup) multiCleanup;
  decltype(&curl_multi_add_handle) multiAddHandle;
  decltype(&curl_multi_remove_handle) multiRemoveHandle;
  decltype(&curl_multi_perform) multiPerform;
  decltype(&curl_multi_poll) multiPoll;
  decltype(&curl_multi_info_read) multiInfoRead;

  /// The library in that file, loaded but not started; nothing, and why in `error`, when it is missing or lacks one of
  /// the functions. It stays loaded.
  static std::optional<CurlLibrary> Open(const char* file, std::string& error);
  /// Loads and starts the library the first time, from any thread; later calls wait for that one. Null when it is
  /// missing or lacks one of the functions: then no request can be made, as with no network.
  static const CurlLibrary* Get();
  /// Why Get found nothing; empty when it did. Written once, before Get first returns.
  static const std::string& Error();
};

}  // namespace platform
