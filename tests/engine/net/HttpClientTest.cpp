#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/HttpTestServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Response = test::HttpTestServer::Response;

// About 10 s of polling: far above any case here, low enough that a client that never
// finishes fails the test instead of hanging it.
constexpr int MAX_POLLS = 2000;

class HttpClientTest : public ::testing::Test {
 protected:
  // A proxy set in the environment must not take test traffic off this machine.
  static void SetUpTestSuite() {
    setenv("no_proxy", "127.0.0.1", 1);
    setenv("NO_PROXY", "127.0.0.1", 1);
  }

  // Polls like the frame loop does until done() holds; false if it never does.
  static bool PollUntil(HttpClient& polled, const std::function<bool()>& done) {
    for (int i = 0; i < MAX_POLLS; ++i) {
      polled.Poll();
      if (done()) return true;
      std::this_thread::sleep_for(5ms);
    }
    return false;
  }

  bool PollUntilDone(const HttpRequest& request) {
    return PollUntil(client, [&] { return request.IsDone(); });
  }

  // The server has seen n requests, so a silent one is known to be in flight.
  bool PollUntilServerSaw(std::size_t n, HttpClient& polled) {
    return PollUntil(polled, [&] { return server.RequestedPaths().size() >= n; });
  }

  // A cancelled transfer must hang up its connection.
  bool WaitUntilServerIdle() {
    return PollUntil(client, [&] { return server.OpenConnections() == 0; });
  }

  HttpResult Fetch(const std::string& path, const HttpOptions& options = {}) {
    HttpRequest request = client.Get(server.Url(path), options);
    EXPECT_TRUE(PollUntilDone(request)) << path;
    return request.Result();
  }

  // Declared first so it outlives the client.
  test::HttpTestServer server;
  HttpClient client;
};

std::string AllByteValues(std::size_t length) {
  std::string bytes(length, '\0');
  for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>((i * 7 + i / 256) % 256);
  return bytes;
}

