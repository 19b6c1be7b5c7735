#include "play/items/Item.h"

#include "chain/RainBomb.h"
#include "chain/Sphere.h"
#include "chain/SphereController.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Timer.h"
#include "play/items/Coin.h"
#include "play/level/MonoUtils.h"
#include "shooter/BallShooter.h"

void Item::Start() { GetScene().Destroy(Object(), LIFE); }

void Item::DoTask(Sphere& shot) {
  // One item, one task: a second shot in its last 0.1 s does nothing more.
  if (done_) return;
  done_ = true;
  flyingSphere = &shot;
  // The shot ends on the item, whichever of the two handles the contact first; a shot that
  // flew on ended its flight before and ends no other.
  shot.EndFlight();
  GetScene().Destroy(Object(), REMOVE_DELAY);
  shot.MyDestroy();
  BallShooter* shooter = BallShooter::instance.Get();
  switch (kind) {
    case ItemKind::Arrow: if (shooter) shooter->CreateArrow(); break;
    case ItemKind::Bomb: if (shooter) shooter->CreateBomb(); break;
    case ItemKind::Color: if (shooter) shooter->CreateColor(); break;
    case ItemKind::Laser: if (shooter) shooter->CreateLaser(); break;
    case ItemKind::MultiColor: if (shooter) shooter->CreateMultiColors(); break;
    case ItemKind::Pause:
      SphereController::Pause();
      break;
    case ItemKind::Backward:
      SphereController::Backward();
      break;
    case ItemKind::RainBomb:
      // The rain belongs to the scene's table, not to this item, which is about to go.
      if (MonoUtils* mono = MonoUtils::instance.Get()) engine::StartRoutine(*mono, RainBomb::Rain());
      break;
    case ItemKind::Coin:
      Coin::Fly(GetScene(), Object().Position());
      break;
  }
}
