#pragma once
// A level's configuration: the chains' speed and colours, the waves, the item-drop
// limits, the shooter's layout and place, the backdrop, the authored path nodes and the
// scene objects (bosses and what goes with them). Read
// from a level file (LevelLoader) and shared, read-only, by every chain of the level.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "chain/SceneObjects.h"
#include "engine/core/Scene.h"

// The shooter's layout: turn in place, or slide sideways and fire straight up.
enum class ShooterType : std::int32_t { Rotate = 0, Up = 1, Down = 2 };

struct ItemConfig {
  int maxItems = 5;         // most items that may drop in one play of the level
  float randomCoef = 30;    // a drop happens when a random integer in [0, 100) is not above it
  int minExplodeBalls = 4;  // smallest exploded group that can drop an item
  float gapTime = 11;       // least seconds between two drops
};

// A timed level: a countdown of `seconds` (none when 0); running out wins the level
// when `winOnTimeout`, else loses it. Every `pickupEvery` seconds a time pickup appears at
// one of `pickupPoints` (none when the list is empty).
struct TimerConfig {
  int seconds = 0;
  bool winOnTimeout = false;
  float pickupEvery = 12;
  std::vector<glm::vec3> pickupPoints;

  bool IsTimed() const { return seconds > 0; }
};

// One wave. An empty listBalls makes a random wave of ballFrom to ballTo balls with
// the given numbers of special followers; otherwise the tokens list the balls.
struct Attack {
  std::string listBalls;
  int ballFrom = 0;
  int ballTo = 0;
  float delay = 0;  // seconds the wave waits once it is current
  int numHidden = 0;
  int numBlack = 0;
  int numGhost = 0;
  int numStone = 0;

  bool IsRandom() const { return listBalls.empty(); }
};

struct Attacks {
  float speed = 0.5f;  // default rolling speed, world units per second
  int numPaths = 1;
  int maxSameBalls = 4;    // longest run of one colour the colour rule makes
  int sameBallCoef = 200;  // weight of repeating the last colour
  ItemConfig itemConfig;
  int colorball = 5;  // colours 0 to colorball - 1 are in play
  std::vector<Attack> attacks;
  ShooterType shooterType = ShooterType::Rotate;
  glm::vec3 cannonPosition{0, -2.2f, 0};
  int score = 2000;  // the score bar's maximum
  // The score bar's star targets, as fractions of `score`, one per star.
  std::vector<float> targetsPercent{0.3f, 0.6f, 0.9f};
  TimerConfig timer;

  // The backdrop: its theme, and the template the level start creates (tagged Tags::BACKDROP),
  // which the play scene makes from the theme. Nothing is created while it is empty.
  std::string backdrop = "meadow";
  engine::Template quad;
  glm::vec3 quadPosition{0};
  // The authored node lists, one per path, and the path holder made from them (tagged
  // Tags::PATH_HOLDER, a Paths component that smooths them into waypoints).
  std::vector<std::vector<glm::vec3>> pathNodes;
  engine::Template paths;
  glm::vec3 pathsPosition{0};

  // The bosses, health bars and appearance delays the level places, in the file's order.
  std::vector<SceneObject> sceneObjects;

  // Marked on the map so that a player sees a hard level coming; play is the same.
  bool hard = false;

  // "Level_3", or the file's name for a level played from a file.
  std::string name;
};
