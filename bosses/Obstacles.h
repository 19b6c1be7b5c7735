#pragma once
// Obstacles that act on their own or on what touches them.
// - TatHienVatChan ("tắt hiện vật chắn" = obstacle off and on): hides VatChan on its first
//   frame, then shows it after `a` seconds and hides it `b` seconds later, over and over
//   (a 2, b 1: shown from 2 to 3 s, 5 to 6 s, ...).
// - VaChamBong ("va chạm bóng" = ball contact): a rolling chain ball that enters its
//   trigger fires the turret `sung`; pushers, hidden and black balls do not.
// - Delete: a ball that enters its trigger removes the object.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "shooter/QuaySung.h"

class TatHienVatChan : public engine::Component {
 public:
  int a = 1, b = 1;  // seconds hidden, seconds shown
  engine::Ref<engine::GameObject> VatChan;

  void Start() override;

 private:
  engine::Routine Blink();
};

class VaChamBong : public engine::Component {
 public:
  engine::Ref<QuaySung> sung;

  void OnTriggerEnter(engine::GameObject& other) override;
};

class Delete : public engine::Component {
 public:
  void OnTriggerEnter(engine::GameObject& other) override;
};
