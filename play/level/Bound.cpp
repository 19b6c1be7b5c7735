/*
 * Keeps a trigger box matched to the camera's view, compared on every update, and ends the flight
 * of a shot that leaves it.
 */
#include "play/level/Bound.h"

#include "chain/Sphere.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"

void Bound::Start() {
  camera_ = engine::Camera::Main(GetScene());
  FitView();
}

void Bound::Update() { FitView(); }

void Bound::FitView() {
  const engine::Camera* camera = camera_.Get();
  auto* box = GetComponent<engine::BoxCollider>();
  if (!camera || !box) return;
  const engine::Rect view = camera->VisibleWorld(engine::Screen::Size());
  // The margin counts on both sides: a view of 3.6 x 6.4 gets a box of 4.6 x 7.4.
  const glm::vec2 size = view.Size() + glm::vec2(2 * MARGIN);
  const glm::vec2 centre = view.Center();
  // Reshaping rebuilds the Box2D fixture: only a changed view does it.
  if (size == size_ && centre == centre_) return;
  size_ = size;
  centre_ = centre;
  box->SetSize(size);
  Object().SetPosition({centre, 0});
}

void Bound::OnTriggerExit(engine::GameObject& other) {
  Sphere* ball = other.GetComponent<Sphere>();
  // Balls that are not in flight may cross the edge and live on.
  if (!ball || ball->status != Sphere::Status::Flying) return;
  ball->MyDestroy();
  ball->EndFlight();
}
