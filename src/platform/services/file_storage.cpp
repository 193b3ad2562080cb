/*
 * Maps bucket addresses and file paths to web addresses and fetches files or their headers over
 * HTTP. FileStorage::Bucket picks the server, the bucket builds a StorageReference, and
 * GetMetadata or Download takes that reference. A bad location does not throw: its error text
 * travels in the reference and becomes a failed operation before any request is sent.
 */
#include "platform/services/file_storage.h"

#include <algorithm>
#include <cstdlib>

#include "platform/net/http_client.h"
#include "platform/net/web_address.h"
#include "platform/save/file_system.h"

namespace platform {
namespace {

/// Locations come from remote configuration, so none may name anything above its bucket's root.
bool StaysInsideBucket(const std::string& path) {
  // Taking the character as unsigned lets UTF-8 bytes above 127 pass; as negative values they
  // would count as control characters.
  const auto isOdd = [](unsigned char c) { return c < ' ' || c == '\\'; };
  // The added slashes let one search find ".." at the start, in the middle and at the end: "../a"
  // becomes "/../a/" and is refused, while "a..b" passes.
  return std::ranges::none_of(path, isOdd) && ("/" + path + "/").find("/../") == std::string::npos;
}

StorageMetadata MetadataOf(const HttpResponse& response) {
  StorageMetadata metadata;
  metadata.contentType = response.Header("content-type");
  metadata.cacheControl = response.Header("cache-control");
  metadata.contentDisposition = response.Header("content-disposition");
  metadata.contentEncoding = response.Header("content-encoding");
  metadata.contentLanguage = response.Header("content-language");
  metadata.generation = response.Header("etag");
  metadata.md5Hash = response.Header("content-md5");
  // A text that does not begin with a number gives 0.
  metadata.sizeBytes = std::strtoll(response.Header("content-length").c_str(), nullptr, 10);
  metadata.updatedTime = response.lastModified;
  for (const auto& [name, value] : response.headers) {
    if (name.starts_with("x-")) metadata.custom[name] = value;
  }
  return metadata;
}

}  // namespace

StorageReference StorageBucket::Reference(const std::string& path) const {
  StorageReference reference;
  reference.bucket = address;
  // Leading slashes are dropped, so "//a/b.png" becomes "a/b.png". For an empty path or one of
  // slashes only, the search gives npos, which min turns into the length, so substr returns an
  // empty text and does not throw.
  reference.path = path.substr(std::min(path.find_first_not_of('/'), path.size()));
  if (reference.path.empty()) {
    reference.error = "The location names no file";
  } else if (!StaysInsideBucket(reference.path)) {
    reference.error = "The location climbs out of its bucket";
  } else if (server.empty()) {
    reference.error = "No server is configured for " + address;
  } else {
    // The address is set only here, so a reference with an error has an empty one. The slash is
    // added only where the server lacks it.
    reference.url = server + (server.ends_with('/') ? "" : "/") + EscapePath(reference.path);
  }
  return reference;
}

StorageReference StorageBucket::ReferenceFromUrl(const std::string& url) const {
  const auto parts = WebAddress::Parse(url);
  // Both sides are origins when the bucket came from FileStorage::Bucket, so a plain comparison is
  // enough.
  if (!parts || parts->Origin() != address) return {address, "", "", "The address is not inside " + address};
  // Unescaping comes first so that Reference checks the plain path and does not escape it a second
  // time.
  StorageReference reference = Reference(UnescapePath(parts->path));
  if (reference.error.empty()) reference.url += parts->query;
  return reference;
}

std::optional<StorageBucket> FileStorage::Bucket(const std::string& address) const {
  const auto parts = WebAddress::Parse(address);
  if (!parts || !(parts->IsHttp() || parts->scheme == "gs")) return std::nullopt;
  const auto mapped = settings.servers.find(parts->Origin());
  // A server from the settings wins even when the bucket is itself a web address.
  if (mapped != settings.servers.end()) return StorageBucket(parts->Origin(), mapped->second);
  // An unmapped "gs" bucket is still returned, with no server; the error shows up later, in its
  // references.
  return StorageBucket(parts->Origin(), parts->IsHttp() ? address : "");
}

Operation<StorageMetadata> FileStorage::GetMetadata(const StorageReference& reference) {
  if (!reference.error.empty()) return Operation<StorageMetadata>::Failure(reference.error);
  const Operation<StorageMetadata> operation;
  // The callback holds a copy of the operation, not a reference to the local, so it can outlive
  // this call.
  const auto finish = [operation](const HttpResponse& response) {
    if (!response.error.empty()) return operation.Fail(response.error);
    operation.Succeed(MetadataOf(response));
  };
  http.Send({.url = reference.url, .headersOnly = true, .onDone = finish});
  return operation;
}

Operation<> FileStorage::Download(const StorageReference& reference, const std::filesystem::path& destination,
                                  std::function<void(const DownloadState&)> onProgress, std::stop_token cancel) {
  if (!reference.error.empty()) return Operation<>::Failure(reference.error);
  const Operation<> operation;
  const auto report = [reference, onProgress = std::move(onProgress)](std::int64_t received, std::int64_t total) {
    if (onProgress) onProgress({reference, received, total});
  };
  const auto finish = [operation, destination](const HttpResponse& response) {
    if (!response.error.empty()) return operation.Fail(response.error);
    // A failed write has to end the operation as a failure; otherwise the exception would leave
    // the callback and the caller would get no result.
    try {
      FileSystem::Real().Replace(destination, response.body);
      operation.Succeed();
    } catch (const std::system_error& error) {
      operation.Fail(error.what());
    }
  };
  http.Send({.url = reference.url, .cancel = std::move(cancel), .onProgress = report, .onDone = finish});
  return operation;
}

}  // namespace platform
