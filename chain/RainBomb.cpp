/*
 * Drops bombs on the chains one at a time and blasts a ball near the spot where each lands. Rain
 * polls the board, takes a point from Positions through PickTarget and hands it to Drop, whose
 * tween calls FallingBomb::Land when the fall ends. The target is a fixed point and the balls may
 * roll on meanwhile, so Land searches the chains afresh instead of remembering a ball.
 */
#include "chain/RainBomb.h"

#include <limits>

#include <glm/geometric.hpp>

#include "chain/ChainEffects.h"
#include "chain/ChainOutlet.h"
#include "chain/GameState.h"
#include "chain/Sphere.h"
#include "chain/SphereController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "kit/sound/Sound.h"

namespace {

constexpr int AIMED_CHANCE = 6;  // in 10: the bomb goes for the fifth or sixth ball
constexpr std::size_t AIMED_MIN = 5;
constexpr float REACH_SQUARED = RainBomb::LANDING_REACH * RainBomb::LANDING_REACH;

std::vector<SphereController*> Chains() {
  // Without an outlet the list is empty, so the board counts as empty and Rain leaves its loop.
  ChainOutlet* outlet = ChainOutlet::current;
  return outlet ? outlet->Chains() : std::vector<SphereController*>{};
}

std::size_t BallsOnBoard() {
  std::size_t n = 0;
  for (const SphereController* chain : Chains())
    if (chain) n += chain->spheres.size();
  return n;
}

// Counts the rain in the table while it runs; the table may go before the rain does.
void CountRain(int delta) {
  if (ChainTemplates* templates = ChainTemplates::current) templates->numDroppingBomb += delta;
}

}  // namespace

engine::Routine RainBomb::Rain() {
  CountRain(+1);
  double lastBombTime = 0;
  int i = 0;
  for (;;) {
    if (BallsOnBoard() == 0) break;
    if (GameState::IsNormal() && engine::Time::time - lastBombTime >= INTERVAL) {
      const std::vector<SphereController*> chains = Chains();
      if (const std::optional<glm::vec3> target = PickTarget(Positions(chains)); target && !chains.empty())
        Drop(chains.front()->GetScene(), *target);
      lastBombTime = engine::Time::time;
      // A turn counts even if no target was found; the sixth one leaves with i = 5.
      if (i == BOMBS - 1) break;
      ++i;
    }
    co_await engine::Wait(POLL);
  }
  // Both exits of the loop come through here, so the +1 at the start is matched.
  co_await engine::Wait(INTERVAL);
  CountRain(-1);
}

std::vector<glm::vec3> RainBomb::Positions(const std::vector<SphereController*>& chains) {
  std::size_t longest = 0;
  for (const SphereController* chain : chains)
    if (chain) longest = std::max(longest, chain->spheres.size());
  std::vector<glm::vec3> positions;
  // Chains a and b of 2 and 3 balls come out as a0 b0 a1 b1 b2, so a low index means a low place
  // in either chain.
  for (std::size_t j = 0; j < longest; ++j)
    for (const SphereController* chain : chains)
      if (chain && j < chain->spheres.size())
        if (const Sphere* s = chain->spheres[j].Get()) positions.push_back(s->Location());
  return positions;
}

std::optional<glm::vec3> RainBomb::PickTarget(const std::vector<glm::vec3>& positions) {
  const std::size_t n = positions.size();
  if (n == 0) return std::nullopt;
  // More than 5 positions are needed because index 5, the sixth, may be drawn.
  if (engine::Random::Range(0, 10) < AIMED_CHANCE && n > AIMED_MIN)
    return positions[static_cast<std::size_t>(engine::Random::Range(4, 6))];
  if (n <= 2) return positions[0];
  // The last ball (nearest the path start) is left out.
  return positions[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(n) - 1))];
}

void RainBomb::Drop(engine::Scene& scene, const glm::vec3& target) {
  const ChainTemplates* templates = ChainTemplates::current;
  if (!templates || !templates->rainBomb) return;
  engine::GameObject& bomb =
      scene.Instantiate(templates->rainBomb, target + DROP_FROM, glm::quat(1, 0, 0, 0), nullptr, "RainBomb");
  Sound::Play(Sound::Others::FireBall, 0.5f);
  // The template may already carry the component; it is added only when absent.
  FallingBomb* fall = bomb.GetComponent<FallingBomb>();
  if (!fall) fall = &bomb.AddComponent<FallingBomb>();
  engine::Tween::Move(bomb, target, FALL_TIME).SetEase(engine::Ease::OutSine).OnComplete([fall] { fall->Land(); });
}

void FallingBomb::Land() {
  engine::Scene& scene = GetScene();
  const glm::vec3 at = Object().Position();
  Sphere* nearest = nullptr;
  // Starting from 0.78 x 0.78 = 0.6084 makes reach and nearness one test: a ball 0.7 away scores
  // 0.49 and qualifies, one 0.8 away scores 0.64 and does not.
  float best = REACH_SQUARED;
  for (SphereController* chain : Chains()) {
    if (!chain) continue;
    for (const engine::Ref<Sphere>& ref : chain->spheres) {
      Sphere* s = ref.Get();
      if (!s || s->status != Sphere::Status::Moving || s->type == SphereKind::Pusher) continue;
      // The ball's own z stands on both sides, so depth cancels out and only the distance in x and
      // y counts.
      const glm::vec3 d = s->Location() - glm::vec3(at.x, at.y, s->Location().z);
      if (const float d2 = glm::dot(d, d); d2 < best) {
        best = d2;
        nearest = s;
      }
    }
  }
  if (const ChainTemplates* templates = ChainTemplates::current)
    ShowEffect(templates->bombExplosion, nearest ? nearest->Object() : Object(), 0, false);
  Sound::Play(Sound::Others::Explosion, 0.5f);
  if (nearest)
    if (SphereController* chain = nearest->controller.Get()) chain->OnBombTouchSphere(*nearest);
  scene.Destroy(Object());
}
