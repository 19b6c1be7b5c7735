#pragma once
// The caller's handle to one HTTP GET started by HttpClient::Get(). Move-only; letting go
// of it (destruction, assignment over it, Cancel()) stops the transfer. It stays readable
// after the client has closed.
#include <memory>

#include "engine/net/HttpResult.h"

namespace engine {

class HttpClient;
struct HttpTransfer;

class HttpRequest {
 public:
  // An empty handle reads as done and failed, with no request behind it.
  HttpRequest() = default;
  ~HttpRequest();
  HttpRequest(HttpRequest&& other) noexcept = default;
  // Cancels the request this handle held before taking the other one.
  HttpRequest& operator=(HttpRequest&& other) noexcept;
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  // True once the result will not change again: done, failed or cancelled. Meant for
  // WaitUntil([&] { return request.IsDone(); }) while the frame loop polls the client.
  bool IsDone() const { return Status() != HttpStatus::Pending; }
  HttpStatus Status() const { return Result().status; }
  const HttpResult& Result() const;
  bool Empty() const { return transfer_ == nullptr; }

  // Stops a pending transfer (its result becomes Failed with HttpError::Cancelled) and
  // drops its completion callback. A finished result is kept as it is.
  void Cancel();

 private:
  friend class HttpClient;
  explicit HttpRequest(std::shared_ptr<HttpTransfer> transfer);

  std::shared_ptr<HttpTransfer> transfer_;
};

}  // namespace engine
