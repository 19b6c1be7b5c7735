#pragma once
// Every picture of the game, painted on first request and kept. Names are below; sizes
// are the sprites' sizes in world units (200 design pixels per unit), all pivoted at
// their centre. A name the library does not know gets an empty sprite (and one log line).
//
// Sprites
// | name                         | size        | what                                                  |
// |------------------------------|-------------|-------------------------------------------------------|
// | ball/body/0 .. ball/body/5   | 0.53        | ball colours red, yellow, green, cyan, blue, purple:  |
// |                              |             | body with a light band and spots (turns as it rolls)  |
// | ball/gloss                   | 0.53        | shading, rim and highlights over every ball (fixed)   |
// | ball/symbol/0 .. 5           | 0.53        | colour-blind symbols: circle, triangle, square,       |
// |                              |             | diamond, star, cross                                  |
// | ball/shadow                  | 0.80 x 0.53 | soft dark ellipse under a ball                        |
// | ball/black                   | 0.53        | dark glossy body                                      |
// | ball/hidden                  | 0.53        | grey smoky body                                       |
// | ball/hidden/mark             | 0.53        | the hidden ball's question mark (fixed)               |
// | ball/multicolor              | 0.53        | six-colour swirl                                      |
// | ball/bomb                    | 0.80        | bomb with cap, fuse and spark                         |
// | ball/fire                    | 0.85        | ember ball in flames                                  |
// | ball/thunder                 | 0.64        | storm ball with a lightning bolt                      |
// | ball/ultimate                | 0.80        | golden star ball with rays                            |
// | ball/color/0 .. 5            | 0.53        | colour-change ball of that colour (turn-around sign)  |
// | ball/laser                   | 0.53        | steel ball with a red lens                            |
// | ball/arrow                   | 0.53        | ball with an arrow pointing up                        |
// | ball/ghost                   | 0.61        | see-through ball with a face                          |
// | ball/stone                   | 0.53        | grey rock                                             |
// | ball/timebomb                | 0.53        | red alarm-clock ball with an empty dial               |
// | ball/timebomb/digit/0 .. 9   | 0.53        | the dial's figure, drawn over ball/timebomb           |
// | ice/1 .. ice/4               | 0.66        | ice over a ball, 1 to 4 layers                        |
// | trace/0, trace/1             | 0.36        | the trace marker of path 0 (blue) and path 1 (gold)   |
// | hole/0 .. hole/19            | 1.15        | the hole, calm (0) to about to swallow the chain (19) |
// | backdrop/meadow, desert,     | 3.6 x 6.4   | play-field backdrops (720 x 1280 design pixels)       |
// |   ocean, night, candy,       |             |                                                       |
// |   forest, snow, volcano,     |             |                                                       |
// |   temple, space              |             |                                                       |
// | ui/panel                     | 2.8 x 1.9   | rounded panel with a light border                     |
// | ui/panel/dialog              | 3.2 x 4.0   | dialog panel with a title ribbon                      |
// | ui/button/green, blue,       | 1.5 x 0.56  | glossy buttons; grey is the disabled look; draw a     |
// |   orange, grey               |             | pressed button darkened                               |
// | ui/star/empty, ui/star/full  | 0.6         | result stars                                          |
// | ui/hand                      | 0.6 x 0.8   | the lesson's pointing glove (fingertip: HandArt)      |
// | icon/booster/1               | 0.48        | booster 1: bomb                                       |
// | icon/booster/2               | 0.48        | booster 2: multi-colour ball                          |
// | icon/booster/3               | 0.48        | booster 3: laser ball with its beam                   |
// | icon/booster/4               | 0.48        | booster 4: arrow ball                                 |
// | icon/booster/5               | 0.48        | booster 5: hourglass (holds the chain still)          |
// | icon/ruby, icon/coin,        | 0.48        | currency and the locked-level padlock                 |
// |   icon/lock                  |             |                                                       |
// | icon/pause, icon/play,       | 0.48        | round glossy control buttons with a white sign        |
// |   icon/close, icon/back,     |             |                                                       |
// |   icon/settings,             |             |                                                       |
// |   icon/music/on, /off,       |             |                                                       |
// |   icon/sound/on, /off        |             |                                                       |
// | item/arrow, bomb, color,     | 0.72        | pick-up tokens: an eight-sided gem in the kind's      |
// |   laser, multicolor, pause,  |             | colour with its white sign (ItemArt); 0.58 across the |
// |   backward, rainbomb, coin,  |             | gem's flats                                           |
// |   time                       |             |                                                       |
// | item/glow                    | 0.99        | soft white halo with rays, tinted under a token       |
// | praise/threehit, fourhit,    | 2.67 x 0.87 | praise banners: bold outlined lettering on a ribbon   |
// |   goodjob, great, welldone,  |             | with a burst of light behind: "3 HITS!" (teal),       |
// |   excellent, awesome         |             | "4 HITS!" (indigo), "GOOD JOB!" (green), "GREAT!"     |
// |                              |             | (red-orange), "WELL DONE!" (blue), "EXCELLENT!"       |
// |                              |             | (purple), "AWESOME!" (magenta, rainbow letters)       |
// | praise/figure/0 .. 9,        | h 0.30      | figures of the floating "+N" bonus: gold, dark        |
// |   praise/figure/plus, /s     |             | outline, PraiseArt::Padding() clear at each side; s   |
// |                              |             | (seconds) sits on the line, smaller                   |
// | praise/spark                 | 0.22        | golden four-pointed spark that flies a bonus to the   |
// |                              |             | score counter                                         |
// | shot/Ball                    | 0.5         | boss projectiles, painted flying down (ShotArt):      |
// |                              |             | violet spiked energy ball                             |
// | shot/Ball1                   | 0.5         | red orb in a studded dark ring (jams the cannon)      |
// | shot/BallLaser, /BallLaser1  | 0.3 x 0.9   | laser bolts, red and cyan                             |
// | shot/BallSprite              | 0.5         | pink four-pointed sparkle                             |
// | shot/thunder                 | 0.5         | blue orb with a yellow lightning bolt                 |
// | shot/fire                    | 0.5 x 0.8   | fireball with its flames trailing up                  |
// | shot/ice                     | 0.36 x 0.72 | ice shard, point down                                 |
// | shot/kunai                   | 0.24 x 0.72 | steel throwing blade, point down                      |
// | shot/skull                   | 0.5         | white skull in a green glow                           |
// | shot/bomb                    | 0.56 x 0.64 | black bomb with a lit fuse (falls on the cannon)      |
// | shot/beam                    | 0.42 x 6.4  | the laser's beam, the field's height: white core in   |
// |                              |             | red; draw it with light (additively)                  |
// | obstacle/balloon/0 .. 5      | 0.5 x 0.8   | balloons in the ball colours on a string (ObstacleArt) |
// | obstacle/block               | 0.6         | cracked brick block                                   |
// | obstacle/bombblock           | 0.6         | wooden crate with a lightning bomb                    |
// | obstacle/shield              | 0.7         | riveted steel shield with a gold star                 |
// | obstacle/icebomb             | 0.8         | the ice bomb: frozen shell with a snowflake           |
// | obstacle/icebomb/fuse        | 0.3         | its burning fuse                                      |
// | bar/frame                    | 1.5 x 0.26  | boss health bar: gold band round a dark slot          |
// | bar/fill                     | 1.34 x 0.14 | the bar's red fill; centred on the frame it covers    |
// |                              |             | the slot (fill it from the left)                      |
// | cannon/cryface               | 0.8         | crying face shown in front of a laser-hit cannon      |
// | turret/mount, launcher/mount | 0.9         | the riveted mounts the turret and the launcher turn   |
// |                              |             | on, drawn upright (TurretArt)                         |
// | turret/gun                   | 0.9         | the turret's gun, barrel down to its muzzle at -0.4   |
// | turret/flash                 | 0.42        | its muzzle flash, pivot at the muzzle; additive       |
// | turret/light                 | 0.5         | red warning light; additive                           |
// | launcher/tube                | 0.9         | the launcher's mortar tube, mouth down at -0.24       |
// | launcher/light               | 0.5         | the pink light charging in its mouth; additive        |
// | sentry                       | 0.62 x 0.8  | the stone totem of a boss shooter standing alone      |
// | sentry/eye                   | 0.5         | the cyan light of its eye; additive                   |
// | button/left, button/right    | 0.84        | the cannon's swap buttons: a blue pad with an arrow,  |
// |                              |             | reach 0.35                                            |
// | button/ring                  | 0.5         | the pale light pulsing round a button; additive       |
//
// Sequences (frames at 24 per second unless said)
// | name                         | size  | frames | what                                       |
// |------------------------------|-------|--------|--------------------------------------------|
// | fx/explode/0 .. 5            | 1.38  | 12     | a ball of that colour bursting (one per    |
// |                              |       |        | colour, painted in it: no tint needed)     |
// | fx/bomb                      | 1.91  | 12     | bomb explosion                             |
// | fx/colorburst                | 1.38  | 12     | rainbow ring (colour change, freeze)       |
// | fx/ghost                     | 1.38  | 12     | ghost ball bursting into wisps             |
// | fx/timebomb                  | 1.62  | 12     | time bomb going off                        |
// | fx/reveal                    | 1.17  | 12     | hidden ball showing its colour             |
// | fx/smoke                     | 1.27  | 16     | the hole's smoke, looped at 12 per second  |
// | fx/icebreak/1 .. 4           | 1.27  | 10     | a layer of ice breaking (more shards for   |
// |                              |       |        | thicker ice)                               |
// | fx/laserflash                | 1.2   | 8      | the flash at a boss firing its laser,      |
// |                              |       |        | looped                                     |
// | fx/bosshit                   | 1.5   | 12     | a ball striking a boss: golden star burst  |
// | fx/cannonhit                 | 1.2   | 12     | a projectile striking the cannon: violet   |
// |                              |       |        | smash with shards                          |
//
// Rigs: Cannon() (skins 1 to 4, see CannonRig), Pusher() (see PusherRig) and the boss
// creatures by family name, Boss("boss/slime") and the others of BossRigs.h; RigFor(kind)
// gives the creature of a boss kind by its name ("BossManager", ...) and the figure of the
// other kinds of scene object that have one (FieldRigs: the turret "QuaySung", the
// launcher "PathedProjectileSpawner", the swap buttons "MoveCannonLeft" and
// "MoveCannonRight", and the sentry of every boss shooter kind). Paths are painted
// per level by PaintPath. Balls are drawn from Ball() looks with BallSprite.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "chain/SphereKinds.h"
#include "engine/render/Rect.h"
#include "engine/render/Sprite.h"
#include "looks/art/BallLook.h"
#include "looks/art/BossRig.h"
#include "looks/art/CannonRig.h"
#include "looks/art/ItemArt.h"
#include "looks/art/PusherRig.h"
#include "looks/art/TokenSprite.h"

