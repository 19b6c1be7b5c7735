#pragma once
// HTTP GET and POST for the game's frame loop: transfers run inside Poll(), which never blocks,
// so the game calls it once per frame and no thread is involved.
//
//   HttpRequest request = client.Get(url, {}, [](const HttpResult& r) { ... });
//   ... every frame: client.Poll();
//
// Only http and https are spoken, also across redirects; anything else fails before a
// connection is made.
#include <curl/curl.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/HttpOptions.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResult.h"

namespace engine {

struct HttpTransfer;

class HttpClient {
 public:
  using Callback = std::function<void(const HttpResult&)>;

  HttpClient();
  // Requests still in flight end as Cancelled without their callbacks; their handles stay
  // valid and readable.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a GET. A URL or option that cannot work fails at once (the handle is done
  // immediately); either way onDone runs exactly once, from a later Poll(), unless the
  // request is cancelled first.
  HttpRequest Get(std::string_view url, const HttpOptions& options = {}, Callback onDone = {});
  // The same as a POST of `body` with its Content-Type.
  HttpRequest Post(std::string_view url, std::string body, std::string_view contentType,
                   const HttpOptions& options = {}, Callback onDone = {});

  // Advances every transfer without blocking and runs the callbacks of those that ended.
  // Callbacks may start, cancel or drop requests, but must not destroy this client; a
  // Poll() from inside a callback does nothing. Returns the number still in flight.
  std::size_t Poll();

  std::size_t PendingCount() const { return running_.size(); }

 private:
  friend class HttpRequest;
  HttpRequest Start(std::string_view url, const HttpOptions& options, Callback onDone, std::string* body,
                    std::string_view contentType);
  void Cancel(HttpTransfer& transfer);
  void Complete(HttpTransfer& transfer, CURLcode code);
  void Detach(HttpTransfer& transfer);
  HttpRequest Fail(std::shared_ptr<HttpTransfer> transfer, HttpError error, std::string message);

  CURLM* multi_ = nullptr;
  std::vector<std::shared_ptr<HttpTransfer>> running_;
  // Ended, waiting for Poll() to run their callbacks.
  std::vector<std::shared_ptr<HttpTransfer>> finished_;
  bool polling_ = false;
};

}  // namespace engine
