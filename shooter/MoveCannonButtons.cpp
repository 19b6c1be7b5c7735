#include "shooter/MoveCannonButtons.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "shooter/UIEvent.h"

namespace {
// The movers in play, for the shooter's question; a level has at most one of each, and
// those of a scene that has gone read as empty.
std::vector<engine::Ref<CannonRegionMover>>& Movers() {
  static std::vector<engine::Ref<CannonRegionMover>> movers;
  return movers;
}
}  // namespace

void CannonRegionMover::Start() {
  btn = GetComponent<PointerRegion>();
  picture = Object().GetComponentInChildren<engine::Skeleton>();
  if (PointerRegion* button = btn.Get()) {
    button->onPointerClick.Subscribe(*this, [this](glm::vec2) { Clicked(); });
    button->onMouseDown.Subscribe(*this, [this] { Show("down"); });
    button->onMouseUp.Subscribe(*this, [this] { Show("up"); });
  }
  Show("idle");
  std::erase_if(Movers(), [](const engine::Ref<CannonRegionMover>& mover) { return !mover; });
  Movers().emplace_back(this);
}

bool CannonRegionMover::OnButton(glm::vec2 screenPoint) {
  return std::any_of(Movers().begin(), Movers().end(), [screenPoint](const engine::Ref<CannonRegionMover>& mover) {
    const CannonRegionMover* live = mover.Get();
    const PointerRegion* button = live ? live->btn.Get() : nullptr;
    return live && live->IsActiveAndEnabled() && button && button->Contains(screenPoint);
  });
}

void CannonRegionMover::MoveRegionHere() {
  btn = GetComponent<PointerRegion>();
  UIEvent* region = UIEvent::instance.Get();
  if (region && btn) region->Object().SetPosition(btn->Object().Position());
}

void CannonRegionMover::Show(std::string_view clip) {
  engine::Skeleton* figure = picture.Get();
  // A figure without these clips (or none at all) keeps its steady look.
  if (!figure || !figure->Rig() || !figure->Rig()->LengthOf(clip)) return;
  figure->SetAnimation(0, clip, clip == "idle");
  if (clip == "up") figure->AddAnimation(0, "idle", true, 0);
}
