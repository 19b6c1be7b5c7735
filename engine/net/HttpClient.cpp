/*
 * Runs HTTP transfers on one curl multi handle, moved forward by Poll(). Start() checks the
 * request, sets up an easy handle and puts the transfer in running_; Poll() lets curl work and
 * passes ended transfers to Complete(), which fills in the result and moves them to finished_.
 * Requests refused by Start() go through Fail() straight to finished_, so both kinds report from
 * Poll(). The lists and the caller's HttpRequest share each transfer, and curl holds raw pointers
 * into it, so Detach() must come before it is freed.
 */
#include "engine/net/HttpClient.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <new>
#include <string>
#include <utility>

#include "engine/net/HttpTransfer.h"
#include "engine/net/HttpUrl.h"

namespace engine {

namespace {

constexpr const char* ALLOWED_PROTOCOLS = "http,https";
constexpr const char* USER_AGENT = "Chainburst";

bool CurlReady() {
  // The static makes this setup run once per process, and a failure is remembered for later
  // clients.
  static const bool READY = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return READY;
}

// Stores a chunk of the body, refusing it when the body would pass the limit; a short
// count makes curl stop the transfer. Nothing may throw through curl's C frames.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<HttpTransfer*>(user);
  const std::size_t bytes = size * count;
  auto& body = transfer.result.body;
  // Subtracting avoids overflow, and body.size() never exceeds the limit because chunks are stored
  // only after this test. With a limit of 100 and 90 bytes stored, 10 more fit and 11 are refused.
  if (bytes > transfer.maxBodyBytes - body.size()) {
    transfer.overLimit = true;
    return 0;
  }
  try {
    body.insert(body.end(), reinterpret_cast<const std::uint8_t*>(data),
                reinterpret_cast<const std::uint8_t*>(data) + bytes);
  } catch (const std::bad_alloc&) {
    transfer.outOfMemory = true;
    return 0;
  }
  return bytes;
}

long Milliseconds(std::chrono::milliseconds duration) {
  // long may be 32 bits while the duration's count is wider, so larger values are capped instead
  // of wrapping.
  return static_cast<long>(std::min<std::chrono::milliseconds::rep>(duration.count(), LONG_MAX));
}

struct Outcome {
  HttpError error;
  std::string message;
};

Outcome Classify(const HttpTransfer& transfer, CURLcode code) {
  if (code == CURLE_OK) {
    // curl counts a complete answer as a success whatever its status unless told otherwise, so a
    // 404 arrives here as CURLE_OK.
    if (transfer.result.code >= 400) {
      return {HttpError::StatusCode, "the server answered HTTP " + std::to_string(transfer.result.code)};
    }
    return {HttpError::None, {}};
  }
  const std::string detail = transfer.errorText[0] != '\0' ? transfer.errorText : curl_easy_strerror(code);
  // curl reports a chunk refused by WriteBody() as a mere write error, so the transfer's flags are
  // looked at before the code.
  if (transfer.overLimit || code == CURLE_FILESIZE_EXCEEDED) {
    return {HttpError::TooLarge,
            "the body is larger than the limit of " + std::to_string(transfer.maxBodyBytes) + " bytes"};
  }
  if (transfer.outOfMemory) return {HttpError::Transfer, "out of memory while storing the body"};
  switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
      return {HttpError::BadScheme, "only http and https are allowed: " + detail};
    case CURLE_URL_MALFORMAT:
      return {HttpError::BadUrl, "not a valid URL: " + detail};
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return {HttpError::Unresolved, "could not resolve the host: " + detail};
    case CURLE_COULDNT_CONNECT:
      return {HttpError::Refused, "could not connect: " + detail};
    case CURLE_OPERATION_TIMEDOUT:
      return {HttpError::Timeout, "timed out: " + detail};
    case CURLE_TOO_MANY_REDIRECTS:
      return {HttpError::TooManyRedirects, "too many redirects: " + detail};
    default:
      return {HttpError::Transfer, "transfer failed: " + detail};
  }
}

}  // namespace

HttpClient::HttpClient() {
  if (CurlReady()) multi_ = curl_multi_init();
  if (multi_ == nullptr) spdlog::error("HTTP: libcurl could not start; every request will fail");
}

