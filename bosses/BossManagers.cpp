/*
 * Turns hits into lost lives and a boss's death into a single win. Hits arrive through a trigger
 * or through a static counter shared with the chain. Update then notices that no lives are left,
 * reports the death and calls Die, which reaches WinStep at once or after a timer. Calls to the
 * level go through BossOutlet::current and are skipped when it is null.
 */
#include "bosses/BossManagers.h"

#include "bosses/BossOutlet.h"
#include "bosses/HealthBars.h"
#include "chain/Sphere.h"
#include "chain/SphereController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Timer.h"
#include "kit/scenes/Tags.h"

namespace {
constexpr float VOLUME = 0.5f;
}  // namespace

void BossManagerBase::Start() {
  maxlife = lives;
  engine::Skeleton* skeleton = skeletonAnimation.Get();
  if (GetRules().entrance) {
    Sound::Play(Sound::Others::boss2xuathien, VOLUME);
    PlayOnce("hello");
  } else if (skeleton) {
    skeleton->AddAnimation(ANIMATION_TRACK, "idle", true, 0);
  }
}

// The counter is read before the check, so a drop to zero kills in the same frame; `dead_` then
// keeps later frames from calling Die again.
void BossManagerBase::Update() {
  BeforeDeathCheck();
  if (dead_ || lives > 0) return;
  dead_ = true;
  if (BossOutlet* level = BossOutlet::current) level->OnBossDead(KindName(), Object().Position());
  Die();
}

void BossManagerBase::PlayOnce(std::string_view name) {
  engine::Skeleton* skeleton = skeletonAnimation.Get();
  if (!skeleton) return;
  skeleton->SetAnimation(ANIMATION_TRACK, name, false);
  skeleton->AddAnimation(ANIMATION_TRACK, "idle", true, 0);
}

void BossManagerBase::Explode() {
  if (explosion.empty()) return;
  const Rules rules = GetRules();
  engine::Scene& scene = GetScene();
  if (engine::GameObject* fx = scene.Instantiate(explosion, Object().Position() + rules.explosionOffset))
    scene.Destroy(*fx, rules.explosionLife);
}

void BossManagerBase::ReportHit() {
  if (BossOutlet* level = BossOutlet::current) level->OnBossHit(KindName(), lives);
}

// `won_` is set even with no level registered. A running score of 5000 stands at 25000 during
// WinLevel and returns to 5000 afterwards, so the bonus must be added before that call and removed
// after it.
void BossManagerBase::WinStep() {
  if (won_) return;
  won_ = true;
  if (engine::Skeleton* skeleton = skeletonAnimation.Get()) GetScene().Destroy(skeleton->Object());
  BossOutlet* level = BossOutlet::current;
  if (!level) return;
  level->GiveCompliment(Object().Position(), WIN_BONUS);
  level->AddScore(WIN_BONUS);
  level->WinLevel();
  level->AddScore(-WIN_BONUS);
}

bool ContactBossManager::Takes(const engine::GameObject& ball) const { return ball.CompareTag(Tags::BALL); }

void ContactBossManager::OnTriggerEnter(engine::GameObject& other) {
  if (!Takes(other)) return;
  Sound::Play(Sound::Others::Trungboss, VOLUME);
  PlayOnce("trungdan");
  Sound::Play(Sound::Others::trungboss2, VOLUME);
  Explode();
  LowerBar();
  // There is no floor here: a late hit takes 0 to -1. Death itself waits for Update.
  --lives;
  ReportHit();
}

void ContactBossManager::Die() {
  if (engine::Skeleton* skeleton = skeletonAnimation.Get()) skeleton->SetAnimation(ANIMATION_TRACK, "die", LoopsDie());
  if (LoopsDie()) Sound::Play(Sound::Others::bossdie, VOLUME);
  engine::Timer::Schedule(*this, DIE_WAIT, [this] { WinStep(); });
}

// `lives` must hold its starting value before Awake, since this overwrites whatever count the
// static was left with.
void CounterBossManager::Awake() { Counter() = lives; }

// With 5 lives and a counter at 3, `lives` becomes 3 with one effect and one report; an equal or
// higher counter changes nothing.
void CounterBossManager::BeforeDeathCheck() {
  const int counted = Counter();
  if (counted >= lives) return;
  lives = counted;
  Sound::Play(Sound::Others::trungbossbienhinh, VOLUME);
  PlayOnce("trungdan");
  Explode();
  ReportHit();
}

void BossManager::LowerBar() { HealthBoss::hearth -= 1; }

bool BossManagerDacBiet::Takes(const engine::GameObject& ball) const {
  const Sphere* sphere = ball.GetComponent<Sphere>();
  // The null test comes before `type` is read, so a tagged object without a Sphere is refused.
  return ball.CompareTag(Tags::BALL) && sphere && sphere->type == Sphere::Type::Thunder;
}

void BossManagerDacBiet::LowerBar() { HearthBossDacBiet::hearth -= 1; }

void BossManager2::Awake() {
  instance = this;
  CounterBossManager::Awake();
}
int& BossManager2::Counter() const { return SphereController::a; }

void BossManager3::Awake() {
  instance = this;
  CounterBossManager::Awake();
}
int& BossManager3::Counter() const { return Sphere::a; }

void BossManager4::Awake() {
  instance = this;
  CounterBossManager::Awake();
}
int& BossManager4::Counter() const { return Sphere::c; }
