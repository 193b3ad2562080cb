#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace test {

/// A real web server on the loopback interface, which can answer well or in any of the usual bad ways.
class TestServer {
 public:
  enum class Manner { Well, Silently, WithAnError, WithHalfABody };

  TestServer();
  ~TestServer();

  std::string Url(const std::string& path = "") const;
  /// `path` begins with a slash. An empty `lastModified` leaves the header out.
  void Put(const std::string& path, std::string body, std::string lastModified = "Tue, 14 Nov 2023 22:13:20 GMT");
  void Redirect(const std::string& path, const std::string& location);

  std::atomic<Manner> manner = Manner::Well;
  std::atomic<int> downloads = 0;  // GET requests only

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace test
