/*
 * Turns the per-frame pointer state into press, drag, release and click events for one collider. A
 * press inside the region sets `pressed_` and Release clears it; in between, drags are reported
 * even when the pointer has left the region.
 */
#include "shooter/PointerRegion.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

bool PointerRegion::Contains(glm::vec2 screenPoint) const {
  const auto* collider = GetComponent<engine::Collider>();
  const engine::Camera* camera = PlayCamera();
  if (!collider || !collider->InWorld() || !camera) return false;
  const glm::vec2 world = camera->ScreenToWorld(screenPoint);
  // Radius 0 makes this a point test, and searching all the hits lets overlapping colliders each
  // count.
  const auto hits = GetScene().System<engine::PhysicsWorld>().OverlapCircle(world, 0);
  return std::find(hits.begin(), hits.end(), &Object()) != hits.end();
}

void PointerRegion::Update() {
  const engine::PointerFrame& frame = engine::Input::Current();
  // A release and a new press in one step end the earlier press first.
  if (pressed_ && frame.wentUp && frame.wentDown) Release(frame.position);
  if (frame.wentDown && Contains(frame.position)) {
    pressed_ = true;
    last_ = frame.position;
    onMouseDown.Invoke();
  }
  if (!pressed_) return;
  if (frame.held && frame.position != last_) {
    last_ = frame.position;
    onMouseDrag.Invoke();
  }
  // Checked after the press, so a tap that starts and ends within one frame still gives down, up
  // and click.
  if (!frame.held) Release(frame.position);
}

void PointerRegion::Release(glm::vec2 screenPoint) {
  pressed_ = false;
  onMouseUp.Invoke();
  if (Contains(screenPoint)) onPointerClick.Invoke(screenPoint);
}

engine::Camera* PointerRegion::PlayCamera() const {
  if (!camera_) camera_ = engine::Camera::Main(GetScene());
  return camera_.Get();
}
