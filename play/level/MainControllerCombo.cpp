// Combos: every explosion of a shot after the first earns praise and a growing bonus; the
// fourth loads a fire ball and the fifth places an item in the field. A bonus flies to the
// score counter as sparks (the template table's bonus spawner) and is added when it gets
// there; a "+N" floats up where it was earned.
#include <cmath>

#include <glm/geometric.hpp>

#include "chain/Sphere.h"
#include "engine/anim/SpawnAndMoveObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Timer.h"
#include "kit/sound/Sound.h"
#include "play/hud/BonusText.h"
#include "play/hud/Compliment.h"
#include "play/hud/ScoreNumber.h"
#include "play/items/Coin.h"
#include "play/level/ComboTable.h"
#include "play/level/MainController.h"
#include "play/level/MonoUtils.h"
#include "shooter/BallShooter.h"

namespace {

constexpr float PRAISE_RANGE = 2.5f;       // the praise item lands within this of the centre
constexpr float CANNON_CLEARANCE = 1;      // and never this near the cannon's line
constexpr float CANNON_PUSH = 2;
constexpr float PRAISE_ITEM_LIFE = 8;

// From the bonus to the counter through the bend point, the middle in front of the field
// and the end just left of the counter's centre.
std::vector<glm::vec3> BonusWaypoints(const glm::vec3& from, const glm::vec3& to) {
  return {from, Coin::BendPoint(from, to) - glm::vec3(0, 0, 1), to - glm::vec3(0.3f, 0, 0)};
}

float AwayFromCannon(float r, float cannon) {
  if (cannon - CANNON_CLEARANCE <= r && r < cannon + CANNON_CLEARANCE) r += r >= 0 ? CANNON_PUSH : -CANNON_PUSH;
  return r;
}

}  // namespace

glm::vec3 MainController::PraisePlace(float rx, float ry) const {
  const glm::vec3 cannon = attacks ? attacks->cannonPosition : glm::vec3(0);
  return {AwayFromCannon(rx, cannon.x), AwayFromCannon(ry, cannon.y), 0};
}


void MainController::GiveCompliment(const std::vector<Sphere*>& explodedBalls) {
  lastSuccessShootTime = conut = engine::Time::time;
  const int k = numContinuousExplode++;
  const ComboStep step = ComboStep::For(k);
  if (step.fireBall)
    if (BallShooter* shooter = BallShooter::instance.Get()) shooter->CreateFire();
  if (step.banner)
    if (Compliment* banner = Compliment::instance.Get()) banner->DoTask(*step.banner);
  Sound::Play(step.sound, 0.5f);
  Trace("combo", {{"step", k + 1}, {"bonus", step.bonus}});
  if (step.praiseItem) PlacePraiseItem();
  if (k == 0 || explodedBalls.empty()) return;
  GiveCompliment(explodedBalls[explodedBalls.size() / 2]->Location(), step.bonus);
}

void MainController::PlacePraiseItem() {
  MonoUtils* mono = MonoUtils::instance.Get();
  if (!mono || mono->items.empty()) return;
  const float rx = engine::Random::Range(-PRAISE_RANGE, PRAISE_RANGE);
  const float ry = engine::Random::Range(-PRAISE_RANGE, PRAISE_RANGE);
  const int choices = std::min<int>(5, static_cast<int>(mono->items.size()));
  const engine::Template& item = mono->items[static_cast<std::size_t>(engine::Random::Range(0, choices))];
  engine::GameObject& placed = GetScene().Instantiate(item, PraisePlace(rx, ry), glm::quat(1, 0, 0, 0), nullptr, "Item");
  GetScene().Destroy(placed, PRAISE_ITEM_LIFE);
  Sound::Play(Sound::Others::booter, 0.5f);
}

void MainController::GiveCompliment(const glm::vec3& position, int bonusScore) {
  Trace("bonus", {{"x", position.x}, {"y", position.y}, {"points", bonusScore}});
  MonoUtils* mono = MonoUtils::instance.Get();
  const glm::vec3 counter = mono ? mono->scoreMoveTarget : glm::vec3(0, 3.0f, 0);
  if (engine::SpawnAndMoveObjects* sparks = mono ? mono->bonusFlight.Get() : nullptr) {
    sparks->SetWaypoints(BonusWaypoints(position, counter));
    sparks->DoTask();
  }
  // The score is added when the flight reaches the counter, timed on the controller so it
  // still arrives after the level has ended (and with no sparks to watch).
  const float flight = glm::length(counter - position) / MonoUtils::BONUS_FLIGHT_SPEED;
  engine::Timer::Schedule(*this, flight, [this, bonusScore] { AddScore(bonusScore); });
  engine::GameObject& label = mono ? GetScene().Instantiate(mono->bonusText, position, glm::quat(1, 0, 0, 0), nullptr, "BonusText")
                                   : GetScene().CreateObject("BonusText");
  label.SetPosition(position);
  BonusText* text = label.GetComponent<BonusText>();
  if (!text) text = &label.AddComponent<BonusText>();
  text->text = "+" + std::to_string(bonusScore);
}
