#pragma once
// The left and right buttons of levels whose cannon's touch region moves: each is a
// PointerRegion on its own object (`btn`, found on its first frame), and a click on it
// moves the cannon's touch region (UIEvent::instance) to the button's position. A press
// on either button never fires a shot (the shooter asks OnButton). The button's picture
// (`picture`, the skeleton of its children, found on its first frame) plays "idle", goes
// "down" while pressed and comes back "up" on release.
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "shooter/PointerRegion.h"

class CannonRegionMover : public engine::Component {
 public:
  engine::Ref<PointerRegion> btn;
  engine::Ref<engine::Skeleton> picture;

  void Start() override;
  // True when the screen point lies on the button of a mover of the scene.
  static bool OnButton(glm::vec2 screenPoint);

 protected:
  // The cannon's touch region goes to this button.
  void MoveRegionHere();
  virtual void Clicked() = 0;

 private:
  void Show(std::string_view clip);
};

class MoveCannonLeft : public CannonRegionMover {
 public:
  void MoveStart() { MoveRegionHere(); }

 protected:
  void Clicked() override { MoveStart(); }
};

class MoveCannonRight : public CannonRegionMover {
 public:
  void MoveStart2() { MoveRegionHere(); }

 protected:
  void Clicked() override { MoveStart2(); }
};