HttpClient::~HttpClient() {
  // Handles may outlive the client. Running transfers leave curl first, while multi_ still exists;
  // then `client` is nulled in both lists so that a surviving HttpRequest does not call into a
  // destroyed object.
  for (auto& transfer : running_) {
    Detach(*transfer);
    transfer->result.status = HttpStatus::Failed;
    transfer->result.error = HttpError::Cancelled;
    transfer->result.message = "the HTTP client closed before the request ended";
    transfer->result.body.clear();
  }
  for (auto* list : {&running_, &finished_}) {
    for (auto& transfer : *list) {
      transfer->client = nullptr;
      transfer->onDone = nullptr;
    }
  }
  if (multi_ != nullptr) curl_multi_cleanup(multi_);
}

HttpRequest HttpClient::Get(std::string_view url, const HttpOptions& options, Callback onDone) {
  return Start(url, options, std::move(onDone), nullptr, {});
}

HttpRequest HttpClient::Post(std::string_view url, std::string body, std::string_view contentType,
                             const HttpOptions& options, Callback onDone) {
  // A non-null body pointer makes the request a POST. It points at this function's own parameter,
  // which Start() uses only during the call.
  return Start(url, options, std::move(onDone), &body, contentType);
}

HttpRequest HttpClient::Start(std::string_view url, const HttpOptions& options, Callback onDone, std::string* body,
                              std::string_view contentType) {
  auto transfer = std::make_shared<HttpTransfer>();
  transfer->client = this;
  transfer->onDone = std::move(onDone);
  transfer->maxBodyBytes = options.maxBodyBytes;
  transfer->result.url = std::string(url);

  // curl reads 0 as its default connect time-out and as no total limit, so zero is refused here
  // together with negative values.
  if (options.connectTimeout.count() <= 0 || options.totalTimeout.count() <= 0) {
    return Fail(std::move(transfer), HttpError::BadOptions, "time-outs must be positive");
  }
  if (options.maxRedirects < 0) {
    return Fail(std::move(transfer), HttpError::BadOptions, "the redirect limit must not be negative");
  }
  HttpUrlCheck check = CheckHttpUrl(url);
  if (check.error != HttpError::None) return Fail(std::move(transfer), check.error, std::move(check.message));
  if (multi_ == nullptr) return Fail(std::move(transfer), HttpError::Transfer, "libcurl could not start");

  CURL* easy = curl_easy_init();
  if (easy == nullptr) return Fail(std::move(transfer), HttpError::Transfer, "libcurl could not create a transfer");
  transfer->easy = easy;

  CURLcode setup = CURLE_OK;
  // Keeps the first error and skips the remaining options, so one check after the last call is
  // enough. curl_easy_setopt is variadic, so each value must already have the type curl expects,
  // such as long in 1L.
  auto set = [&](CURLoption option, auto value) {
    if (setup == CURLE_OK) setup = curl_easy_setopt(easy, option, value);
  };
  set(CURLOPT_URL, transfer->result.url.c_str());
  set(CURLOPT_PRIVATE, static_cast<void*>(transfer.get()));
  set(CURLOPT_ERRORBUFFER, transfer->errorText);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
  set(CURLOPT_REDIR_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, static_cast<long>(options.maxRedirects));
  set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connectTimeout));
  set(CURLOPT_TIMEOUT_MS, Milliseconds(options.totalTimeout));
  // curl reads 0 as "no limit"; the write callback still holds a zero limit.
  if (options.maxBodyBytes > 0 &&
      options.maxBodyBytes <= static_cast<std::size_t>(std::numeric_limits<curl_off_t>::max())) {
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
  }
  set(CURLOPT_WRITEFUNCTION, &WriteBody);
  set(CURLOPT_WRITEDATA, static_cast<void*>(transfer.get()));
  set(CURLOPT_USERAGENT, USER_AGENT);
  if (body) {
    // curl does not copy the POST body or the header list, so both live in the transfer while the
    // easy handle uses them. The explicit size lets the body contain zero bytes.
    transfer->requestBody = std::move(*body);
    const std::string header = "Content-Type: " + std::string(contentType);
    transfer->headers.reset(curl_slist_append(nullptr, header.c_str()));
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->requestBody.size()));
    set(CURLOPT_POSTFIELDS, transfer->requestBody.c_str());
    set(CURLOPT_HTTPHEADER, transfer->headers.get());
  }
  if (setup != CURLE_OK) {
    // Not yet in multi_, so the handle is freed directly; the null keeps Detach() from freeing it
    // again.
    curl_easy_cleanup(easy);
    transfer->easy = nullptr;
    return Fail(std::move(transfer), HttpError::Transfer,
                std::string("libcurl refused an option: ") + curl_easy_strerror(setup));
  }
  if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    transfer->easy = nullptr;
    return Fail(std::move(transfer), HttpError::Transfer, "libcurl could not queue the transfer");
  }
  // The client keeps one reference and the returned handle takes the other.
  running_.push_back(transfer);
  return HttpRequest(std::move(transfer));
}

