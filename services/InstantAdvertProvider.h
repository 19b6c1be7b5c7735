#pragma once
// The provider of the bot and the headless runs: every advert has loaded when it is made,
// and showing one ends at once, a rewarded video watched to the end. Nothing is drawn.
#include "services/AdvertProvider.h"

class InstantAdvertProvider : public AdvertProvider {
 public:
  std::shared_ptr<Advert> Load(engine::GameObject& host, AdvertKind kind, const std::string& unitId,
                               const AdvertRequest& request) override;
};
