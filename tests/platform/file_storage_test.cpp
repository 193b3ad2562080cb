#include "platform/services/file_storage.h"

#include "platform/platform_fixture.h"
#include "platform/save/file_system.h"
#include "support/test_server.h"

namespace platform {
namespace {

using Manner = test::TestServer::Manner;

class FileStorageTest : public PlatformFixture {
 protected:
  void SetUp() override {
    server.Put("/files/levels/a b.txt", content);
    // The settings are filled in before Start, because the services are built from them.
    settings.storage.servers["gs://fish"] = server.Url("/files");
    // Keeps the case of a server that does not answer down to half a second.
    settings.network.timeoutSeconds = 0.5f;
    Start();
  }
  StorageBucket Bucket(const std::string& address = "gs://fish") { return services->storage.Bucket(address).value(); }
  std::optional<std::string> Downloaded() const { return FileSystem::Real().Read(destination); }

  test::TestServer server;
  const std::string content = std::string(100'000, 'x');
  const std::filesystem::path destination = folder.Path() / "levels.txt";
};

TEST_F(FileStorageTest, GivesMetadataAndDownloadsWithProgress) {
  const auto reference = Bucket().Reference("levels/a b.txt");
  const StorageMetadata metadata = Finish(services->storage.GetMetadata(reference)).Value();
  EXPECT_EQ(metadata.updatedTime, 1'700'000'000);
  EXPECT_EQ(metadata.sizeBytes, 100'000);
  // Metadata must come without fetching the content.
  EXPECT_EQ(server.downloads, 0);

  // Holds the state of the last progress call, which has to report the full size and not stop
  // short of it.
  DownloadState last;
  EXPECT_TRUE(
      Finish(services->storage.Download(reference, destination, [&](auto& state) { last = state; })).Succeeded());
  EXPECT_EQ(Downloaded(), content);
  EXPECT_EQ(last.bytesTransferred, 100'000);
  EXPECT_EQ(last.totalBytes, 100'000);

  // The %20 in the URL stands for the space in the path, so both spellings must lead to one
  // reference.
  EXPECT_EQ(Bucket().ReferenceFromUrl("gs://fish/levels/a%20b.txt").url, reference.url);
  // A bucket may also be named by a plain server address; the reference made from it must keep the
  // same URL.
  EXPECT_EQ(Bucket(server.Url()).ReferenceFromUrl(reference.url).url, reference.url);
}

TEST_F(FileStorageTest, AFailedOrCancelledDownloadLeavesTheDestinationAlone) {
  // Known content, so that a partly written or emptied destination shows at the end.
  FileSystem::Real().Replace(destination, "earlier");
  const auto reference = Bucket().Reference("levels/a b.txt");
  EXPECT_FALSE(Finish(services->storage.GetMetadata(Bucket().Reference("missing"))).Succeeded());
  // A redirect may not lead from the server to a local file.
  server.Redirect("/files/escape", "file:///etc/passwd");
  EXPECT_FALSE(Finish(services->storage.Download(Bucket().Reference("escape"), destination)).Succeeded());
  for (const Manner manner : {Manner::WithAnError, Manner::WithHalfABody, Manner::Silently}) {
    server.manner = manner;
    EXPECT_FALSE(Finish(services->storage.Download(reference, destination)).Succeeded());
  }

  // The server is still silent from the last round of the loop, so the download cannot complete
  // before the stop is requested.
  std::stop_source cancel;
  const auto download = services->storage.Download(reference, destination, {}, cancel.get_token());
  cancel.request_stop();
  EXPECT_EQ(Finish(download).Error(), "The request was cancelled");
  EXPECT_EQ(Downloaded(), "earlier");
}

TEST_F(FileStorageTest, LocationsOutsideABucketFailWithoutARequest) {
  const auto failsAtOnce = [&](const StorageReference& reference) {
    // No frame runs between the call and the look at the error, so the failure has to be there on
    // return.
    return !services->storage.GetMetadata(reference).Error().empty();
  };
  // a/.. stays within the bucket but names the bucket itself, not a file. The line break would
  // otherwise end up inside the request's headers.
  for (const char* path : {"", "/", "../secret", "a/../../secret", "a/..", "..\\secret", "a\r\nHost: b"}) {
    EXPECT_TRUE(failsAtOnce(Bucket().Reference(path))) << path;
  }
  // %2e%2e and %2F decode to .. and /, so the path has to be checked in its decoded form.
  for (const char* url : {"gs://fish", "gs://fish/%2e%2e/secret", "gs://fish/..%2Fsecret", "gs://other/a", "fish"}) {
    EXPECT_TRUE(failsAtOnce(Bucket().ReferenceFromUrl(url))) << url;
  }
  // The address is well formed and gives a bucket, but the settings name no server for it, so it
  // is the request that fails.
  EXPECT_TRUE(failsAtOnce(Bucket("gs://unserved").Reference("a")));
  for (const char* address : {"", "gs://", "file:///etc", "ftp://host", "http://user@host", "/etc"}) {
    EXPECT_FALSE(services->storage.Bucket(address)) << address;
  }
}

}  // namespace
}  // namespace platform
