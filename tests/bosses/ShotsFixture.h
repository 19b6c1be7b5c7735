#pragma once
// Bosses that shoot: the projectile templates registered, a cannon (its touch region,
// tagged "Cannon", with a trigger) low in the field, and templates that write down when
// a shooter made them.
#include <string>
#include <utility>
#include <vector>

#include "BossFixture.h"
#include "bosses/ProjectileTemplates.h"
#include "kit/scenes/Tags.h"
#include "shooter/UIEvent.h"

namespace bosstest {

// A boss with every clip a shooter or a moving boss plays.
class ShooterRig : public engine::SkeletonRig {
 public:
  const std::vector<engine::RigAnimation>& Animations() const override {
    static const std::vector<engine::RigAnimation> clips = {{"idle", 1},   {"hello", 1.5f},  {"trungdan", 0.5f},
                                                            {"die", 1},    {"shoot", 0.5f},  {"shoott", 0.5f},
                                                            {"shootp", 0.5f}, {"caution", 0.5f},
                                                            {"bienmat", 0.8f}, {"hienra", 0.8f}};
    return clips;
  }
  void Draw(engine::Painter&, const engine::Skeleton&) override {}
};

class ShotsTest : public BossTest {
 protected:
  static constexpr glm::vec3 CANNON{0, -2.5f, 0};

  void SetUp() override {
    BossTest::SetUp();
    made.clear();
    ProjectileTemplates::Register(*scene);
    cannon = &scene->CreateObject("Cannon");
    cannon->SetTag(Tags::CANNON);
    cannon->SetPosition(CANNON);
    cannon->AddComponent<UIEvent>();
    cannon->AddComponent<engine::CircleCollider>(0.5f);
    for (const char* name : {"L", "R", "Laser", "Flash", "Shot"})
      scene->RegisterTemplate(name, [this, name](engine::GameObject& o) {
        o.SetName(name);
        made.emplace_back(name, engine::Time::time);
      });
  }

  // Places a scene section whose pictures know the shooters' clips.
  SceneObjectBuilder::Placed PlaceShooting(const std::string& section) {
    const std::string text = R"({"paths": [[[0, 0], [1, 0]]], "attacks": [{"listBalls": "1"}], "scene": )" + section + "}";
    const LevelLoad load = LevelLoader::Parse(text, "boss.json");
    EXPECT_TRUE(load) << load.error;
    if (!load) return {};
    return SceneObjectBuilder::Place(*scene, load.attacks->sceneObjects,
                                     {.rigFor = [](std::string_view) { return std::make_shared<ShooterRig>(); }});
  }

  // A copy of `templateName` at `at`.
  engine::GameObject& Make(const std::string& templateName, const glm::vec3& at) {
    engine::GameObject* o = scene->Instantiate(templateName, at);
    EXPECT_NE(o, nullptr) << templateName;
    return *o;
  }
  int Live(const std::string& name) const {
    int n = 0;
    for (const engine::GameObject* o : scene->Objects()) n += o->Name() == name && !o->IsDestroyed();
    return n;
  }

  std::vector<std::pair<std::string, double>> made;  // what the recording templates made, and when
  engine::GameObject* cannon = nullptr;
};

}  // namespace bosstest
