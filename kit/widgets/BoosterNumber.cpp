/*
 * Subscribes to booster changes, then draws the stored count, so the label is right before any
 * change is announced.
 */
#include "kit/widgets/BoosterNumber.h"

#include <string>

#include "kit/store/NimbrelUtils.h"
#include "kit/widgets/LabelText.h"

void BoosterNumber::Start() {
  numberChanged = Nimbrel::Utils::onBoosterNumberChanged.Subscribe([this](int id) { OnBoosterNumberChanged(id); });
  UpdateUI();
}

// The subscribed lambda holds `this`, so it must be cancelled before the component goes away.
void BoosterNumber::OnDestroy() { numberChanged.Cancel(); }

void BoosterNumber::UpdateUI() { SetLabelText(*this, std::to_string(Nimbrel::Utils::GetBoosterNumber(boosterID))); }

void BoosterNumber::OnBoosterNumberChanged(int id) {
  if (id == boosterID) {
    UpdateUI();
  }
}
