/*
 * Makes adverts that need no waiting: Show raises its events before it returns, so listeners run
 * inside the call.
 */
#include "services/InstantAdvertProvider.h"

namespace {

class InstantAdvert : public Advert {
 public:
  explicit InstantAdvert(AdvertKind kind) : kind_(kind) {}

  bool IsLoaded() const override { return !destroyed_; }
  void Show() override {
    // A banner has no end to report, and a destroyed advert raises nothing more.
    if (destroyed_ || kind_ == AdvertKind::Banner) return;
    // The reward comes before the close, so a listener of onClosed finds it already given.
    if (kind_ == AdvertKind::Rewarded) onUserEarnedReward.Invoke();
    onClosed.Invoke();
  }
  void Destroy() override { destroyed_ = true; }

 private:
  AdvertKind kind_;
  bool destroyed_ = false;
};

}  // namespace

std::shared_ptr<Advert> InstantAdvertProvider::Load(engine::GameObject& /*host*/, AdvertKind kind,
                                                    const std::string& /*unitId*/, const AdvertRequest& /*request*/) {
  return std::make_shared<InstantAdvert>(kind);
}
