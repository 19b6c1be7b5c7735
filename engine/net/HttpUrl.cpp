#include "engine/net/HttpUrl.h"

#include <curl/curl.h>

#include <memory>

namespace engine {

namespace {

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

// Parses any scheme, so that a refused one is reported as such rather than as a bad URL.
UrlHandle Parse(std::string_view text, CURLUcode& code) {
  code = CURLUE_MALFORMED_INPUT;
  if (text.find('\0') != std::string_view::npos) return nullptr;
  UrlHandle url(curl_url());
  if (!url) {
    code = CURLUE_OUT_OF_MEMORY;
    return nullptr;
  }
  code = curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), CURLU_NON_SUPPORT_SCHEME);
  if (code != CURLUE_OK) return nullptr;
  return url;
}

// One part of a parsed URL; empty when the URL has no such part.
std::string Part(CURLU* url, CURLUPart part) {
  char* value = nullptr;
  if (curl_url_get(url, part, &value, 0) != CURLUE_OK || value == nullptr) return {};
  std::string copy(value);
  curl_free(value);
  return copy;
}

}  // namespace

HttpUrlCheck CheckHttpUrl(std::string_view url) {
  CURLUcode code;
  UrlHandle parsed = Parse(url, code);
  if (!parsed) {
    return {HttpError::BadUrl, std::string("not a valid URL: ") + curl_url_strerror(code)};
  }
  // curl keeps schemes in lower case, so "HTTPS://" arrives here as "https".
  const std::string scheme = Part(parsed.get(), CURLUPART_SCHEME);
  if (scheme != "http" && scheme != "https") {
    return {HttpError::BadScheme, "scheme \"" + scheme + "\" is not allowed; only http and https are"};
  }
  if (Part(parsed.get(), CURLUPART_HOST).empty()) return {HttpError::BadUrl, "the URL has no host"};
  return {};
}

std::string LoggableUrl(std::string_view url) {
  CURLUcode code;
  UrlHandle parsed = Parse(url, code);
  if (!parsed) return "<invalid url>";
  std::string text = Part(parsed.get(), CURLUPART_SCHEME) + "://" + Part(parsed.get(), CURLUPART_HOST);
  const std::string port = Part(parsed.get(), CURLUPART_PORT);
  if (!port.empty()) text += ":" + port;
  const std::string path = Part(parsed.get(), CURLUPART_PATH);
  return text + (path.empty() ? "/" : path);
}

}  // namespace engine
