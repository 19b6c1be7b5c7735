#pragma once
// The base of components that download from the game's server. Downloads run on the frame
// loop: the component polls its HTTP client every frame, and GetDataFromServer is a
// routine that waits for its request over as many frames as it takes.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/net/HttpClient.h"

class ConnectServer : public engine::Component {
 public:
  std::string rootUrl;
  std::string versionAPI;
  // Time-outs and the size cap of every download this component makes.
  engine::HttpOptions options;

  // Call from a derived Update as well.
  void Update() override;

  // GETs `url`; on success calls onGetDataSuccess with the body. A failure (no network, an
  // error status) is logged and nothing else happens. Start it on this component, so that
  // it ends (and the transfer stops) when the component goes.
  engine::Routine GetDataFromServer(std::string url, std::function<void(const std::string&)> onGetDataSuccess);

  bool IsDownloading() const { return client.PendingCount() > 0; }

 private:
  engine::HttpClient client;
};
