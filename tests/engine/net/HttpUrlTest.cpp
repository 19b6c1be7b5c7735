#include "engine/net/HttpUrl.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(HttpUrlTest, AcceptsOnlyHttpAndHttpsWithAHost) {
  struct Case {
    std::string url;
    HttpError expected;
  };
  const Case cases[] = {
      {"http://127.0.0.1:8080/levels/1.json", HttpError::None},
      {"https://example.com/", HttpError::None},
      {"HTTPS://example.com/path?q=1", HttpError::None},
      {"file:///etc/passwd", HttpError::BadScheme},
      {"FILE:///etc/passwd", HttpError::BadScheme},
      {"ftp://127.0.0.1/file", HttpError::BadScheme},
      {"gopher://127.0.0.1/", HttpError::BadScheme},
      {"", HttpError::BadUrl},
      {"not a url", HttpError::BadUrl},
      {"127.0.0.1/no-scheme", HttpError::BadUrl},
      {"http://", HttpError::BadUrl},
      {std::string("http://127.0.0.1/a\0b", 20), HttpError::BadUrl},
  };
  for (const Case& c : cases) {
    const HttpUrlCheck check = CheckHttpUrl(c.url);
    EXPECT_EQ(check.error, c.expected) << c.url;
    EXPECT_EQ(check.message.empty(), c.expected == HttpError::None) << c.url << ": " << check.message;
  }
}

TEST(HttpUrlTest, LoggableUrlDropsCredentialsQueryAndFragment) {
  struct Case {
    std::string url;
    std::string expected;
  };
  const Case cases[] = {
      {"https://user:secret@api.example.com:8443/v1/save?token=abc123#top", "https://api.example.com:8443/v1/save"},
      {"http://127.0.0.1/plain", "http://127.0.0.1/plain"},
      {"http://example.com?key=1", "http://example.com/"},
      {"not a url", "<invalid url>"},
  };
  for (const Case& c : cases) EXPECT_EQ(LoggableUrl(c.url), c.expected) << c.url;
}

}  // namespace
}  // namespace engine
