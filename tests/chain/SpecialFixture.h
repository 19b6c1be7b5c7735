#pragma once
// Chains on the straight test path with every special kind given a trigger collider, and
// the effects given tags, so a test can count what a special shot or contact showed. The
// level stand-in also records what the specials report.
#include <algorithm>
#include <string>

#include "ShotFixture.h"

namespace chaintest {

class SpecialLevel : public ShotLevel {
 public:
  struct Special {
    SphereKind kind;
    int removed;
  };
  std::vector<Special> specials;
  std::vector<int> timeBonuses;
  void OnSpecial(int, SphereKind kind, int removed) override { specials.push_back({kind, removed}); }
  void AddCountdownTime(int seconds, const glm::vec3&) override { timeBonuses.push_back(seconds); }
};

constexpr SphereKind GHOST = SphereKind::Ghost, STONE = SphereKind::Stone, BLACK = SphereKind::Black,
                     TIMEBOMB = SphereKind::BombTime;

class SpecialTest : public ShotTest {
 protected:
  void SetUp() override {
    ShotTest::SetUp();
    for (SphereKind k : {SphereKind::Fire, SphereKind::Ultimate, SphereKind::Ghost, SphereKind::BombTime,
                         SphereKind::Laser, SphereKind::Arrow, SphereKind::Stone})
      *Slot(k) = TouchBall(k);
    touch.colorExplosion = Tagged("ColorBurst");
    touch.bombExplosion = Tagged("BombBlast");
    touch.ghostExplosion = Tagged("GhostBurst");
    touch.bomtime = Tagged("TimeBombBurst");
    // The stand-in level of ShotTest is replaced by one that also records specials.
    scene->Destroy(level->Object());
    Step();
    special = &scene->CreateObject("SpecialLevel").AddComponent<SpecialLevel>();
    special->chains.push_back(&Chain());
    level = special;
    fake = special;
  }

  static engine::Template Tagged(const std::string& tag) {
    return [tag](engine::GameObject& o) { o.SetTag(tag); };
  }
  engine::Template* Slot(SphereKind k) {
    switch (k) {
      case SphereKind::Fire: return &touch.fire;
      case SphereKind::Ultimate: return &touch.ultimate;
      case SphereKind::Ghost: return &touch.ghost;
      case SphereKind::BombTime: return &touch.bombTime;
      case SphereKind::Laser: return &touch.laser;
      case SphereKind::Arrow: return &touch.arrow;
      case SphereKind::Stone: return &touch.stone;
      default: return &touch.stone;
    }
  }
  // Objects in the scene with `tag` (effects are not parented, so the roots hold them).
  int Count(const std::string& tag) {
    int n = 0;
    for (const engine::GameObject* o : scene->FindGameObjectsWithTag(tag)) n += o->IsDestroyed() ? 0 : 1;
    return n;
  }
  // A shot of `kind` that has just touched `ball`. It is placed clear of the chain and
  // flies away from it, so the frames that follow bring no further contact.
  Sphere* ShotAt(SphereKind kind, Sphere& ball) {
    Sphere* shot = Shoot(kind, ball.Location() - glm::vec3(0, 1.5f, 0), {0, -1, 0});
    shot->OnContactEnter(ball.Object());
    return shot;
  }
  int Flights() { return static_cast<int>(std::count(GameState::states.begin(), GameState::states.end(), GameState::State::Flying)); }

  SpecialLevel* special = nullptr;
};

}  // namespace chaintest
