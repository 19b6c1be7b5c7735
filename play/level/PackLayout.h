#pragma once
// The layout every level the game ships keeps to, on top of what makes a shape playable
// (LevelShapeCheck): a chain that rolls in from out of sight far enough for a wave's entry
// rush and not so far that the player waits, enough path on screen to play on, the hole on
// screen, the cannon clear of the path, and painted grooves that never run together. The
// shipped levels' test and the level generator hold every level to it; `chainburst
// --check-level` runs it on every shape that passes LevelShapeCheck.
#include <string>
#include <vector>

#include "chain/Attacks.h"
#include "chain/Sphere.h"

class PackLayout {
 public:
  // The field at the design size; a path point inside it is on screen.
  static constexpr float HALF_WIDTH = 1.8f, HALF_HEIGHT = 3.2f;
  static constexpr float GROOVE = 0.66f;            // a painted path's width
  static constexpr float CANNON_CLEARANCE = 1.0f;   // the cannon's body is about a unit across
  static constexpr float UNSEEN_LOW = 4.5f, UNSEEN_HIGH = 7.5f;  // the run out of sight before the screen
  // Least path on screen: one path with no scene objects, else (a boss takes the top of the
  // field, two paths share it).
  static constexpr float SHOWN_ALONE = 13.0f, SHOWN_SHARED = 9.0f;
  // Two points of one path this far apart along it are different lanes.
  static constexpr float LANE_ALONG = 3 * Sphere::SPACING;
  // The waypoints before the hole where two paths may meet: both run into it.
  static constexpr int SHARED_RUN_IN = 8;

  // One sentence for each rule the level breaks, naming the path and the place; none for a
  // level laid out as the shipped ones are.
  static std::vector<std::string> Faults(const Attacks& level);
};