TEST_F(HttpClientTest, ReceivesTextAndBinaryBodiesExactly) {
  const std::string text = "Level 7 unlocked\nscore=12040\n";
  const std::string binary = AllByteValues(70'000);  // several curl chunks, every byte value, NULs included
  server.Route("/text", Response::Body(text));
  server.Route("/binary", Response::Body(binary));
  server.Route("/empty", Response::Body(""));

  const HttpResult textResult = Fetch("/text");
  EXPECT_EQ(textResult.status, HttpStatus::Done);
  EXPECT_TRUE(textResult.Ok());
  EXPECT_EQ(textResult.error, HttpError::None);
  EXPECT_EQ(textResult.code, 200);
  EXPECT_EQ(textResult.Text(), text);
  EXPECT_EQ(textResult.message, "");
  EXPECT_EQ(textResult.url, server.Url("/text"));

  const HttpResult binaryResult = Fetch("/binary");
  ASSERT_EQ(binaryResult.status, HttpStatus::Done) << binaryResult.message;
  EXPECT_EQ(binaryResult.body, std::vector<std::uint8_t>(binary.begin(), binary.end()));

  const HttpResult emptyResult = Fetch("/empty");
  EXPECT_EQ(emptyResult.status, HttpStatus::Done);
  EXPECT_TRUE(emptyResult.body.empty());
}

TEST_F(HttpClientTest, RunsSeveralRequestsAtOnce) {
  std::vector<HttpRequest> requests;
  for (int i = 0; i < 6; ++i) {
    const std::string path = "/file" + std::to_string(i);
    server.Route(path, Response::Body("content " + std::to_string(i)));
    requests.push_back(client.Get(server.Url(path)));
  }
  EXPECT_EQ(client.PendingCount(), 6u);
  for (const HttpRequest& request : requests) ASSERT_TRUE(PollUntilDone(request));
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(requests[i].Result().Text(), "content " + std::to_string(i));
  }
  EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(HttpClientTest, ErrorStatusFailsKeepingCodeAndBody) {
  struct Case {
    std::string path;
    int status;
    std::string body;
  };
  server.Route("/broken", Response::Body("database down", 500));
  const Case cases[] = {{"/missing", 404, "no such page"}, {"/broken", 500, "database down"}};
  for (const Case& c : cases) {
    const HttpResult result = Fetch(c.path);
    EXPECT_EQ(result.status, HttpStatus::Failed) << c.path;
    EXPECT_EQ(result.error, HttpError::StatusCode) << c.path;
    EXPECT_EQ(result.code, c.status) << c.path;
    EXPECT_EQ(result.Text(), c.body) << c.path;
    EXPECT_NE(result.message.find(std::to_string(c.status)), std::string::npos) << result.message;
  }
}

TEST_F(HttpClientTest, RefusedConnectionFails) {
  test::RefusingPort closed;
  HttpRequest request = client.Get("http://127.0.0.1:" + std::to_string(closed.Port()) + "/");
  ASSERT_TRUE(PollUntilDone(request));
  EXPECT_EQ(request.Status(), HttpStatus::Failed);
  EXPECT_EQ(request.Result().error, HttpError::Refused);
  EXPECT_EQ(request.Result().code, 0);
  EXPECT_FALSE(request.Result().message.empty());
}

TEST_F(HttpClientTest, SilentServerTimesOut) {
  server.Route("/silent", Response::Hang());
  HttpOptions options;
  options.totalTimeout = 500ms;
  const HttpResult result = Fetch("/silent", options);
  EXPECT_EQ(result.status, HttpStatus::Failed);
  EXPECT_EQ(result.error, HttpError::Timeout) << result.message;
  EXPECT_EQ(result.code, 0);
}

TEST_F(HttpClientTest, BodyLimitHoldsWithAndWithoutContentLength) {
  struct Case {
    bool sendContentLength;
    std::size_t bodySize;
    std::size_t limit;
    bool fits;
  };
  const Case cases[] = {
      {true, 64 * 1024, 1024, false},  {false, 64 * 1024, 1024, false}, {true, 1024, 1024, true},
      {false, 1024, 1024, true},       {false, 1, 0, false},            {true, 0, 0, true},
  };
  for (const Case& c : cases) {
    const std::string path = "/body" + std::to_string(c.bodySize) + (c.sendContentLength ? "-length" : "-stream");
    const std::string body(c.bodySize, 'x');
    server.Route(path, c.sendContentLength ? Response::Body(body) : Response::Streamed(body));
    HttpOptions options;
    options.maxBodyBytes = c.limit;
    const HttpResult result = Fetch(path, options);
    const std::string label = path + " limit " + std::to_string(c.limit);
    if (c.fits) {
      EXPECT_EQ(result.status, HttpStatus::Done) << label << ": " << result.message;
      EXPECT_EQ(result.body.size(), c.bodySize) << label;
    } else {
      EXPECT_EQ(result.status, HttpStatus::Failed) << label;
      EXPECT_EQ(result.error, HttpError::TooLarge) << label << ": " << result.message;
      EXPECT_TRUE(result.body.empty()) << label;
    }
  }
}

TEST_F(HttpClientTest, AnnouncedOversizeFailsBeforeDownloading) {
  // The header promises a gigabyte and the connection then ends early: only a client that
  // believes the header reports TooLarge; one that reads on sees a cut-off transfer.
  Response huge = Response::Streamed("tiny");
  huge.headers.emplace_back("Content-Length", "1000000000");
  server.Route("/huge", huge);
  const HttpResult result = Fetch("/huge");
  EXPECT_EQ(result.error, HttpError::TooLarge) << result.message;
  EXPECT_TRUE(result.body.empty());
}

TEST_F(HttpClientTest, RefusesBadUrlsAndOptionsBeforeConnecting) {
  struct Case {
    std::string url;
    HttpOptions options;
    HttpError expected;
  };
  HttpOptions noConnectTime;
  noConnectTime.connectTimeout = 0ms;
  HttpOptions negativeTotal;
  negativeTotal.totalTimeout = -1ms;
  HttpOptions negativeRedirects;
  negativeRedirects.maxRedirects = -1;
  server.Route("/ok", Response::Body("ok"));
  // The ftp URL names this very server: refusing it up front means it never hears of it.
  const std::string port = std::to_string(server.Port());
  const Case cases[] = {
      {"file:///etc/passwd", {}, HttpError::BadScheme},
      {"ftp://127.0.0.1:" + port + "/ok", {}, HttpError::BadScheme},
      {"no scheme at all", {}, HttpError::BadUrl},
      {server.Url("/ok"), noConnectTime, HttpError::BadOptions},
      {server.Url("/ok"), negativeTotal, HttpError::BadOptions},
      {server.Url("/ok"), negativeRedirects, HttpError::BadOptions},
  };
  for (const Case& c : cases) {
    HttpRequest request = client.Get(c.url, c.options);
    EXPECT_TRUE(request.IsDone()) << c.url;
    EXPECT_EQ(request.Status(), HttpStatus::Failed) << c.url;
    EXPECT_EQ(request.Result().error, c.expected) << c.url;
    EXPECT_FALSE(request.Result().message.empty()) << c.url;
    EXPECT_TRUE(request.Result().body.empty()) << c.url;
  }
  EXPECT_EQ(client.PendingCount(), 0u);
  client.Poll();
  std::this_thread::sleep_for(50ms);
  client.Poll();
  EXPECT_TRUE(server.RequestedPaths().empty());
}

TEST_F(HttpClientTest, FollowsRedirectsWithinHttp) {
  server.Route("/old", Response::Redirect("/new"));
  server.Route("/new", Response::Body("moved here"));
  const HttpResult result = Fetch("/old");
  EXPECT_EQ(result.status, HttpStatus::Done) << result.message;
  EXPECT_EQ(result.code, 200);
  EXPECT_EQ(result.Text(), "moved here");
  EXPECT_EQ(result.url, server.Url("/new"));
  EXPECT_EQ(server.RequestedPaths(), (std::vector<std::string>{"/old", "/new"}));
}

TEST_F(HttpClientTest, RedirectsOutsideHttpOrTooManyFail) {
  // The ftp target is a refusing port: following it would fail as Refused, not BadScheme.
  test::RefusingPort closed;
  server.Route("/to-file", Response::Redirect("file:///etc/passwd"));
  server.Route("/to-ftp", Response::Redirect("ftp://127.0.0.1:" + std::to_string(closed.Port()) + "/"));
  for (const std::string path : {"/to-file", "/to-ftp"}) {
    const HttpResult result = Fetch(path);
    EXPECT_EQ(result.status, HttpStatus::Failed) << path;
    EXPECT_EQ(result.error, HttpError::BadScheme) << path << ": " << result.message;
    EXPECT_TRUE(result.body.empty()) << path;
  }

  server.Route("/loop", Response::Redirect("/loop"));
  HttpOptions twoRedirects;
  twoRedirects.maxRedirects = 2;
  const HttpResult loop = Fetch("/loop", twoRedirects);
  EXPECT_EQ(loop.status, HttpStatus::Failed);
  EXPECT_EQ(loop.error, HttpError::TooManyRedirects) << loop.message;
  // The first request and the two redirects allowed.
  EXPECT_EQ(server.RequestedPaths(), (std::vector<std::string>{"/to-file", "/to-ftp", "/loop", "/loop", "/loop"}));
}

TEST_F(HttpClientTest, CallbackRunsOnceFromPollWithTheResult) {
  server.Route("/hello", Response::Body("hi"));
  std::vector<HttpResult> seen;
  HttpRequest request = client.Get(server.Url("/hello"), {}, [&](const HttpResult& r) { seen.push_back(r); });
  ASSERT_TRUE(PollUntilDone(request));
  for (int i = 0; i < 5; ++i) client.Poll();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].Text(), "hi");
  EXPECT_EQ(seen[0].status, HttpStatus::Done);

  // A request refused up front still reports through Poll(), never from inside Get().
  int refusedCalls = 0;
  HttpRequest refused = client.Get("file:///etc/passwd", {}, [&](const HttpResult& r) {
    ++refusedCalls;
    EXPECT_EQ(r.error, HttpError::BadScheme);
  });
  EXPECT_EQ(refusedCalls, 0);
  client.Poll();
  client.Poll();
  EXPECT_EQ(refusedCalls, 1);
}

