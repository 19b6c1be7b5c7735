#pragma once
// Bosses that come later than the level: each shows its hidden `boss` object `timeL`
// seconds after its own first frame.
// - HienBoss: only that.
// - HienBoss2: the boss goes again `timeHide` seconds after it came.
// - HienBoss2Tay: once the boss is shown, `isBossBienHinh` says that a transforming boss
//   is on the level; its `speed` is the flying speed of the straight boss projectiles.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class HienBoss : public engine::Component {
 public:
  engine::Ref<engine::GameObject> boss;
  float timeL = 0;

  void Start() override;
};

class HienBoss2 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> boss;
  float timeL = 0;
  float timeHide = 0;

  void Start() override;
};

class HienBoss2Tay : public engine::Component {
 public:
  static inline engine::Ref<HienBoss2Tay> instance;

  engine::Ref<engine::GameObject> boss;
  float timeL = 0;
  float speed = 0;
  bool isBossBienHinh = false;

  void Awake() override { instance = this; }
  void Start() override;
};
