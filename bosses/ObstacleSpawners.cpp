/*
 * Runs the timed spawners of boss levels as endless coroutines and moves the obstacles two of them
 * send out. A sliding copy asks for its speed in each frame through the spawner class's static
 * `instance`, so a change of the spawner's speed also reaches copies already under way. With two
 * spawners of one class, the copies of both follow the one that woke last.
 */
#include "bosses/ObstacleSpawners.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {

template <class Slider>
void Slide(engine::GameObject* copy) {
  // A copy that could not be made is passed over. The check on the base class keeps a template's
  // own slider from being joined by a second one, which would move the copy twice per frame.
  if (copy && !copy->GetComponent<SlidingObstacle>()) copy->AddComponent<Slider>();
}

}  // namespace

void ConChanBossBan::Start() { engine::StartRoutine(*this, Spawn()); }

engine::Routine ConChanBossBan::Spawn() {
  co_await engine::Wait(ThoiGianHien);
  for (;;) {
    const std::string& name = engine::Random::Range(0, 3) == 0 ? VatChanBoomp : VatChan;
    Slide<ConChanKelvoBosss>(GetScene().Instantiate(name, vitri));
    co_await engine::Wait(ThoiGianHien);
    co_await engine::Wait(ThoiGianHien);
  }
}

void HienThiConChanKelvoDiNgang::Start() { engine::StartRoutine(*this, Spawn()); }

engine::Routine HienThiConChanKelvoDiNgang::Spawn() {
  co_await engine::Wait(ThoiGianHien);
  for (;;) {
    Slide<ConChanKelvoDiNgang>(GetScene().Instantiate(VatChan, vitri));
    co_await engine::Wait(ThoiGianHien);
    co_await engine::Wait(ThoiGianHien);
  }
}

void ConChanHienRa::Start() { engine::StartRoutine(*this, Spawn()); }

engine::Routine ConChanHienRa::Spawn() {
  co_await engine::Wait(ThoiGianHien);
  for (;;) {
    // With two points the draw is between indices 0 and 1; with none nothing appears, but the
    // waits go on.
    const int spots = std::min(SPOTS, static_cast<int>(vitri.size()));
    if (spots > 0) {
      const glm::vec3 at = vitri[static_cast<std::size_t>(engine::Random::Range(0, spots))];
      hove = GetScene().Instantiate(boss, at);
      // The removal is timed, not awaited: with ThoiGianHien 3 a copy made at 3 s goes at 6 s,
      // before the next at 9 s.
      if (engine::GameObject* shown = hove.Get()) GetScene().Destroy(*shown, ThoiGianHien);
    }
    co_await engine::Wait(ThoiGianHien);
    co_await engine::Wait(ThoiGianHien);
  }
}

void SlidingObstacle::Update() {
  engine::GameObject& o = Object();
  o.SetPosition(o.Position() + o.Right() * (Speed() * engine::Time::deltaTime));
  if (o.Position().x > LIMIT_X) GetScene().Destroy(o);
}

float ConChanKelvoBosss::Speed() const {
  const ConChanBossBan* spawner = ConChanBossBan::instance.Get();
  return spawner ? spawner->speed : 0;
}

float ConChanKelvoDiNgang::Speed() const {
  const HienThiConChanKelvoDiNgang* spawner = HienThiConChanKelvoDiNgang::instance.Get();
  return spawner ? spawner->speed : 0;
}
