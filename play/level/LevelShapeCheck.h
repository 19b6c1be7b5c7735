#pragma once
// The quick geometric check of a level's paths, without a scene: on the smoothed waypoints
// the chains roll along (Paths::Smooth), sampled every SAMPLE_STEP of path length, it finds
// the shapes that do not play: a path showing outside the play field, bends tighter than the
// balls' spacing allows, two stretches of chain that overlap, balls over the cannon. Each
// fault is one sentence naming the path and the point. The level tools run it through
// `chainburst --check-level`; PlayFieldLayoutTest checks the shipped levels on the real
// scene as well.
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "chain/Attacks.h"
#include "chain/Sphere.h"
#include "engine/render/Rect.h"
#include "looks/art/CannonArt.h"
#include "looks/art/HoleArt.h"
#include "play/level/SafeField.h"

class LevelShapeCheck {
 public:
  static constexpr float SAMPLE_STEP = 0.05f;  // path length between checked ball places

  // The field every screen shape from 4:3 to 20:9 keeps between the HUD's bands.
  static constexpr float FIELD_BOTTOM = -2.74f, FIELD_TOP = 2.66f;
  static constexpr engine::Rect FIELD{-SafeField::DESIGN_HALF_WIDTH, FIELD_BOTTOM, 2 * SafeField::DESIGN_HALF_WIDTH,
                                      FIELD_TOP - FIELD_BOTTOM};
  // The screen shapes the game supports, height over width.
  static constexpr float LOWEST_ASPECT = 4.0f / 3.0f, HIGHEST_ASPECT = 20.0f / 9.0f;

  // The hole's rim with its teeth, round the last node.
  static constexpr float HOLE_RIM =
      1.25f * engine::HoleArt::RIM_RADIUS / engine::HoleArt::PIXELS * engine::HoleArt::WORLD_SIZE;
  // A turning cannon swings its loaded ball all the way round; a sliding one, pointing up,
  // reaches from its next ball below to its loaded ball above, anywhere across the field.
  static constexpr float CANNON_REACH = engine::CannonArt::MOUTH_Y + Sphere::RADIUS;
  static constexpr float SLIDE_BELOW = -engine::CannonArt::NEXT_Y + Sphere::RADIUS;

  // Balls one spacing apart along the path must be at least this share of a spacing apart
  // in a straight line. Any bend brings them closer than a diameter, so some overlap is
  // inherent; at two thirds a ball tucks at most a third of its width under its neighbour
  // and both colours stay plain to see. The shipped levels' tightest bend, the hairpin of
  // level 7 between lanes 0.65 apart, keeps 0.68.
  static constexpr float BEND_SHARE = 2.0f / 3.0f;
  // Two places of one path this far apart along it are different stretches of the chain.
  static constexpr float LANE_ALONG = 3 * Sphere::SPACING;
  // Stretches of chain must keep a ball's width apart.
  static constexpr float LANE_GAP = 2 * Sphere::RADIUS;
  // Circles closer than their radii by less than this only touch: a 26th of a ball's width,
  // which the balls' outlines hide. (Level 23's chain passes its sliding cannon's
  // loaded ball 0.012 closer than a diameter just before its hole.)
  static constexpr float TOUCH = 0.02f;

  // The faults of a loaded level's paths: each path's field, hole, bends and cannon, then
  // the two paths' ends, then the lanes. None for a level whose shapes play.
  static std::vector<std::string> Faults(const Attacks& level);

  // Half the world a screen of this shape (height over width) shows, by the play camera's
  // rule: the design width always, the design height too, whichever leaves more around it.
  static glm::vec2 ScreenHalfSize(float aspect);
};
