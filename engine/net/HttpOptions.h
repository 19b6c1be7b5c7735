#pragma once
// Limits of one HTTP GET. The defaults suit small game downloads over a phone connection.
#include <chrono>
#include <cstddef>

namespace engine {

struct HttpOptions {
  // Both time-outs must be positive; a request with another value fails as BadOptions.
  std::chrono::milliseconds connectTimeout{10'000};
  std::chrono::milliseconds totalTimeout{30'000};
  // The transfer stops as soon as the body would grow past this, or at once when the
  // announced Content-Length is larger.
  std::size_t maxBodyBytes = 4 * 1024 * 1024;
  // Redirects are followed within http and https only; must not be negative.
  int maxRedirects = 5;
};

}  // namespace engine
