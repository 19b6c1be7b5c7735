#pragma once
// Checks on URLs before any connection is made, and a form of a URL that is safe to log.
#include <string>
#include <string_view>

#include "engine/net/HttpResult.h"

namespace engine {

struct HttpUrlCheck {
  HttpError error = HttpError::None;  // None, BadUrl or BadScheme
  std::string message;
};

// Accepts absolute http and https URLs with a host; refuses every other scheme.
HttpUrlCheck CheckHttpUrl(std::string_view url);

// scheme://host[:port]/path: user name, password, query and fragment dropped, since
// they may carry credentials or tokens. Unparseable input gives "<invalid url>".
std::string LoggableUrl(std::string_view url);

}  // namespace engine
