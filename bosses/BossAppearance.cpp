/*
 * Shows a boss object after a delay and, for one component, destroys it later. The timer callbacks
 * hold an engine::Ref and resolve it only when they fire, so a boss already gone is skipped.
 */
#include "bosses/BossAppearance.h"

#include "engine/core/Scene.h"
#include "engine/core/Timer.h"

namespace {

void ShowLater(engine::Component& owner, engine::Ref<engine::GameObject> boss, float delay) {
  engine::Timer::Schedule(owner, delay, [boss] {
    if (engine::GameObject* shown = boss.Get()) shown->SetActive(true);
  });
}

}  // namespace

void HienBoss::Start() { ShowLater(*this, boss, timeL); }

void HienBoss2::Start() {
  ShowLater(*this, boss, timeL);
  const engine::Ref<engine::GameObject> held = boss;
  // Both timers count from Start, hence the sum: timeL 5 and timeHide 10 destroy at 15 s.
  engine::Timer::Schedule(*this, timeL + timeHide, [held] {
    if (engine::GameObject* shown = held.Get()) shown->GetScene().Destroy(*shown);
  });
}

void HienBoss2Tay::Start() {
  const engine::Ref<engine::GameObject> held = boss;
  engine::Timer::Schedule(*this, timeL, [this, held] {
    if (engine::GameObject* shown = held.Get()) shown->SetActive(true);
    isBossBienHinh = true;
  });
}
