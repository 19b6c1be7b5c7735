// After a match check every gap of the chain is looked at: the run ahead of a gap rolls
// back to close it when the two balls facing each other across it match, and otherwise
// stops and waits for the run behind.
#include "chain/GameState.h"
#include "chain/Sphere.h"
#include "chain/SphereController.h"
#include "engine/core/Timer.h"

namespace {

// `speed` and `direction` (0 keeps it) on `last` and every ball ahead of it in its run;
// the run's lead ball ends any pusher hand-over.
void SetRunMotion(Sphere& last, float speed, int direction) {
  for (Sphere* s = &last; s; s = s->Leader()) {
    s->SetSpeedAtOnce(speed);
    s->tweeningTo.reset();
    if (direction != 0) s->SetDirection(direction);
    if (s->IsHeader()) {
      if (s->replacingPusher) {
        s->replacingPusher = false;
        GameState::EndReplacingPusher();
      }
      s->pendingEndReplacingPusher = false;
    }
  }
}

}  // namespace

void SphereController::ArrangeSpheres(bool isExploding) {
  for (std::size_t i = 0; i < spheres.size(); ++i) {
    Sphere* s = spheres[i].Get();
    if (!s || s->type == Type::Pusher || s->Follower()) continue;
    if (Sphere* p = s->GetPrevious(static_cast<int>(i))) {
      const bool match = p->type == Type::Pusher || p->type == Type::MultiColor || s->type == Type::MultiColor ||
                         p->type == s->type;
      if (!match)
        Stop(*s);
      else if (!GameState::IsReversing())
        Reverse(*s, isExploding);
    } else if (DistanceToLast() >= NEW_SEGMENT_GAP && !pusherAloneToCome_) {
      // The wave's next ball leads a new run that catches this one up. Only its pusher
      // would attach to it instead and never move it: then the run goes on rolling.
      Stop(*s);
    }
  }
}

void SphereController::KeepRearRunRolling() {
  if (!completeSpawning || spheres.empty()) return;
  Sphere* last = spheres.back().Get();
  if (!last || last->status != Sphere::Status::Moving) return;
  if (last->GetHead()->speed != 0) return;
  SetRunMotion(*last, defaultSpeed, 1);
}

void SphereController::Stop(Sphere& sphere) { SetRunMotion(sphere, 0, 0); }

void SphereController::DoReverse(Sphere& sphere) { SetRunMotion(sphere, Sphere::REVERSE_SPEED, -1); }

void SphereController::Reverse(Sphere& sphere, bool isExploding) {
  GameState::BeginReversing();
  if (!isExploding) {
    DoReverse(sphere);
    return;
  }
  // The run waits while the explosion plays.
  Stop(sphere);
  const engine::Ref<Sphere> last(sphere);
  engine::Timer::Schedule(*this, REVERSE_WAIT, [this, last] {
    Sphere* s = last.Get();
    if (s && s->status == Sphere::Status::Moving && !s->Follower())
      DoReverse(*s);
    else
      GameState::EndReversing();
  });
}