TEST_F(HttpClientTest, CallbacksMayStartCancelAndDropRequests) {
  server.Route("/next", Response::Body("second step"));
  std::optional<HttpRequest> first;
  HttpRequest second;
  HttpRequest chained;
  HttpRequest refusedLater;
  bool secondCalled = false;
  bool laterCalled = false;
  // Both refused up front, so both report in the same Poll(), first one first.
  first = client.Get("file:///a", {}, [&](const HttpResult& r) {
    EXPECT_EQ(r.error, HttpError::BadScheme);
    first.reset();  // the callback's own request goes away while it runs
    second.Cancel();
    chained = client.Get(server.Url("/next"));
    refusedLater = client.Get("file:///c", {}, [&](const HttpResult&) { laterCalled = true; });
    client.Poll();  // nested: does nothing, so callbacks never run inside each other
    EXPECT_FALSE(laterCalled);
    EXPECT_EQ(r.error, HttpError::BadScheme);  // the result outlives the dropped handle
  });
  second = client.Get("file:///b", {}, [&](const HttpResult&) { secondCalled = true; });
  client.Poll();
  EXPECT_FALSE(first.has_value());
  EXPECT_FALSE(secondCalled);
  EXPECT_EQ(second.Result().error, HttpError::BadScheme);  // cancelling a finished request keeps its result
  EXPECT_FALSE(laterCalled);
  client.Poll();
  EXPECT_TRUE(laterCalled);
  ASSERT_TRUE(PollUntilDone(chained));
  EXPECT_EQ(chained.Result().Text(), "second step");
}

