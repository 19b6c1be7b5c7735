/*
 * Answers each advert request at once with a shared object and lets a timer on the host decide
 * later whether it has loaded. Showing a loaded advert opens a card on the host and ties the
 * card's two callbacks to the advert's reward and closed events. The timer and the callbacks hold
 * only weak pointers, so the caller must keep the returned pointer or the events go nowhere.
 */
#include "services/OwnAdvertProvider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Timer.h"
#include "services/OwnAdvertCard.h"

namespace {

class OwnAdvert : public Advert, public std::enable_shared_from_this<OwnAdvert> {
 public:
  OwnAdvert(engine::GameObject& host, engine::ArtLibrary* art, AdvertKind kind, const AdvertSettings& settings,
            const OwnAdvertCard::Feature& feature)
      : host_(&host), art_(art), kind_(kind), videoSeconds_(settings.videoSeconds), feature_(feature) {}

  // Loads (or fails to) after `delay` seconds, unless it is dropped first.
  void StartLoading(double delay, bool fills) {
    // Runs after make_shared because shared_from_this needs an owning shared_ptr, which does not
    // exist yet inside the constructor.
    std::weak_ptr<OwnAdvert> self = shared_from_this();
    engine::Timer::Schedule(*host_, static_cast<float>(delay), [self, fills] {
      const std::shared_ptr<OwnAdvert> advert = self.lock();
      if (!advert || advert->destroyed_) return;
      if (fills) {
        advert->loaded_ = true;
        advert->onLoaded.Invoke();
      } else {
        advert->onFailedToLoad.Invoke(OwnAdvertProvider::NO_FILL);
      }
    });
  }

  bool IsLoaded() const override { return loaded_ && !destroyed_; }

  void Show() override {
    engine::GameObject* host = host_.Get();
    // Closing the card empties card_ but leaves loaded_ set, so a closed advert can be shown
    // again; a call while its card is up does nothing.
    if (!IsLoaded() || !host || card_) return;
    OwnAdvertCard* card = nullptr;
    switch (kind_) {
      case AdvertKind::Banner:
        card = &OwnAdvertCard::Banner(*host, art_, feature_);
        break;
      case AdvertKind::Interstitial:
        card = &OwnAdvertCard::Card(*host, art_, "Chainburst", feature_, 0);
        break;
      case AdvertKind::Rewarded:
        card = &OwnAdvertCard::Card(*host, art_, "Watch and win", feature_, videoSeconds_);
        break;
    }
    card_ = card;
    std::weak_ptr<OwnAdvert> self = shared_from_this();
    card->onCompleted = [self] {
      if (const auto advert = self.lock()) advert->onUserEarnedReward.Invoke();
    };
    card->onClose = [self] {
      if (const auto advert = self.lock()) {
        advert->card_.Reset();
        advert->onClosed.Invoke();
      }
    };
  }

  void Destroy() override {
    destroyed_ = true;
    // Remove does not run onClose, so destroying a shown advert raises no onClosed.
    if (OwnAdvertCard* card = card_.Get()) card->Remove();
    card_.Reset();
  }

 private:
  engine::Ref<engine::GameObject> host_;
  engine::ArtLibrary* art_;
  AdvertKind kind_;
  double videoSeconds_;
  const OwnAdvertCard::Feature& feature_;
  bool loaded_ = false;
  bool destroyed_ = false;
  engine::Ref<OwnAdvertCard> card_;
};

}  // namespace

OwnAdvertProvider::OwnAdvertProvider(AdvertSettings settings, engine::ArtLibrary* art)
    : settings_(settings), art_(art) {}

// At a rate of 0.5 the first request compares 0 filled with ceil(0.5) = 1 and fills, the second
// compares 1 with ceil(1) = 1 and does not, and the third compares 1 with ceil(1.5) = 2 and fills.
bool OwnAdvertProvider::NextFills() {
  ++requests_;
  // Fill while the filled share is below the rate; the first request fills at any rate above 0.
  const bool fills = static_cast<double>(filled_) < std::ceil(settings_.fillRate * static_cast<double>(requests_));
  if (fills) ++filled_;
  return fills;
}

std::shared_ptr<Advert> OwnAdvertProvider::Load(engine::GameObject& host, AdvertKind kind,
                                                const std::string& /*unitId*/, const AdvertRequest& /*request*/) {
  // The feature counter moves on for requests that end up unfilled too.
  auto advert = std::make_shared<OwnAdvert>(host, art_, kind, settings_, OwnAdvertCard::FeatureAt(shown_++));
  advert->StartLoading(settings_.loadDelaySeconds, NextFills());
  return advert;
}
