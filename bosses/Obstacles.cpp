/*
 * Lets obstacles act on time or on contact: one blinks in an endless coroutine, the others filter
 * what enters their trigger and then act. The blinking obstacle and the turret are looked up
 * through their Ref at each use, so one that is gone is passed over.
 */
#include "bosses/Obstacles.h"

#include "chain/Sphere.h"
#include "engine/core/Scene.h"
#include "kit/scenes/Tags.h"

namespace {

void ShowObstacle(const engine::Ref<engine::GameObject>& obstacle, bool shown) {
  if (engine::GameObject* o = obstacle.Get()) o->SetActive(shown);
}

}  // namespace

void TatHienVatChan::Start() {
  ShowObstacle(VatChan, false);
  engine::StartRoutine(*this, Blink());
}

engine::Routine TatHienVatChan::Blink() {
  for (;;) {
    co_await engine::Wait(static_cast<float>(a));
    ShowObstacle(VatChan, true);
    co_await engine::Wait(static_cast<float>(b));
    ShowObstacle(VatChan, false);
  }
}

void VaChamBong::OnTriggerEnter(engine::GameObject& other) {
  if (!other.CompareTag(Tags::BALL)) return;
  const Sphere* ball = other.GetComponent<Sphere>();
  // The tag alone is not enough here: the ball also needs a Sphere in the Moving state.
  if (!ball || ball->status != SphereStatus::Moving) return;
  if (ball->type == SphereKind::Pusher || ball->type == SphereKind::Hidden || ball->type == SphereKind::Black) return;
  if (QuaySung* gun = sung.Get()) gun->Shoot();
}

void Delete::OnTriggerEnter(engine::GameObject& other) {
  // Here the tag alone decides, whatever the ball's state or kind.
  if (other.CompareTag(Tags::BALL)) GetScene().Destroy(Object());
}