TEST_F(HttpClientTest, CancellingStopsATransferInFlight) {
  server.Route("/silent", Response::Hang());
  bool called = false;
  HttpRequest request = client.Get(server.Url("/silent"), {}, [&](const HttpResult&) { called = true; });
  ASSERT_TRUE(PollUntilServerSaw(1, client));
  EXPECT_FALSE(request.IsDone());

  request.Cancel();
  EXPECT_TRUE(request.IsDone());
  EXPECT_EQ(request.Status(), HttpStatus::Failed);
  EXPECT_EQ(request.Result().error, HttpError::Cancelled);
  EXPECT_EQ(client.PendingCount(), 0u);
  EXPECT_TRUE(WaitUntilServerIdle());
  EXPECT_FALSE(called);
  request.Cancel();  // twice is harmless
}

TEST_F(HttpClientTest, DroppingOrReplacingAHandleCancels) {
  server.Route("/silent", Response::Hang());
  bool called = false;
  {
    HttpRequest dropped = client.Get(server.Url("/silent"), {}, [&](const HttpResult&) { called = true; });
    ASSERT_TRUE(PollUntilServerSaw(1, client));
  }
  EXPECT_EQ(client.PendingCount(), 0u);
  EXPECT_TRUE(WaitUntilServerIdle());

  HttpRequest replaced = client.Get(server.Url("/silent"), {}, [&](const HttpResult&) { called = true; });
  ASSERT_TRUE(PollUntilServerSaw(2, client));
  replaced = client.Get("file:///x");
  EXPECT_EQ(client.PendingCount(), 0u);
  EXPECT_TRUE(WaitUntilServerIdle());
  EXPECT_FALSE(called);

  HttpRequest moved = std::move(replaced);
  EXPECT_TRUE(replaced.Empty());
  EXPECT_EQ(moved.Result().error, HttpError::BadScheme);
}

TEST_F(HttpClientTest, ClosingTheClientEndsRequestsInFlight) {
  server.Route("/silent", Response::Hang());
  bool called = false;
  auto shortLived = std::make_unique<HttpClient>();
  HttpRequest request = shortLived->Get(server.Url("/silent"), {}, [&](const HttpResult&) { called = true; });
  ASSERT_TRUE(PollUntilServerSaw(1, *shortLived));
  // Refused at once, its callback due at a Poll() that never comes.
  HttpRequest unreported = shortLived->Get("file:///x", {}, [&](const HttpResult&) { called = true; });
  shortLived.reset();

  EXPECT_TRUE(request.IsDone());
  EXPECT_EQ(request.Result().error, HttpError::Cancelled);
  EXPECT_EQ(unreported.Result().error, HttpError::BadScheme);
  EXPECT_FALSE(called);
  EXPECT_TRUE(WaitUntilServerIdle());
  request.Cancel();  // the client is gone: nothing to reach, nothing to crash on
}

TEST(HttpRequestTest, EmptyHandleReadsAsEndedWithoutARequest) {
  HttpRequest empty;
  EXPECT_TRUE(empty.Empty());
  EXPECT_TRUE(empty.IsDone());
  EXPECT_EQ(empty.Status(), HttpStatus::Failed);
  EXPECT_FALSE(empty.Result().Ok());
  empty.Cancel();
}

}  // namespace
}  // namespace engine