namespace engine {

class GameObject;

class ArtLibrary {
 public:
  ArtLibrary();
  ArtLibrary(const ArtLibrary&) = delete;
  ArtLibrary& operator=(const ArtLibrary&) = delete;

  // The named picture, painted now if it has not been yet.
  const Sprite& GetSprite(std::string_view name);
  const SpriteSequence& GetSequence(std::string_view name);
  bool HasSprite(std::string_view name) const { return spriteMakers_.count(name) != 0; }
  bool HasSequence(std::string_view name) const { return sequenceMakers_.count(name) != 0; }
  bool IsPainted(std::string_view name) const;
  // Every name, in the order of the table above.
  const std::vector<std::string>& SpriteNames() const { return spriteNames_; }
  const std::vector<std::string>& SequenceNames() const { return sequenceNames_; }

  // The look of a ball kind. The normal kinds show their own colour; `variant` is the
  // colour of a Color ball (wrapping like NormalBall's) and the digit (0 to 9) of a BombTime;
  // the others ignore it. A kind with no picture of its own gets an empty body.
  BallLook Ball(SphereKind kind, int variant = 0);
  // The plain ball of a colour; colours past 5 wrap round.
  BallLook NormalBall(int colour);
  // Gives `object` the pick-up look of `kind`: its token over its halo, bobbing.
  TokenSprite& AddToken(GameObject& object, TokenKind kind);
  // The kinds drawn as balls: all but the pusher, the trace marker and WillExplode.
  static bool HasBallLook(SphereKind kind);

