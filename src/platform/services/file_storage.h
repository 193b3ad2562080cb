#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stop_token>
#include <string>

#include "platform/operation.h"
#include "platform/settings.h"

namespace platform {

class HttpClient;

/// A file in a bucket. A location that cannot be used still gives a reference; every request for it fails at once.
struct StorageReference {
  std::string bucket;
  std::string path;
  std::string url;    // where it is served from
  std::string error;  // why it cannot be fetched; empty when it can

  std::string Name() const { return path.substr(path.rfind('/') + 1); }
};

struct StorageMetadata {
  std::string contentType, cacheControl, contentDisposition, contentEncoding, contentLanguage;
  std::string generation;  // the server's entity tag
  std::string md5Hash;
  std::int64_t sizeBytes = 0;
  std::optional<std::int64_t> updatedTime;    // Unix seconds; none when the server does not say
  std::map<std::string, std::string> custom;  // the headers that begin with "x-"
};

struct DownloadState {
  StorageReference reference;
  std::int64_t bytesTransferred = 0;
  std::int64_t totalBytes = 0;
};

/// One bucket of the file storage, which hands out references to its files.
class StorageBucket {
 public:
  StorageBucket(std::string address, std::string server) : address(std::move(address)), server(std::move(server)) {}

  StorageReference Reference(const std::string& path) const;
  /// For a full address inside this bucket.
  StorageReference ReferenceFromUrl(const std::string& url) const;

 private:
  std::string address;
  std::string server;  // empty when nobody serves it
};

/// Files on any static web server. The settings say which server stands behind a bucket address; a bucket named by a
/// web address is its own server. Owned by Services.
class FileStorage {
 public:
  FileStorage(const Settings::Storage& settings, HttpClient& http) : settings(settings), http(http) {}

  /// None when the address is not "gs://", "http://" or "https://" followed by a host.
  std::optional<StorageBucket> Bucket(const std::string& address) const;

  Operation<StorageMetadata> GetMetadata(const StorageReference& reference);
  /// The destination is written only once the whole file has arrived.
  Operation<> Download(const StorageReference& reference, const std::filesystem::path& destination,
                       std::function<void(const DownloadState&)> onProgress = {}, std::stop_token cancel = {});

 private:
  const Settings::Storage& settings;
  HttpClient& http;
};

}  // namespace platform
