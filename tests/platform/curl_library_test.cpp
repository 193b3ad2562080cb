/*
 * Checks that the network library is loaded at run time, and that a failed load gives a reason
 * instead of functions.
 */
#include <gmock/gmock.h>

#include "platform/net/curl_library.h"
#include "platform/net/http_client.h"

namespace platform {
namespace {

using ::testing::HasSubstr;

TEST(CurlLibraryTest, AFileThatIsMissingOrIsNotTheLibraryGivesNoFunctionsAndSaysWhy) {
  const struct {
    const char* file;
    const char* why;
  } cases[] = {{"libcurl-that-is-not-there.so.4", "Cannot load the network library"},
               {"libz.so.1", "The network library is too old"}};
  // The second file is a real library that lacks the expected functions, so it fails at a later
  // stage than the missing one.
  for (const auto& [file, why] : cases) {
    std::string error;
    EXPECT_FALSE(CurlLibrary::Open(file, error).has_value()) << file;
    EXPECT_THAT(error, HasSubstr(why)) << file;
  }
}

TEST(CurlLibraryTest, TheInstalledLibraryIsLoadedOnceWithEveryFunctionAndSpeaksHttps) {
  const CurlLibrary* curl = CurlLibrary::Get();
  ASSERT_NE(curl, nullptr) << CurlLibrary::Error();
  // Repeated calls share one instance.
  EXPECT_EQ(CurlLibrary::Get(), curl);
  EXPECT_EQ(CurlLibrary::Error(), "");
  EXPECT_TRUE(HttpClient::CanSpeakHttps());
}

}  // namespace
}  // namespace platform
