#pragma once
// The play scene's template table: every ball kind, the pusher, the trace markers, the
// ball shadow, the ice cover and its pictures, the explosion effects, the hole pictures
// and its smoke, and the level's backdrop and path pictures. Built from the art library;
// with none (a headless run) the same objects are made without anything to draw.
//
// Draw order, by world z (nearer is smaller and drawn later): backdrop 10, path 9, the
// hole 0.4 (balls roll over it), a ball being swallowed 0.2, balls, shadows (just under their ball) and effects 0,
// the hole's smoke -0.1 (drifting over the balls at the hole), ice -0.27, flying coins and
// bonus sparks -1, the praise banner -2 and the floating bonus figures -2.5.
//
// The table also carries the two flight spawners, on child objects: coinFlight sends the
// coin item's coins to the ruby counter, bonusFlight a bonus's sparks to the score
// counter.
#include <memory>
#include <string>
#include <vector>

#include "chain/Attacks.h"
#include "chain/ChainOutlet.h"
#include "chain/SphereKinds.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "looks/art/BallLook.h"
#include "play/hud/Compliment.h"
#include "play/items/ItemTable.h"

namespace engine {
class ArtLibrary;
class SpawnAndMoveObjects;
}

class MonoUtils : public engine::Component, public ChainTemplates {
 public:
  static constexpr float BACKDROP_Z = 10, PATH_Z = 9, HOLE_Z = 0.4f, SWALLOW_Z = 0.2f;
  // The widest path picture painted (world units): wide enough for a 1:1 screen.
  static constexpr float MAX_PATH_PAINT_WIDTH = 6.4f;
  static constexpr int HOLE_PICTURES = 20;
  static constexpr const char* DEFAULT_BACKDROP = "meadow";
  static constexpr const char* BOSS_HIT = "BossHit";  // the boss's hit burst, as level files name it
  // A bonus flight: its sparks, their spacing and speed (the bonus is added when the
  // first could have flown the straight way at this speed).
  static constexpr int BONUS_SPARKS = 4;
  static constexpr float BONUS_SPARK_GAP = 0.06f;
  static constexpr float BONUS_FLIGHT_SPEED = 7;

  static inline engine::Ref<MonoUtils> instance;

  // The normal ball's look per colour, then the black and the hidden look.
  std::vector<engine::BallLook> sphereMaterials;
  engine::Template holeSmoke;
  // The level's item table (see ItemTable) and the coin of the coin item's flight.
  std::vector<engine::Template> items;
  engine::Template coin;
  void SetLevelItems(int level);
  // Where flying coins go (the ruby counter) and where bonus sparks go (the score counter).
  glm::vec3 coinMoveTarget{1.5f, 3.0f, 0};
  glm::vec3 scoreMoveTarget{0, 3.0f, 0};
  // A bonus flight's spark, and the floating "+N" (BonusText).
  engine::Template scoreSprite;
  engine::Template bonusText;
  engine::Ref<engine::SpawnAndMoveObjects> coinFlight;
  engine::Ref<engine::SpawnAndMoveObjects> bonusFlight;
  // The banner picture of `type`, painted when first shown; empty without art.
  engine::Sprite PraiseSprite(Compliment::Type type) const;
  // The picture of one bonus figure ('0' to '9', '+', 's'); empty without art or for any
  // other character.
  engine::Sprite FigureSprite(char c) const;
  // The hole's pictures, calm (0) to about to swallow (19); each is painted when first shown.
  engine::Sprite HoleSprite(int picture) const;

  // `art` may be null (nothing is drawn); it must outlive the scene. Balls get trigger
  // colliders when `colliders` is set.
  MonoUtils(engine::ArtLibrary* art, bool colliders);

  void Awake() override;
  void OnDestroy() override;

  // Gives the level its backdrop and a path holder that also draws the paths.
  void DressLevel(Attacks& level);

  engine::ArtLibrary* Art() const { return art_; }

  void ShowColour(Sphere& sphere, int colour) override;
  // A ball in the hole shrinks and spins into it (SwallowSprite); with no art, nothing.
  void ShowSwallow(const Sphere& ball, const glm::vec3& hole) override;
  // A template that plays the art's sequence once where it is made, then goes.
  engine::Template Effect(const std::string& sequence, int sortingOrder = 5) const;

 private:
  void MakeBalls();
  void MakeEffects();
  void MakeFlights();
  engine::Template Ball(SphereKind kind, int variant = 0) const;
  engine::Template ItemOf(ItemKind kind) const;

  engine::ArtLibrary* art_;
  bool colliders_;
};
