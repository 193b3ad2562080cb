/*
 * Serves files from memory over HTTP on a loopback port, and can misbehave on request so that
 * tests see how the game copes. Requests are answered off the test's thread while the test adds
 * files, so the file map is reached under a mutex. The constructor returns only once the server is
 * running, and the destructor releases waiting requests before it joins the thread.
 */
#include "support/test_server.h"

#include <httplib.h>

#include <map>
#include <mutex>
#include <thread>

namespace test {

struct TestServer::Parts {
  struct File {
    std::string body, lastModified, redirect;
  };

  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::atomic<bool> isStopping = false;
  std::mutex mutex;
  std::map<std::string, File> files;
};

TestServer::TestServer() : parts(std::make_unique<Parts>()) {
  parts->server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    // The library sends HEAD requests to this handler too; only real downloads count.
    if (request.method == "GET") ++downloads;
    while (manner == Manner::Silently && !parts->isStopping) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Locked after the silent wait, so a hanging request does not block Put().
    const std::scoped_lock lock(parts->mutex);
    const auto found = parts->files.find(request.path);
    if (manner == Manner::WithAnError || found == parts->files.end()) {
      response.status = manner == Manner::WithAnError ? 500 : 404;
      return response.set_content("{}", "application/json");
    }
    const Parts::File& file = found->second;
    if (!file.redirect.empty()) return response.set_redirect(file.redirect);
    if (!file.lastModified.empty()) response.set_header("Last-Modified", file.lastModified);
    if (manner != Manner::WithHalfABody) return response.set_content(file.body, "text/plain");
    // Announces the full size, sends half and then breaks off: of 10 bytes the client gets 5 and
    // can tell that the body is incomplete.
    response.set_content_provider(file.body.size(), "text/plain",
                                  [body = file.body](auto, auto, httplib::DataSink& sink) {
                                    sink.write(body.data(), body.size() / 2);
                                    return false;
                                  });
  });
  // Bound before the thread starts, so the port is known by the time Url() can be called.
  parts->port = parts->server.bind_to_any_port("127.0.0.1");
  parts->thread = std::thread([this] { parts->server.listen_after_bind(); });
  while (!parts->server.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
  // Must come first: a request held in the silent loop ends only on this flag, and the join would
  // otherwise never return.
  parts->isStopping = true;
  parts->server.stop();
  parts->thread.join();
}

std::string TestServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(parts->port) + path;
}

void TestServer::Put(const std::string& path, std::string body, std::string lastModified) {
  const std::scoped_lock lock(parts->mutex);
  // Replaces the whole entry, so a file put here also ends an earlier redirect of that path.
  parts->files[path] = {std::move(body), std::move(lastModified), ""};
}

void TestServer::Redirect(const std::string& path, const std::string& location) {
  const std::scoped_lock lock(parts->mutex);
  parts->files[path] = {"", "", location};
}

}  // namespace test
