/*
 * Keeps a queue of balls on a turning or sliding cannon and fires the one in the current place.
 * Update turns the pointer into an aim and, while it is held, into a shot; Shoot empties the
 * current place, ReplaceBall moves the next ball up and OnReplaceBallComplete fills the gap. Shots
 * and swaps take time, so a change of the queue asked for meanwhile waits in applyUpdate until the
 * move ends. Only the latest such request is kept.
 */
#include "shooter/BallShooter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "chain/ChainOutlet.h"
#include "chain/GameState.h"
#include "chain/SphereController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiHitTest.h"
#include "kit/dialogs/DialogController.h"
#include "kit/sound/Sound.h"
#include "kit/store/GetCanonData.h"
#include "kit/store/NimbrelUtils.h"
#include "looks/art/BallSprite.h"
#include "shooter/MoveCannonButtons.h"
#include "shooter/ShooterOutlet.h"

void BallShooter::Awake() { instance = this; }

void BallShooter::Start() {
  if (UIEvent* region = uiEvent.Get()) {
    region->onMouseDown.Subscribe(*this, [this] { OnCannonPointerDown(); });
    region->onMouseUp.Subscribe(*this, [this] { OnCannonPointerUp(); });
  }
  ShowSkin();
  engine::Timer::Schedule(*this, FILL_DELAY, [this] { SpawnBalls(); });
}

void BallShooter::SetUp(const Attacks& attacks) {
  type = attacks.shooterType;
  Pivot().SetPosition(attacks.cannonPosition);
}

// The cannon turns or slides through its parent, so the balls parented there go with it; without a
// parent the object itself is moved.
engine::GameObject& BallShooter::Pivot() const {
  engine::GameObject* parent = Object().Parent();
  return parent ? *parent : Object();
}

glm::vec3 BallShooter::SlotPosition(int i) const {
  const engine::GameObject* place = slots[static_cast<std::size_t>(i)].transform.Get();
  return place ? place->Position() : Pivot().Position();
}

// ---- the queue ----

void BallShooter::SpawnBalls(std::optional<Sphere::Type> kind, std::optional<int> count) {
  // A place is refilled when it is empty or, with a kind given, when its ball is of another kind;
  // a ball already of that kind stays. A count of 1 stops after the first place, no count goes
  // through them all.
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    Slot& slot = slots[static_cast<std::size_t>(i)];
    Sphere* ball = slot.sphere.Get();
    if (kind && ball && ball->type != *kind) {
      ball->MyDestroy();
      slot.sphere.Reset();
      ball = nullptr;
    }
    if (!ball) {
      if (Sphere* made = SphereController::Spawn(GetScene(), kind)) {
        made->PlaceAt(SlotPosition(i));
        made->Object().SetParent(&Pivot(), true);
        made->status = Sphere::Status::Preparing;
        slot.sphere = made;
      }
    }
    if (count && i + 1 == *count) break;
  }
}

void BallShooter::MoveToSlot(Sphere& ball, int i, std::function<void()> done) {
  // The target is taken in the pivot's own space, so the ball still lands on its place if the
  // cannon turns or slides during the move.
  const glm::vec3 local = Pivot().InverseTransformPoint(SlotPosition(i));
  engine::TweenHandle move = engine::Tween::MoveLocal(ball.Object(), local, MOVE_TIME);
  if (done) move.OnComplete(std::move(done));
}

void BallShooter::ReplaceBall() {
  isReplacing = true;
  Sphere* next = Next();
  if (!next) {
    OnReplaceBallComplete();
    return;
  }
  const engine::Ref<BallShooter> self(this);
  MoveToSlot(*next, CURRENT, [self] {
    if (BallShooter* shooter = self.Get()) shooter->OnReplaceBallComplete();
  });
}

void BallShooter::OnReplaceBallComplete() {
  slots[CURRENT].sphere = slots[NEXT].sphere;
  slots[NEXT].sphere.Reset();
  SpawnBalls();
  // Cleared before RunPendingUpdate, so the waiting change no longer finds a replacement in
  // progress.
  isReplacing = false;
  Sphere* current = Current();
  Sphere* next = Next();
  // The new ball spawns on the next place; if the one that should have moved up is resting there
  // too, it is sent to the current place so that they do not overlap.
  if (current && next && next->Location() == current->Location()) MoveToSlot(*current, CURRENT);
  RunPendingUpdate();
}

void BallShooter::ExchangeBalls() {
  Sphere* current = Current();
  Sphere* next = Next();
  // After a shot the current place is empty until the next ball has moved up, so a swap asked for
  // then is dropped.
  if (!current || !next) return;
  isExchanging = true;
  MoveToSlot(*current, NEXT);
  MoveToSlot(*next, CURRENT);
  // The places change hands at once while the balls are still travelling, so a shot during the
  // swap fires the ball on its way up.
  std::swap(slots[CURRENT].sphere, slots[NEXT].sphere);
  engine::Timer::Schedule(*this, MOVE_TIME, [this] {
    isExchanging = false;
    RunPendingUpdate();
  });
}

