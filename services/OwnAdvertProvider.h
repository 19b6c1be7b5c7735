#pragma once
// The desktop build's provider: adverts of the game's own features, painted with its art.
// A banner strip across the top of the screen, an interstitial card with a close button,
// and a rewarded "video": a card that counts down and pays once it reaches zero; closing
// it before then pays nothing. Requests load after the settings' delay, and fill by their
// fill rate (counted, not drawn, so the game's random numbers are left alone).
#include "services/AdvertProvider.h"
#include "services/AdvertSettings.h"

namespace engine {
class ArtLibrary;
}

class OwnAdvertProvider : public AdvertProvider {
 public:
  static constexpr int CARD_SORTING_ORDER = 900;  // over the dialogs, under the screen fader
  static constexpr const char* NO_FILL = "no advert to fill this request";

  // `art` may be null (the cards are drawn without pictures); it outlives the provider.
  OwnAdvertProvider(AdvertSettings settings, engine::ArtLibrary* art);

  std::shared_ptr<Advert> Load(engine::GameObject& host, AdvertKind kind, const std::string& unitId,
                               const AdvertRequest& request) override;

 private:
  // Whether the next request fills.
  bool NextFills();

  AdvertSettings settings_;
  engine::ArtLibrary* art_;
  long requests_ = 0;
  long filled_ = 0;
  long shown_ = 0;
};
