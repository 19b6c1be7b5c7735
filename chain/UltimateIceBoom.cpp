/*
 * Runs the bomb as a timer followed by a routine: Start schedules the reveal, and the reveal
 * starts Countdown, which lowers the shared time field frame by frame. When time drops below zero
 * the boss figure is swapped for blast copies that remove themselves.
 */
#include "chain/UltimateIceBoom.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Timer.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& figure, bool active) {
  if (engine::GameObject* o = figure.Get()) o->SetActive(active);
}

}  // namespace

void UltimateIceBoom::Start() {
  // Filled before the delay, so time / timeH reads as full while the bomb is still hidden.
  time = timeH;
  engine::Timer::Schedule(*this, timeL, [this] {
    Show(boss, true);
    Show(plane, true);
    Show(explosion, true);
    engine::StartRoutine(*this, Countdown());
  });
}

void UltimateIceBoom::PutOut() {
  Show(plane, false);
  Show(explosion, false);
}

engine::Routine UltimateIceBoom::Countdown() {
  // Counts game time, not frames, so the bomb stays armed timeH seconds at any frame rate.
  while (time >= 0) {
    co_await engine::NextFrame();
    time -= engine::Time::deltaTime;
  }
  engine::GameObject* figure = boss.Get();
  // The blast is placed at the boss's position, so without that figure nothing is spawned.
  if (!figure) co_return;
  figure->SetActive(false);
  engine::Scene& scene = GetScene();
  for (const engine::Template* part : {&planeBlast, &explosionBlast}) {
    if (!*part) continue;
    engine::GameObject& copy = scene.Instantiate(*part, figure->Position(), glm::quat(1, 0, 0, 0), nullptr, "IceBoomBlast");
    scene.Destroy(copy, BLAST_LIFE);
  }
}