void BallShooter::RunPendingUpdate() {
  if (!applyUpdate) return;
  // Assigning to applyUpdate destroys the function it held; without the copy that would be the one
  // being run.
  const ApplyUpdate update = applyUpdate;  // it stores itself again while it runs
  update();
}

void BallShooter::UpdateBalls() {
  // Stored before the check so that a move in progress only delays the update: the end of the move
  // calls it again.
  applyUpdate = [this] { UpdateBalls(); };
  if (IsMoving()) return;
  for (Slot& slot : slots) {
    Sphere* ball = slot.sphere.Get();
    if (!ball || Nimbrel::Utils::IsSpecialBall(ball->type)) continue;
    bool onBoard = false;
    for (const SphereType& colour : SphereController::currentTypes)
      if (colour.type == ball->type) onBoard = true;
    if (onBoard) continue;
    ball->MyDestroy();
    slot.sphere.Reset();
  }
  SpawnBalls();
  applyUpdate = nullptr;
}

// `self` is the method that made the request, kept so that the end of a move can repeat it.
// CreateBomb during a shot stores itself and returns; OnReplaceBallComplete runs it again, and the
// timer then puts a bomb in the first place and clears the request.
void BallShooter::Load(Sphere::Type kind, std::optional<int> count, void (BallShooter::*self)()) {
  applyUpdate = [this, self] { (this->*self)(); };
  if (IsMoving()) return;
  engine::Timer::Schedule(*this, 0, [this, kind, count] {
    // A shot or a swap that began since the request holds the change until its move
    // ends; loading now would put a ball in a place the move is about to fill.
    if (IsMoving()) return;
    SpawnBalls(kind, count);
    applyUpdate = nullptr;
  });
}

void BallShooter::CreateMultiColors() { Load(Sphere::Type::MultiColor, std::nullopt, &BallShooter::CreateMultiColors); }
void BallShooter::CreateLaser() { Load(Sphere::Type::Laser, std::nullopt, &BallShooter::CreateLaser); }
void BallShooter::CreateArrow() { Load(Sphere::Type::Arrow, 1, &BallShooter::CreateArrow); }
void BallShooter::CreateBomb() { Load(Sphere::Type::Bomb, 1, &BallShooter::CreateBomb); }
void BallShooter::CreateThunder() { Load(Sphere::Type::Thunder, 1, &BallShooter::CreateThunder); }
void BallShooter::CreateFire() { Load(Sphere::Type::Fire, 1, &BallShooter::CreateFire); }
void BallShooter::CreateUltimate() { Load(Sphere::Type::Ultimate, 1, &BallShooter::CreateUltimate); }
void BallShooter::CreateColor() { Load(Sphere::Type::Color, 1, &BallShooter::CreateColor); }

// ---- the cannon region ----

void BallShooter::OnCannonPointerDown() {
  // While this is set Update neither aims nor fires, so a press held on the cannon does not also
  // shoot.
  isCannonPointerDown = true;
  SwapAtCannon();
}

void BallShooter::SwapAtCannon() {
  ExchangeBalls();
  if (ShooterOutlet* outlet = ShooterOutlet::current) outlet->OnCannonTouched();
}

void BallShooter::OnCannonPointerUp() { isCannonPointerDown = false; }

// ---- firing ----

bool BallShooter::ShotAllowedByScene() const {
  if (const DialogController* dialogs = DialogController::instance.Get(); dialogs && dialogs->IsDialogShowing())
    return false;
  if (const ShooterOutlet* outlet = ShooterOutlet::current; outlet && !outlet->IsPlaying()) return false;
  if (const ChainTemplates* templates = ChainTemplates::current; templates && templates->numDroppingBomb != 0)
    return false;
  return true;
}

void BallShooter::ShowSkin() {
  skin = GetCanonData::i;
  engine::Skeleton* cannon = skeletonAnimation.Get();
  if (!cannon) return;
  const std::string n = std::to_string(skin);
  const engine::TrackEntryPtr playing = cannon->Current(1);
  if (!playing || playing->Loop()) {
    cannon->SetAnimation(1, "idle" + n, true);
    return;
  }
  const std::string& name = playing->Name();
  // A one-shot animation keeps its name and takes the new skin's number: "ban12" with skin 3
  // becomes "ban3", and the idle of that skin follows.
  cannon->SetAnimation(1, name.substr(0, name.find_last_not_of("0123456789") + 1) + n, false);
  cannon->AddAnimation(1, "idle" + n, true, 0);
}

