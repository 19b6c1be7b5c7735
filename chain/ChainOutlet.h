#pragma once
// Everything the chain asks of the game above it, in one place.
//
// ChainOutlet is the level controller's side: the reports a chain makes (a ball in the
// hole, a path cleared, a wave starting), the level-wide services its speed commands
// use, and what shots and explosions ask of the shooter, the score and the praise. ChainTemplates is the scene's template table: the balls, figures and effects the
// chain builds, and the ice pictures. The play scene implements both and registers them
// as `current`; with none registered the chain makes nothing and reports to nobody.
#include <vector>

#include <glm/vec3.hpp>

#include "chain/Attacks.h"
#include "chain/SphereKinds.h"

#include "engine/core/Owner.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"

class Sphere;
class SphereController;

class ChainOutlet {
 public:
  static inline ChainOutlet* current = nullptr;

  virtual ~ChainOutlet() = default;

  // Every path of the level has said it is cleared once when the last one calls this.
  virtual void OnCompletePath(int pathIndex) = 0;
  // The level's end waits at least until game time `time` (the end-of-path bonus).
  virtual void SetCompleteTime(double time) = 0;
  // `ball` fell into the hole and counts (not a pusher, trace marker or stone).
  virtual void IncreaseFallingHole(const Sphere& ball) = 0;
  // One bonus of the end-of-path parade, at `position`.
  virtual void GiveCompliment(const glm::vec3& position, int bonusScore) = 0;
  // Chain `path` starts spawning wave `wave` (0-based) of `balls` balls.
  virtual void OnWaveStart(int path, int wave, int balls) = 0;
  // A continue was granted: the lost level plays on.
  virtual void ResumePlaying() = 0;

  // The level's chains, by path index.
  virtual std::vector<SphereController*> Chains() = 0;
  // The owner of level-wide delayed tasks: they end with the level.
  virtual engine::Owner LevelOwner() = 0;

  // Shots and explosions. A level that does not take one of these ignores it.
  // The shooter takes the level's layout and place (every chain asks on its first frame).
  virtual void SetUpShooter(const Attacks& /*attacks*/) {}
  // The shooter replaces its waiting balls whose colour has left the board.
  virtual void UpdateBalls() {}
  // The shooter loads a thunder ball.
  virtual void CreateThunder() {}
  virtual void AddScore(int /*points*/) {}
  // Praise and an item drop for the group that just exploded (front to back).
  virtual void GiveCompliment(const std::vector<Sphere*>& /*explodedBalls*/) {}
  virtual void SpawnRandomItem(const std::vector<Sphere*>& /*explodedBalls*/) {}
  // A shot joined chain `path` at list index `index`; a group exploded; a run met the
  // run ahead (`reversing`: it had rolled back to close a gap).
  virtual void OnInsert(int /*path*/, int /*index*/, SphereKind /*kind*/) {}
  virtual void OnExplode(int /*path*/, int /*size*/, int /*points*/) {}
  virtual void OnMerge(int /*path*/, bool /*reversing*/) {}
  // A shot took a time pickup at `position`: the level's countdown gains `seconds`.
  virtual void AddCountdownTime(int /*seconds*/, const glm::vec3& /*position*/) {}
  // Shot `shot` ended on the item `item`; the item does its task.
  virtual void OnShotHitsItem(engine::GameObject& /*item*/, Sphere& /*shot*/) {}
  // A special shot or an effect contact of kind `kind` took `removed` balls off chain `path`.
  virtual void OnSpecial(int /*path*/, SphereKind /*kind*/, int /*removed*/) {}
};

struct ChainTemplates {
  static inline ChainTemplates* current = nullptr;

  virtual ~ChainTemplates() = default;

  std::vector<engine::Template> spheres;       // a normal ball per colour index
  std::vector<engine::Template> sphereColors;  // a colour-change ball per colour index
  engine::Template pusher, multiColor, bomb, hidden, black, fire, ultimate, ghost, thunder, bombTime, laser, arrow,
      stone;
  std::vector<engine::Template> trace;  // trace markers, by the number of paths - 1
  engine::Template ballShadow;
  engine::Template iceCover;
  std::vector<engine::Sprite> iceCoverSprites;  // the cover for 1, 2, 3 and 4 layers
  // A ball's explosion: by colour for the six colours, the plain one for other kinds.
  engine::Template sphereExplosion;
  std::vector<engine::Template> colourExplosions;
  engine::Template bombExplosion;            // a shot blowing up an obstacle
  engine::Template hiddenExplosion;          // a hidden ball showing its colour
  std::vector<engine::Template> breakIceFx;  // a layer of ice breaking, by the layers left (0 to 3)
  // Special shots and effect contacts: the colour burst, a ghost and a time bomb going.
  engine::Template colorExplosion, ghostExplosion, bomtime;
  engine::Template rainBomb;  // a bomb falling from the sky onto a chain
  // Rain bombs still falling; the shooter holds its fire while any is.
  int numDroppingBomb = 0;

  // Looks beyond the six colours that ShowColour takes.
  static constexpr int BLACK_LOOK = 6, HIDDEN_LOOK = 7;

  // Gives `sphere` the look of colour `colour` (or BLACK_LOOK, HIDDEN_LOOK); a table with
  // no pictures draws nothing.
  virtual void ShowColour(Sphere& /*sphere*/, int /*colour*/) {}
  // `ball` has just left the chain into the hole at `hole`: the table may show it being
  // swallowed. A look only: nothing the chain or the level counts may come of it.
  virtual void ShowSwallow(const Sphere& /*ball*/, const glm::vec3& /*hole*/) {}
};