  std::shared_ptr<CannonRig> Cannon();
  std::shared_ptr<PusherRig> Pusher();
  // The boss creature of a family ("boss/slime", ...), made on first request and shared;
  // null for a name that is not a family.
  std::shared_ptr<BossRig> Boss(std::string_view family);
  // The families, in the order of BossRigs.h.
  static const std::vector<std::string>& BossFamilies();
  // The creature that draws a boss of manager kind `kind` ("BossManager", "BossManager2",
  // ...), or the figure of a turret, launcher, swap button or boss shooter kind; null for
  // any other kind.
  std::shared_ptr<SkeletonRig> RigFor(std::string_view kind);
  // The family of a boss kind; empty for a kind that is not a boss.
  static std::string_view BossFamilyOf(std::string_view kind);

  // The design play field: 3.6 x 6.4 world units centred on the origin.
  static Rect PlayField();
  // The level's paths (world points) painted as grooves into one picture of `area`,
  // coloured for the backdrop `theme`. Not cached: a level paints its own once.
  static Sprite PaintPath(const std::vector<std::vector<glm::vec2>>& paths, std::string_view theme,
                          const Rect& area = PlayField());

 private:
  void AddSprite(std::string name, std::function<Sprite()> make);
  void AddSequence(std::string name, std::function<SpriteSequence()> make);
  void RegisterBalls();
  void RegisterEffects();
  void RegisterField();
  void RegisterInterface();
  void RegisterItems();
  void RegisterPraise();
  void RegisterShots();
  void RegisterFieldGuns();
  // The figure of a scene object kind that is not a boss; null for none.
  std::shared_ptr<SkeletonRig> FieldRigFor(std::string_view kind);

  std::map<std::string, std::function<Sprite()>, std::less<>> spriteMakers_;
  std::map<std::string, std::function<SpriteSequence()>, std::less<>> sequenceMakers_;
  std::map<std::string, Sprite, std::less<>> sprites_;
  std::map<std::string, SpriteSequence, std::less<>> sequences_;
  std::vector<std::string> spriteNames_, sequenceNames_;
  std::set<std::string, std::less<>> warned_;
  std::shared_ptr<CannonRig> cannon_;
  std::shared_ptr<PusherRig> pusher_;
  std::map<std::string, std::shared_ptr<BossRig>, std::less<>> bosses_;
  std::map<std::string, std::shared_ptr<SkeletonRig>, std::less<>> fieldRigs_;  // by the name of its look
};

}  // namespace engine
