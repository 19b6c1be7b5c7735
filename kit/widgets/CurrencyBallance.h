#pragma once
// A label that shows the ruby balance in the text beside it, kept up to date from its first
// frame until it is destroyed.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class CurrencyBallance : public engine::Component {
 public:
  // The label created last.
  static inline engine::Ref<CurrencyBallance> instance;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void UpdateBalance();
  void OnBalanceChanged();

 private:
  engine::Subscription balanceChanged;
};
