#pragma once
// The obstacle spawners of boss levels, and the sliding obstacles two of them send out.
// Each spawner waits ThoiGianHien seconds from its first frame, makes a copy, and makes
// the next one every 2 x ThoiGianHien (with ThoiGianHien 3: at 3, 9, 15 s, ...).
// - ConChanBossBan ("con chắn boss bắn"): a copy of VatChan at `vitri`, or of VatChanBoomp
//   one time in three (engine::Random), which slides as a ConChanKelvoBosss.
// - HienThiConChanKelvoDiNgang: always VatChan, sliding as a ConChanKelvoDiNgang.
// - ConChanHienRa ("hiện ra" = appear): a copy of `boss` at one of the first three points
//   of `vitri`, chosen at random, kept in `hove` and removed ThoiGianHien seconds later.
// A copy that has no slider of its own is given one, so any obstacle template can slide.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class ConChanBossBan : public engine::Component {
 public:
  static inline engine::Ref<ConChanBossBan> instance;

  std::string VatChan, VatChanBoomp;  // templates
  glm::vec3 vitri{0};
  float ThoiGianHien = 1;
  float speed = 1;  // the sliding obstacles' speed, units per second

  void Awake() override { instance = this; }
  void Start() override;

 private:
  engine::Routine Spawn();
};

class HienThiConChanKelvoDiNgang : public engine::Component {
 public:
  static inline engine::Ref<HienThiConChanKelvoDiNgang> instance;

  std::string VatChan;
  glm::vec3 vitri{0};
  float ThoiGianHien = 1;
  float speed = 1;
  float distance = 0;  // read by the shooter BanOGIua1

  void Awake() override { instance = this; }
  void Start() override;

 private:
  engine::Routine Spawn();
};

class ConChanHienRa : public engine::Component {
 public:
  static constexpr int SPOTS = 3;  // how many of the points are used

  static inline engine::Ref<ConChanHienRa> instance;

  std::string boss;  // template
  std::vector<glm::vec3> vitri;
  engine::Ref<engine::GameObject> hove;  // the copy shown last
  float distance = 0;                    // read by the shooter BanOGIua
  float ThoiGianHien = 1;

  void Awake() override { instance = this; }
  void Start() override;

 private:
  engine::Routine Spawn();
};

// Slides along its own right axis at its spawner's speed (none without a spawner) and
// goes once its x is past LIMIT_X.
class SlidingObstacle : public engine::Component {
 public:
  static constexpr float LIMIT_X = 3.5f;

  void Update() override;

 protected:
  virtual float Speed() const = 0;
};

class ConChanKelvoBosss : public SlidingObstacle {
 protected:
  float Speed() const override;
};

class ConChanKelvoDiNgang : public SlidingObstacle {
 protected:
  float Speed() const override;
};
