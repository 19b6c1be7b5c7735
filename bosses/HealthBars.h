#pragma once
// The health bars, one kind for each boss manager: every frame (late) `hearth` and `maxHearth`
// take the boss's `lives` and `maxlife`, and the bar is filled to hearth / maxHearth (0 to
// 1). The bar shown is whichever the same object has: an interface filled image or a
// world-space filled bar (the scene-object builder gives placed bars the latter). A bar whose
// boss is not in the level stays as it was placed; one whose boss has not had its first
// frame yet (no maxlife) shows full.
#include <algorithm>

#include "bosses/BossManagers.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/FilledBar.h"
#include "engine/ui/UiImage.h"

template <class Manager>
class BossHealthBar : public engine::Component {
 public:
  static inline float hearth = 0;  // the boss's lives, as the bar last read them
  engine::Ref<engine::UiImage> HealthBar;
  engine::Ref<engine::FilledBar> worldBar;
  float maxHearth = 0;

  // What the bar shows, 0 to 1.
  float FillAmount() const { return fill_; }

  void Start() override {
    HealthBar = Object().GetComponent<engine::UiImage>();
    worldBar = Object().GetComponent<engine::FilledBar>();
    Read();
  }
  // After the frame's updates, so the bar shows this frame's hits whichever was made first.
  void LateUpdate() override { Read(); }

 private:
  void Read() {
    const Manager* boss = Manager::instance.Get();
    if (!boss) return;
    hearth = static_cast<float>(boss->lives);
    maxHearth = static_cast<float>(boss->maxlife);
    fill_ = maxHearth > 0 ? std::clamp(hearth / maxHearth, 0.0f, 1.0f) : 1.0f;
    if (engine::UiImage* bar = HealthBar.Get()) bar->fillAmount = fill_;
    if (engine::FilledBar* bar = worldBar.Get()) bar->fillAmount = fill_;
  }

  float fill_ = 1;
};

class HealthBoss : public BossHealthBar<BossManager> {};
class HealthBoss2 : public BossHealthBar<BossManager2> {};
class HearthBoss3 : public BossHealthBar<BossManager3> {};
class HearthBoss4 : public BossHealthBar<BossManager4> {};
class HearthBossDacBiet : public BossHealthBar<BossManagerDacBiet> {};
