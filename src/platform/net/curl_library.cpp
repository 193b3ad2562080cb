/*
 * Loads libcurl at run time and fills a table of function pointers from it. Get and Error share
 * one static result, made by the first call of either: open the file, look up the functions, start
 * the library. A failure is kept as well, so there is no second attempt in the same run.
 */
#include "platform/net/curl_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

namespace platform {
namespace {

constexpr const char* kLibraryFile = "libcurl.so.4";

// The type of the field decides the cast, so each name must be paired with the field declared from
// the same function.
template <class Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// Once LoadAndStart returns, either the library is set and the error is empty, or the library is
// absent and the error says why.
struct Loaded {
  std::optional<CurlLibrary> library;
  std::string error;
};

Loaded LoadAndStart() {
  Loaded loaded;
  loaded.library = CurlLibrary::Open(kLibraryFile, loaded.error);
  // Once for the whole run: the library stays loaded, and what it sets up goes with the process.
  if (loaded.library) {
    if (const CURLcode started = loaded.library->globalInit(CURL_GLOBAL_DEFAULT); started != CURLE_OK) {
      // The text comes from the library's own table, so it must be made before the reset.
      loaded.error = fmt::format("Cannot start the network library: {}", loaded.library->easyStrerror(started));
      loaded.library.reset();
    }
  }
  return loaded;
}

const Loaded& Library() {
  static const Loaded loaded = LoadAndStart();
  return loaded;
}

}  // namespace

std::optional<CurlLibrary> CurlLibrary::Open(const char* file, std::string& error) {
  // Its symbols stay out of the global scope, so that nothing loaded after it looks up through them either.
  void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    error = fmt::format("Cannot load the network library: {}", dlerror());
    return std::nullopt;
  }
  CurlLibrary curl{};
  // The chain stops at the first function that is missing, so dlerror below tells of that one.
  const bool found =
      Find(library, "curl_global_init", curl.globalInit) && Find(library, "curl_version_info", curl.versionInfo) &&
      Find(library, "curl_easy_init", curl.easyInit) && Find(library, "curl_easy_cleanup", curl.easyCleanup) &&
      Find(library, "curl_easy_setopt", curl.easySetopt) && Find(library, "curl_easy_getinfo", curl.easyGetinfo) &&
      Find(library, "curl_easy_strerror", curl.easyStrerror) &&
      Find(library, "curl_easy_nextheader", curl.easyNextheader) && Find(library, "curl_multi_init", curl.multiInit) &&
      Find(library, "curl_multi_cleanup", curl.multiCleanup) &&
      Find(library, "curl_multi_add_handle", curl.multiAddHandle) &&
      Find(library, "curl_multi_remove_handle", curl.multiRemoveHandle) &&
      Find(library, "curl_multi_perform", curl.multiPerform) && Find(library, "curl_multi_poll", curl.multiPoll) &&
      Find(library, "curl_multi_info_read", curl.multiInfoRead);
  if (!found) {
    // dlerror reports the latest failure, so it is read before dlclose can replace it.
    error = fmt::format("The network library is too old: {}", dlerror());
    dlclose(library);
    return std::nullopt;
  }
  return curl;
}

const CurlLibrary* CurlLibrary::Get() {
  const Loaded& loaded = Library();
  // Points into the static result, which is not changed again, so callers may keep the pointer.
  return loaded.library ? &*loaded.library : nullptr;
}

const std::string& CurlLibrary::Error() { return Library().error; }

}  // namespace platform
