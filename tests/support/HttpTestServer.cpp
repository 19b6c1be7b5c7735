/*
 * Runs the canned-response server on POSIX sockets. An acceptor thread takes connections and
 * starts a thread for each, which reads one request, records it, looks up its path and answers.
 * Routes and recorded requests are shared under mutex_. Every wait for input also watches one wake
 * pipe, which is how the destructor gets the threads to end before it joins them. A route counts
 * from the moment it is set, so a test adds it before making the request.
 */
#include "tests/support/HttpTestServer.h"

#include <cctype>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace test {

namespace {

// A TCP socket bound to 127.0.0.1 at a port the kernel picks.
int BindLoopback(std::uint16_t& port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof address;
  // With port 0 the number is known only after bind, so getsockname reads the chosen one back into
  // address.
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // The text is taken before close(), which may change errno.
    const std::string error = std::strerror(errno);
    close(fd);
    throw std::runtime_error("bind: " + error);
  }
  port = ntohs(address.sin_port);
  return fd;
}

// Waits until fd is readable; false once the server is stopping.
bool WaitReadable(int fd, int wake) {
  pollfd fds[2] = {{fd, POLLIN, 0}, {wake, POLLIN, 0}};
  while (true) {
    const int ready = poll(fds, 2, -1);
    if (ready < 0 && errno == EINTR) continue;
    // The wake pipe is looked at first, so a stop wins even when fd has data waiting.
    if (ready < 0 || (fds[1].revents & POLLIN) != 0) return false;
    // Tests for any event, not just POLLIN: a hang-up or error also returns true, and the caller's
    // next recv or accept finds out what happened.
    if (fds[0].revents != 0) return true;
  }
}

// send may take only part of the data, so the loop drops what went out and goes on. On an error it
// gives up silently.
void SendAll(int fd, std::string_view data) {
  while (!data.empty()) {
    // MSG_NOSIGNAL: a client that gave up must not kill the test with SIGPIPE.
    const ssize_t sent = send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return;
    data.remove_prefix(static_cast<std::size_t>(sent));
  }
}

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

}  // namespace

HttpTestServer::Response HttpTestServer::Response::Body(std::string body, int status) {
  Response response;
  response.status = status;
  response.body = std::move(body);
  return response;
}

HttpTestServer::Response HttpTestServer::Response::Streamed(std::string body) {
  Response response = Body(std::move(body));
  response.sendContentLength = false;
  return response;
}

HttpTestServer::Response HttpTestServer::Response::Redirect(std::string location, int status) {
  Response response;
  response.status = status;
  response.headers.emplace_back("Location", std::move(location));
  return response;
}

HttpTestServer::Response HttpTestServer::Response::Hang() {
  Response response;
  response.hang = true;
  return response;
}

HttpTestServer::HttpTestServer() {
  listener_ = BindLoopback(port_);
  int pipeEnds[2];
  if (listen(listener_, 16) != 0 || pipe2(pipeEnds, O_CLOEXEC) != 0) {
    const std::string error = std::strerror(errno);
    // A constructor that throws gets no destructor call, so the listener is closed by hand.
    close(listener_);
    throw std::runtime_error("listen: " + error);
  }
  wakeRead_ = pipeEnds[0];
  wakeWrite_ = pipeEnds[1];
  // Started last, since the loop uses the listener and the pipe. The socket is already listening,
  // so a client that connects before the thread runs waits in the queue.
  acceptor_ = std::thread([this] { AcceptLoop(); });
}

HttpTestServer::~HttpTestServer() {
  const char stop = 's';
  // No thread reads this byte, so the pipe stays readable and a single write wakes every waiting
  // thread, including those that start waiting later.
  while (write(wakeWrite_, &stop, 1) < 0 && errno == EINTR) {
  }
  acceptor_.join();
  // The acceptor has ended, so connections_ no longer grows.
  for (auto& connection : connections_) connection.join();
  // The descriptors are closed only after all joins, because the threads poll them until they end.
  close(listener_);
  close(wakeRead_);
  close(wakeWrite_);
}

