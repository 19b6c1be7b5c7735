/*
 * Ties a transfer to the handle its caller holds: destroying or overwriting the handle leads to
 * Cancel(), which passes the request on to the client while that still exists.
 */
#include "engine/net/HttpRequest.h"

#include <utility>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransfer.h"

namespace engine {

HttpRequest::HttpRequest(std::shared_ptr<HttpTransfer> transfer) : transfer_(std::move(transfer)) {}

HttpRequest::~HttpRequest() { Cancel(); }

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
  if (this != &other) {
    Cancel();
    transfer_ = std::move(other.transfer_);
  }
  return *this;
}

const HttpResult& HttpRequest::Result() const {
  static const HttpResult NO_REQUEST{HttpStatus::Failed, HttpError::Cancelled, 0, {}, "no request", {}};
  return transfer_ ? transfer_->result : NO_REQUEST;
}

void HttpRequest::Cancel() {
  if (!transfer_) return;
  transfer_->onDone = nullptr;
  // Null once the client has closed; the result then just stays readable.
  if (transfer_->client != nullptr) transfer_->client->Cancel(*transfer_);
}

}  // namespace engine