std::size_t HttpClient::Poll() {
  if (polling_) return running_.size();
  polling_ = true;
  // Clears the flag on every way out, including an exception thrown by a callback.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{polling_};

  if (multi_ != nullptr && !running_.empty()) {
    int stillRunning = 0;
    const CURLMcode performed = curl_multi_perform(multi_, &stillRunning);
    if (performed != CURLM_OK) spdlog::error("HTTP: curl_multi_perform: {}", curl_multi_strerror(performed));
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      // The message dies with its handle, so read it before Complete() removes that.
      const CURLcode code = message->data.result;
      void* owner = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
      if (owner != nullptr) Complete(*static_cast<HttpTransfer*>(owner), code);
    }
  }

  // Taken out first: callbacks may start requests, which then report at a later Poll().
  std::vector<std::shared_ptr<HttpTransfer>> due = std::move(finished_);
  finished_.clear();
  for (auto& transfer : due) {
    // Moved to a local so that a callback which cancels or drops its own request does not destroy
    // the function while it runs. If an earlier callback cancelled this request, onDone is already
    // null and nothing is called.
    Callback callback = std::move(transfer->onDone);
    transfer->onDone = nullptr;
    if (callback) callback(transfer->result);
  }
  return running_.size();
}

void HttpClient::Complete(HttpTransfer& transfer, CURLcode code) {
  // The easy handle must be read before Detach() frees it; effectiveUrl points into its memory, so
  // the text is copied at once.
  long responseCode = 0;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &responseCode);
  char* effectiveUrl = nullptr;
  if (curl_easy_getinfo(transfer.easy, CURLINFO_EFFECTIVE_URL, &effectiveUrl) == CURLE_OK && effectiveUrl != nullptr) {
    transfer.result.url = effectiveUrl;
  }
  transfer.result.code = static_cast<int>(responseCode);
  Detach(transfer);

  Outcome outcome = Classify(transfer, code);
  HttpResult& result = transfer.result;
  result.error = outcome.error;
  result.message = std::move(outcome.message);
  if (outcome.error == HttpError::None) {
    result.status = HttpStatus::Done;
    spdlog::debug("HTTP GET {}: {} bytes", LoggableUrl(result.url), result.body.size());
  } else {
    result.status = HttpStatus::Failed;
    // An error status keeps the server's body; other failures may have left only part of one.
    if (outcome.error != HttpError::StatusCode) result.body.clear();
    spdlog::warn("HTTP GET {} failed: {}", LoggableUrl(result.url), result.message);
  }

  auto found = std::find_if(running_.begin(), running_.end(),
                            [&](const auto& entry) { return entry.get() == &transfer; });
  if (found != running_.end()) {
    finished_.push_back(std::move(*found));
    running_.erase(found);
  }
}

void HttpClient::Cancel(HttpTransfer& transfer) {
  transfer.onDone = nullptr;
  auto matches = [&](const auto& entry) { return entry.get() == &transfer; };
  // A request that ended but has not reported yet is dropped here, and its result stays as it was.
  // Only a pending one goes on to be detached and marked as cancelled.
  std::erase_if(finished_, matches);
  if (transfer.result.status != HttpStatus::Pending) return;
  Detach(transfer);
  transfer.result.status = HttpStatus::Failed;
  transfer.result.error = HttpError::Cancelled;
  transfer.result.message = "cancelled";
  transfer.result.body.clear();
  // Last: the entry may hold the only other reference, and the caller still holds one.
  std::erase_if(running_, matches);
}

void HttpClient::Detach(HttpTransfer& transfer) {
  if (transfer.easy == nullptr) return;
  // curl requires removal from the multi handle before the easy handle is cleaned up.
  curl_multi_remove_handle(multi_, transfer.easy);
  curl_easy_cleanup(transfer.easy);
  transfer.easy = nullptr;
}

HttpRequest HttpClient::Fail(std::shared_ptr<HttpTransfer> transfer, HttpError error, std::string message) {
  transfer->result.status = HttpStatus::Failed;
  transfer->result.error = error;
  transfer->result.message = std::move(message);
  spdlog::warn("HTTP GET {} refused: {}", LoggableUrl(transfer->result.url), transfer->result.message);
  // Queued and not called at once, so the callback does not run inside Get() or Post(), before the
  // caller has its handle.
  finished_.push_back(transfer);
  return HttpRequest(std::move(transfer));
}

}  // namespace engine
