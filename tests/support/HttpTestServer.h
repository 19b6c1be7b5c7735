#pragma once
// A small HTTP/1.1 server on 127.0.0.1 at an ephemeral port, for tests of code that
// downloads. It serves canned responses by path from its own threads (one per
// connection) and answers each connection once, then closes it.
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace test {

class HttpTestServer {
 public:
  struct Response {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;  // added to the standard ones
    // False: no Content-Length, the body ends when the connection closes.
    bool sendContentLength = true;
    // Reads the request and never answers, until the server stops.
    bool hang = false;

    static Response Body(std::string body, int status = 200);
    // Without Content-Length.
    static Response Streamed(std::string body);
    static Response Redirect(std::string location, int status = 302);
    static Response Hang();
  };

  // Throws std::runtime_error when no socket can be opened.
  HttpTestServer();
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  // Paths without a route get 404 with a short body.
  void Route(std::string path, Response response);
  std::uint16_t Port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by path.
  std::string Url(std::string_view path) const;
  // Request targets in the order they arrived.
  std::vector<std::string> RequestedPaths() const;
  // Request bodies (empty for a GET) in the order they arrived.
  std::vector<std::string> RequestBodies() const;
  // Connections accepted and not yet closed by either side.
  int OpenConnections() const { return open_; }

 private:
  void AcceptLoop();
  void Serve(int connection);
  Response Lookup(const std::string& path);

  int listener_ = -1;
  int wakeRead_ = -1;   // readable once the server stops; every thread polls it
  int wakeWrite_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<int> open_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, Response> routes_;
  std::vector<std::string> requested_;
  std::vector<std::string> bodies_;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};

// A port on 127.0.0.1 that is bound but not listening, so connecting to it is refused.
// Held for the object's lifetime, so no other program can take it meanwhile.
class RefusingPort {
 public:
  RefusingPort();
  ~RefusingPort();
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;
  std::uint16_t Port() const { return port_; }

 private:
  int socket_ = -1;
  std::uint16_t port_ = 0;
};

}  // namespace test