void BallShooter::Update() {
  // The level's skin settles over the scene's first frames.
  if (skin != GetCanonData::i) ShowSkin();
  const Sphere* current = Current();
  tocBan = (current && current->type == Sphere::Type::Laser ? LASER_FACTOR : 1.0f) * shotSpeedFactor;
  // The desktop's swap (right click or space) does what touching the cannon does.
  if (engine::Input::SwapPressed()) SwapAtCannon();
  // The cannon follows a held pointer and fires at it; a hovering one it only follows.
  const bool held = engine::Input::GetPointer();
  if ((!held && !engine::Input::PointerMoved()) || isCannonPointerDown) return;
  const glm::vec2 screen = engine::Input::PointerPosition();
  if (engine::UiHitTest::IsPointerOverUI(GetScene(), screen) || CannonRegionMover::OnButton(screen) ||
      !ShotAllowedByScene())
    return;
  const engine::Camera* camera = PlayCamera();
  if (!camera) return;
  const glm::vec2 world = camera->ScreenToWorld(screen);
  const glm::vec3 point{world.x, world.y, 0};
  // Each frame of a held pointer asks for a shot; Shoot refuses while the current place is empty,
  // so the time the next ball needs to move up limits the pace.
  if (held) {
    AimAt(point);
    Shoot(point);
    return;
  }
  // A pointer resting on the cannon, about to swap, has no direction worth turning to.
  const UIEvent* region = uiEvent.Get();
  if (type == Type::Rotate && region && region->Contains(screen)) return;
  AimAt(point);
}

void BallShooter::AimAt(const glm::vec3& point) {
  engine::GameObject& pivot = Pivot();
  if (type == Type::Rotate) {
    const glm::vec3 towards = point - pivot.Position();
    // A point exactly on the pivot has no direction: the cannon keeps its aim.
    if (glm::length(towards) > 0) currentDirection = glm::normalize(towards);
    Sphere::aimDirection = currentDirection;
    // Zero rotation means pointing up: an aim straight up gives 90 - 90 = 0, and one to the right
    // gives 0 - 90 = -90.
    pivot.SetRotationZ(glm::degrees(std::atan2(currentDirection.y, currentDirection.x)) - 90.0f);
  } else {
    glm::vec3 at = pivot.Position();
    at.x = point.x;
    pivot.SetPosition(at);
  }
}

glm::vec3 BallShooter::AimDirection() const { return type == Type::Rotate ? currentDirection : glm::vec3(0, 1, 0); }

void BallShooter::LateUpdate() {
  auto drawAt = [](Sphere* ball, float size) {
    if (!ball) return;
    if (auto* sprite = ball->GetComponent<engine::BallSprite>()) sprite->drawScale = size;
  };
  const engine::GameObject* mouth = slots[CURRENT].transform.Get();
  const engine::GameObject* back = slots[NEXT].transform.Get();
  if (!mouth || !back) return;
  // By how far each ball has come from the next place towards the mouth, so a ball
  // grows as it moves up and shrinks as a swap takes it back.
  const glm::vec3 from = back->LocalPosition(), to = mouth->LocalPosition();
  // The squared length of the way between the places. Dividing the dot product by it gives the
  // share travelled, so a ball half way up gets 0.5 and a size midway between NEXT_BALL_SIZE and
  // 1. At zero the places coincide and the division is skipped.
  const float span = glm::dot(to - from, to - from);
  for (const Slot& slot : slots) {
    Sphere* ball = slot.sphere.Get();
    if (!ball || span <= 0) continue;
    const float come = std::clamp(glm::dot(ball->Object().LocalPosition() - from, to - from) / span, 0.0f, 1.0f);
    drawAt(ball, NEXT_BALL_SIZE + (1 - NEXT_BALL_SIZE) * come);
  }
  // A ball fired in the middle of a swap flies at its full size.
  drawAt(flyingBall.Get(), 1);
}

void BallShooter::PlayShotAnimation() {
  engine::Skeleton* cannon = skeletonAnimation.Get();
  if (!cannon) return;
  skin = GetCanonData::i;
  const std::string n = std::to_string(skin);
  cannon->SetAnimation(1, "ban" + n, false);
  cannon->AddAnimation(1, "idle" + n, true, 0);
}

void BallShooter::Shoot(const glm::vec3& touchPoint) {
  Sphere* ball = Current();
  if (!ball || !GameState::IsNormal() || !canShoot) return;
  flyingBall = ball;
  if (type == Type::Rotate) {
    AimAt(touchPoint);
    PlayShotAnimation();
  } else {
    PlayShotAnimation();
    AimAt(touchPoint);
  }
  // The length of the direction carries tocBan, so a laser's is LASER_FACTOR times as long.
  ball->flyingDirection = AimDirection() * tocBan;
  ball->Fly();
  // Emptied before ReplaceBall, so the fired ball is no longer Current and a second shot cannot
  // take it.
  slots[CURRENT].sphere.Reset();
  ReplaceBall();
  if (ShooterOutlet* outlet = ShooterOutlet::current) outlet->OnCannonShoot(ball->type, touchPoint);
  Sound::Play(Sound::Others::Shoot, 0.5f);
}

engine::Camera* BallShooter::PlayCamera() const {
  // The camera is kept after the first search and looked up again if the reference has gone empty.
  if (!camera_) camera_ = engine::Camera::Main(GetScene());
  return camera_.Get();
}
