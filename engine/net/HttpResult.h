#pragma once
// What an HTTP GET produced, or how far it got.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class HttpStatus { Pending, Done, Failed };

// Why a request failed. None while pending and after success.
enum class HttpError {
  None,
  BadOptions,        // a time-out or redirect limit out of range
  BadUrl,            // not a URL with a host
  BadScheme,         // not http or https, also as a redirect target
  Unresolved,        // the host name did not resolve
  Refused,           // nobody accepted the connection
  Timeout,           // the connect or the total time-out ran out
  TooLarge,          // the body exceeds the size limit
  TooManyRedirects,
  StatusCode,        // the server answered with a status of 400 or more
  Cancelled,         // cancelled, or the client closed first
  Transfer,          // any other network or protocol failure
};

struct HttpResult {
  HttpStatus status = HttpStatus::Pending;
  HttpError error = HttpError::None;
  // Status code of the last response; 0 when no response arrived.
  int code = 0;
  // The whole body on success and with an error status (the server's explanation);
  // empty after any other failure, so a cut-off body is never mistaken for data.
  std::vector<std::uint8_t> body;
  // A readable reason for the failure; empty on success.
  std::string message;
  // The URL asked for, or the one a redirect ended at.
  std::string url;

  bool Ok() const { return status == HttpStatus::Done; }
  std::string_view Text() const {
    return {reinterpret_cast<const char*>(body.data()), body.size()};
  }
};

}  // namespace engine
