/*
 * Runs a download as a coroutine that Update drives: without the polling the request would not
 * progress and the wait would not end.
 */
#include "services/ConnectServer.h"

#include <utility>

#include <spdlog/spdlog.h>

#include "engine/net/HttpUrl.h"

void ConnectServer::Update() { client.Poll(); }

// The url is taken by value so that the coroutine keeps its own copy across the frames it waits.
engine::Routine ConnectServer::GetDataFromServer(std::string url,
                                                 std::function<void(const std::string&)> onGetDataSuccess) {
  engine::HttpRequest request = client.Get(url, options);
  co_await engine::WaitUntil([&request] { return request.IsDone(); });
  const engine::HttpResult& result = request.Result();
  if (!result.Ok()) {
    spdlog::warn("Download of {} failed: {}", engine::LoggableUrl(url), result.message);
    co_return;
  }
  const std::string text(result.Text());
  spdlog::debug("Downloaded {}: {}", engine::LoggableUrl(url), text);
  if (onGetDataSuccess) {
    onGetDataSuccess(text);
  }
}
