#pragma once
// The player's shooter: the ball that will be fired (the current place) and the one
// after it (the next place), aiming, firing, refilling the queue with colours still on
// the board, swapping the two balls, and loading special balls.
//
// The shooter's parent object is the cannon pivot: it turns (or slides) to aim, and the
// waiting balls are its children so they turn and slide with it.
//
// Queue rules:
// - The places fill 1.2 s after the shooter's first frame; until then nothing fires.
// - A shot empties the current place; the next ball moves forward over 0.2 s and a new
//   next ball is made when it arrives. A swap moves both balls over 0.2 s.
// - A queue change (UpdateBalls, the eight loading operations) asked for while one of
//   those moves runs is held as the one pending update (a later request replaces an
//   earlier one) and runs when the move ends.
// - While the current place holds a ball the next place holds one too.
// - The next ball is drawn smaller than the loaded one (NEXT_BALL_SIZE); only its picture
//   shrinks, not its collider.
#include <array>
#include <functional>
#include <optional>

#include <glm/vec3.hpp>

#include "chain/Attacks.h"
#include "chain/Sphere.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "shooter/Slot.h"
#include "shooter/UIEvent.h"

class BallShooter : public engine::Component {
 public:
  using Type = ShooterType;
  using ApplyUpdate = std::function<void()>;

  static constexpr float FILL_DELAY = 1.2f;       // from the first frame to the first balls
  static constexpr float MOVE_TIME = 0.2f;        // the replace and swap moves
  static constexpr float LASER_FACTOR = 5;        // a laser ball flies five times as fast
  static constexpr float NEXT_BALL_SIZE = 0.75f;  // the next ball is drawn this much smaller
  static constexpr int CURRENT = 0, NEXT = 1;

  static inline engine::Ref<BallShooter> instance;

  std::array<Slot, 2> slots;
  engine::Ref<Sphere> flyingBall;
  bool isCannonPointerDown = false;
  bool isReplacing = false;
  bool isExchanging = false;
  ApplyUpdate applyUpdate;
  Type type = Type::Rotate;
  engine::Ref<engine::Skeleton> skeletonAnimation;
  engine::Ref<UIEvent> uiEvent;
  glm::vec3 currentDirection{0, 1, 0};
  bool canShoot = true;
  float tocBan = 1;  // shot-speed factor, recomputed every frame
  // The cannon's share of tocBan: 1, or less for a while after a hit that slows the shots.
  float shotSpeedFactor = 1;
  int skin = 1;      // the cannon skin shown, GetCanonData::i once it has settled

  void Awake() override;
  void Start() override;
  // The input check: the cannon follows the pointer over the play field, held or
  // hovering, and fires towards it while it is held.
  void Update() override;
  // The waiting balls' drawn size: the loaded one whole, the next one smaller, growing as
  // it moves up.
  void LateUpdate() override;

  // The level's layout, and the cannon pivot moved to the level's cannon position.
  void SetUp(const Attacks& attacks);
  // Fills the places in order. With a kind, a waiting ball of another kind is replaced;
  // with a count, only that many places (from the current one) are visited.
  void SpawnBalls(std::optional<Sphere::Type> kind = std::nullopt, std::optional<int> count = std::nullopt);
  // Fires the current ball towards `touchPoint` (world units) when the play state is
  // Normal, a ball is ready and firing is allowed; otherwise nothing.
  void Shoot(const glm::vec3& touchPoint);
  // Turns the cannon towards `point` (layout Rotate) or slides it to the point's x (Up,
  // Down), as a shot there would, without firing.
  void AimAt(const glm::vec3& point);
  // The way a shot would fly now: the aim, or straight up for the sliding layouts.
  glm::vec3 AimDirection() const;
  // Nothing in the scene holds the fire: no dialog, the level still played, no rain of
  // bombs falling.
  bool ShotAllowedByScene() const;
  void ReplaceBall();
  void OnReplaceBallComplete();
  // Swaps the two waiting balls; nothing unless both places hold one.
  void ExchangeBalls();
  // Replaces waiting colour balls whose colour has left the board.
  void UpdateBalls();

  // The loading operations: a special ball in the current place (and, for the first
  // two, in the next place too), from the next frame.
  void CreateMultiColors();
  void CreateLaser();
  void CreateArrow();
  void CreateBomb();
  void CreateThunder();
  void CreateFire();
  void CreateUltimate();
  void CreateColor();

  void OnCannonPointerDown();
  void OnCannonPointerUp();

  Sphere* Current() const { return slots[CURRENT].sphere.Get(); }
  Sphere* Next() const { return slots[NEXT].sphere.Get(); }
  // The cannon pivot: the shooter's parent object (or its own object without one).
  engine::GameObject& Pivot() const;
  // Where place `i` is, in world units.
  glm::vec3 SlotPosition(int i) const;

 private:
  // Track 1 in the level's cannon skin: the idle loop, or what it plays (the entry, a
  // hit) in the new skin once more, then the idle loop.
  void ShowSkin();
  // The play camera, found once.
  engine::Camera* PlayCamera() const;

  bool IsMoving() const { return isReplacing || isExchanging; }
  // Runs the pending update, if any (it may replace itself while running).
  void RunPendingUpdate();
  void Load(Sphere::Type kind, std::optional<int> count, void (BallShooter::*self)());
  // Moves a waiting ball to place `i` over MOVE_TIME; `done` runs when it arrives.
  void MoveToSlot(Sphere& ball, int i, std::function<void()> done = nullptr);
  void PlayShotAnimation();
  // The player's swap at the cannon: the balls swap and the level hears of it (the swap
  // tip goes).
  void SwapAtCannon();
  mutable engine::Ref<engine::Camera> camera_;
};
