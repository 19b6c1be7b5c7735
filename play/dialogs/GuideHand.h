#pragma once
// The pointing hand of a guide that teaches an action on the field: it keeps its
// fingertip on what it points at (the chain's lead ball, or the cannon), taps towards it
// in a slow bob, and holds a caption beyond its wrist, inside the screen. While there is
// nothing to point at (the chain has not rolled in yet), and while a dialog shows, the hand
// and caption stay hidden.
// Neither catches the pointer: the touch it asks for goes through to the field.
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class GuideHand : public engine::Component {
 public:
  enum class Target { Chain, Cannon };

  static constexpr float TAP_PERIOD = 0.9f;  // seconds per tap of the bob
  static constexpr float TAP_REACH = 8;      // canvas units the fingertip draws back
  static constexpr float EDGE_MARGIN = 8;    // between the caption and the screen's edge

  Target target = Target::Chain;
  // Degrees the hand turns from pointing straight up (anticlockwise).
  float angle = 0;
  engine::Ref<engine::GameObject> hand;     // pivoted at its fingertip
  engine::Ref<engine::GameObject> caption;  // a plate with the words
  // Canvas units from the fingertip to the caption's centre, along the hand.
  float captionDistance = 100;

  void LateUpdate() override;

  // The world point the hand touches now, if any: the lead ball of a chain that has
  // finished rolling in, or the cannon's pivot.
  static std::optional<glm::vec2> WorldTarget(Target target);

 private:
  void Place(engine::GameObject& node, glm::vec2 screen);
  void Reveal(bool shown);
};