void HttpTestServer::Route(std::string path, Response response) {
  std::lock_guard lock(mutex_);
  routes_[std::move(path)] = std::move(response);
}

std::string HttpTestServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<std::string> HttpTestServer::RequestBodies() const {
  std::lock_guard lock(mutex_);
  return bodies_;
}

std::vector<std::string> HttpTestServer::RequestedPaths() const {
  std::lock_guard lock(mutex_);
  return requested_;
}

void HttpTestServer::AcceptLoop() {
  while (WaitReadable(listener_, wakeRead_)) {
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    // Counted before the thread exists, so the decrement at the end of Serve() cannot come first.
    ++open_;
    // Finished threads stay in the list until the destructor joins them. Only the acceptor adds to
    // it while running, so it needs no lock.
    connections_.emplace_back([this, connection] { Serve(connection); });
  }
}

// Records the path even when it has no route. The response is returned as a copy, so the lock is
// not held while sending and a later Route() does not change an answer under way.
HttpTestServer::Response HttpTestServer::Lookup(const std::string& path) {
  std::lock_guard lock(mutex_);
  requested_.push_back(path);
  auto found = routes_.find(path);
  if (found != routes_.end()) return found->second;
  return Response::Body("no such page", 404);
}

void HttpTestServer::Serve(int connection) {
  std::string request;
  char buffer[4096];
  // The head can arrive in pieces, so reading goes on until its blank line. If the client leaves
  // or the server stops before that, nothing is recorded or answered.
  while (request.find("\r\n\r\n") == std::string::npos) {
    if (!WaitReadable(connection, wakeRead_)) break;
    const ssize_t received = recv(connection, buffer, sizeof buffer, 0);
    if (received <= 0) break;
    request.append(buffer, static_cast<std::size_t>(received));
  }
  if (const std::size_t headEnd = request.find("\r\n\r\n"); headEnd != std::string::npos) {
    // A body announced by Content-Length is read whole before the answer.
    std::size_t length = 0;
    std::string lower = request.substr(0, headEnd);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Header names ignore case, hence the lowered copy. The leading line break ties the match to
    // the start of a header line, and 17 is the length of the searched text; stoul skips the space
    // after the colon.
    if (const std::size_t at = lower.find("\r\ncontent-length:"); at != std::string::npos)
      length = std::stoul(lower.substr(at + 17));
    // Part of the body may have come with the head. With headEnd 100 and length 20, reading goes
    // on until 124 bytes are there, 4 of them the blank line.
    while (request.size() < headEnd + 4 + length && WaitReadable(connection, wakeRead_)) {
      const ssize_t received = recv(connection, buffer, sizeof buffer, 0);
      if (received <= 0) break;
      request.append(buffer, static_cast<std::size_t>(received));
    }
    {
      // Stored before the answer goes out, as is the path in Lookup(), so a client that has its
      // response finds both recorded.
      std::lock_guard lock(mutex_);
      bodies_.push_back(request.substr(headEnd + 4));
    }
    // "GET /path HTTP/1.1": the target sits between the first two spaces.
    const std::size_t start = request.find(' ') + 1;
    const std::size_t end = request.find(' ', start);
    const Response response = Lookup(request.substr(start, end - start));
    if (response.hang) {
      // Input is read and dropped so that a client closing its end is noticed; otherwise the wait
      // lasts until the server stops.
      while (WaitReadable(connection, wakeRead_)) {
        if (recv(connection, buffer, sizeof buffer, 0) <= 0) break;
      }
    } else {
      std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) +
                         "\r\nConnection: close\r\n";
      if (response.sendContentLength) head += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
      for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
      SendAll(connection, head + "\r\n");
      SendAll(connection, response.body);
    }
  }
  // Every way through the function ends here. For a response without Content-Length, this close is
  // what tells the client that the body is complete.
  close(connection);
  --open_;
}

RefusingPort::RefusingPort() { socket_ = BindLoopback(port_); }

RefusingPort::~RefusingPort() { close(socket_); }

}  // namespace test
