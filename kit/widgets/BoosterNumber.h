#pragma once
// A label that shows the owned count of one booster in the text beside it, refreshed when
// that booster's count changes.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class BoosterNumber : public engine::Component {
 public:
  int boosterID = 0;

  void Start() override;
  void OnDestroy() override;

  void UpdateUI();
  // Refreshes only for its own booster.
  void OnBoosterNumberChanged(int id);

 private:
  engine::Subscription numberChanged;
};
