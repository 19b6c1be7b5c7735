#include "services/ConnectServer.h"

#include <utility>

#include <spdlog/spdlog.h>

void ConnectServer::Update() { client.Poll(); }

engine::Routine ConnectServer::GetDataFromServer(std::string url,
                                                 std::function<void(const std::string&)> onGetDataSuccess) {
  engine::HttpRequest request = client.Get(url);
  co_await engine::WaitUntil([&request] { return request.IsDone(); });
  const engine::HttpResult& result = request.Result();
  if (!result.Ok()) {
    spdlog::warn("Download of {} failed: {}", url, result.message);
    co_return;
  }
  const std::string text(result.Text());
  spdlog::debug("Downloaded {}: {}", url, text);
  if (onGetDataSuccess) {
    onGetDataSuccess(text);
  }
}
