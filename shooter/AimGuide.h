#pragma once
// The aim guide: a dotted line from the loaded ball along the way a shot would fly, to
// where the shot would first touch a chain ball (a ring shows the ball there), to what else
// would take the shot (an item, a boss shot, an obstacle), or to the edge of the field. A
// thunder ball flies through chain balls, and its line too. The dots take the loaded ball's colour and
// creep slowly towards the far end. It shows while the cannon holds a ball it may fire,
// when the player has it switched on (AimGuideSwitch, read as the level starts).
//
// It only reads the scene and draws: it changes nothing a game depends on.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "chain/SphereKinds.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/Rect.h"

class BallShooter;

class AimGuide : public engine::Drawable {
 public:
  static constexpr float Z = 0.5f;            // over the path and the hole, under the balls
  static constexpr float DOT_GAP = 0.2f;      // world units between dots
  static constexpr float DOT_RADIUS = 0.045f;
  static constexpr float CREEP_SPEED = 0.3f;  // world units per second

  // The way of a shot: from `from` towards `to`; `touches` when it ends on a chain ball.
  struct Line {
    glm::vec3 from{0};
    glm::vec3 to{0};
    bool touches = false;

    bool operator==(const Line&) const = default;
  };

  // Something besides a chain ball that a shot ends on (an item, a boss shot, an obstacle):
  // its centre and the distance of the shot's centre at the touch.
  struct Stop {
    glm::vec3 at{0};
    float reach = 0;
  };

  // A shot's centre leaving `from` along the unit `direction`: it ends where it first comes
  // within two ball radii of one of `balls` (their centres), within reach of one of `stops`
  // (no ring shows there), or where it leaves `field`. A ball already within reach of
  // `from` ends it there; one behind it does not count.
  static Line Trace(const glm::vec3& from, const glm::vec3& direction, const std::vector<glm::vec3>& balls,
                    const engine::Rect& field, const std::vector<Stop>& stops = {});

  // The colour of the dots for a ball of `kind` (colour index `colorIndex` for a colour
  // ball): its colour on the board, white for the special balls.
  static engine::Color ColourFor(SphereKind kind, int colorIndex);

  // Where the guide may run: the play field between the HUD's bands, given by the level
  // that knows them; the camera's view when unset.
  std::function<engine::Rect()> field;

  void Start() override;
  void LateUpdate() override;
  void Draw(engine::Painter& painter) override;

  // Whether the player has the guide on for this level.
  bool SwitchedOn() const { return switchedOn_; }
  // The line drawn now, when `visible`.
  const Line& Path() const { return line_; }

 private:
  // The shot's way from the loaded ball, when the guide has one to show.
  bool Follow(const BallShooter& shooter);

  engine::Camera* PlayCamera() const;

  bool switchedOn_ = true;
  Line line_;
  engine::Color colour_ = engine::Color::White();
  mutable engine::Ref<engine::Camera> camera_;
};
