/*
 * Lists the balls of the current outlet's chains and draws one target from the list. Choose works
 * on the list alone, so the order Positions builds decides which balls its fixed entries stand
 * for.
 */
#include "bosses/ChainTarget.h"

#include <cmath>

#include "chain/ChainOutlet.h"
#include "chain/Sphere.h"
#include "chain/SphereController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace {
constexpr int FAVOURED_CHANCE = 6;  // in 10
constexpr std::size_t FAVOURED_MIN = 6;
constexpr float FIELD_X = 3, FIELD_Y = 4;
}  // namespace

std::vector<glm::vec3> ChainTarget::Positions() {
  std::vector<glm::vec3> positions;
  ChainOutlet* outlet = ChainOutlet::current;
  if (!outlet) return positions;
  const std::vector<SphereController*> chains = outlet->Chains();
  for (std::size_t i = 0;; ++i) {
    bool any = false;
    for (const SphereController* chain : chains) {
      if (i >= chain->spheres.size()) continue;
      // Set before the ball is looked up, so an empty reference does not end the walk while a
      // chain still has later entries.
      any = true;
      if (const Sphere* ball = chain->spheres[i].Get()) positions.push_back(ball->Object().Position());
    }
    if (!any) return positions;
  }
}

glm::vec3 ChainTarget::Choose(const std::vector<glm::vec3>& positions) {
  const bool favoured = engine::Random::Range(0, 10) < FAVOURED_CHANCE;
  if (favoured && positions.size() >= FAVOURED_MIN) return positions[4 + engine::Random::Range(0, 2)];
  if (positions.empty()) return glm::vec3(0);
  if (positions.size() == 2) return positions[0];
  // With 5 positions, entries 0 to 3 can be drawn; with 1, entry 0 is drawn.
  const int count = static_cast<int>(positions.size() > 1 ? positions.size() - 1 : positions.size());
  return positions[engine::Random::Range(0, count)];
}

// The edge itself is outside (x = 3 gives true), and the negated form counts a NaN coordinate as
// outside too.
bool ChainTarget::OutOfField(const glm::vec3& p) { return !(std::abs(p.x) < FIELD_X && std::abs(p.y) < FIELD_Y); }
