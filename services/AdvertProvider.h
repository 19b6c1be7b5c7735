#pragma once
// Where adverts come from. The advert service asks its provider for banners, interstitials
// and rewarded videos by unit id; a phone build plugs an advertising network in here. The
// provider's adverts raise their events (kit/outlets/AdvertOutlet.h) from the frame loop.
#include <memory>
#include <string>
#include <vector>

#include "kit/outlets/AdvertOutlet.h"

namespace engine {
class GameObject;
}

enum class AdvertKind { Banner, Interstitial, Rewarded };

// The request an advert is loaded with.
struct AdvertRequest {
  std::vector<std::string> keywords;
  std::vector<std::pair<std::string, std::string>> extras;
};

class AdvertProvider {
 public:
  virtual ~AdvertProvider() = default;
  // A new advert that starts loading at once. `host` (the advert service's object, which
  // survives scene loads) carries what it shows and its timed work.
  virtual std::shared_ptr<Advert> Load(engine::GameObject& host, AdvertKind kind, const std::string& unitId,
                                       const AdvertRequest& request) = 0;
};
