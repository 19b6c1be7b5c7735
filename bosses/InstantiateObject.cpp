/*
 * Runs a delayed spawner as a routine; Start refuses a zero gap, so Make's repeat loop does not
 * begin with one.
 */
#include "bosses/InstantiateObject.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

void InstantiateObject::Start() {
  if (repeat && gapTime == 0) {
    spdlog::error("{}", REPEAT_ERROR);
    return;
  }
  engine::StartRoutine(*this, Make());
}

engine::Routine InstantiateObject::Make() {
  co_await engine::Wait(delayTime);
  MakeOne();
  if (!repeat) co_return;
  // The first copy is already made: numRepeat 2 runs this for `made` 1 and 2, three copies in all.
  for (int made = 1; infinity || made <= numRepeat; ++made) {
    co_await engine::Wait(gapTime);
    MakeOne();
  }
}

void InstantiateObject::MakeOne() {
  engine::GameObject& here = Object();
  engine::GameObject* copy = GetScene().Instantiate(gameObj, here.Position(), here.Rotation(), isChild ? &here : nullptr);
  if (copy) copy->SetLocalScale(1);
}
