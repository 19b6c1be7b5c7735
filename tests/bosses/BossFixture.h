#pragma once
// A play scene stand-in for bosses: physics, a silent sound player that writes down what
// it plays, a level that records what bosses ask of it, and a rig that knows the boss
// clips, stepped frame by frame.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../support/NamedClips.h"
#include "bosses/BossManagers.h"
#include "bosses/BossOutlet.h"
#include "bosses/SceneObjectBuilder.h"
#include "chain/LevelLoader.h"
#include "chain/Sphere.h"
#include "chain/SphereController.h"
#include "engine/anim/Skeleton.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider.h"
#include "kit/sound/Sound.h"

namespace bosstest {

// Records every call, in order, as one line each.
class FakeLevel : public BossOutlet {
 public:
  std::vector<std::string> calls;
  std::vector<std::pair<glm::vec3, int>> praise;
  std::vector<double> winTimes;
  std::vector<int> hits;  // lives left at each hit shown

  void GiveCompliment(const glm::vec3& position, int bonusScore) override {
    praise.emplace_back(position, bonusScore);
    calls.push_back("praise " + std::to_string(bonusScore));
  }
  void AddScore(int points) override { calls.push_back("score " + std::to_string(points)); }
  void WinLevel() override {
    winTimes.push_back(engine::Time::time);
    calls.push_back("win");
  }
  void OnBossHit(std::string_view, int livesLeft) override { hits.push_back(livesLeft); }
  void OnBossDead(std::string_view boss, const glm::vec3&) override { calls.push_back("dead " + std::string(boss)); }
};

class BossRig : public engine::SkeletonRig {
 public:
  const std::vector<engine::RigAnimation>& Animations() const override {
    static const std::vector<engine::RigAnimation> clips = {{"idle", 1}, {"hello", 1.5f}, {"trungdan", 0.5f}, {"die", 1}};
    return clips;
  }
  void Draw(engine::Painter&, const engine::Skeleton&) override {}
};

class BossTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    SphereController::a = Sphere::a = Sphere::c = 0;
    level = FakeLevel();
    scene = std::make_unique<engine::Scene>("Bosses");
    Sound::AddTo(scene->CreateObject("Sound"), audio, std::make_shared<frontendtest::NamedClips>());
    BossOutlet::current = &level;
    scene->RegisterTemplate("BossHit", [](engine::GameObject& o) { o.SetName("BossHit"); });
  }
  void TearDown() override {
    BossOutlet::current = nullptr;
    scene.reset();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) scene->Step();
  }
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

  // Places the scene section `scene` of a level file (the rest of the file is made up).
  SceneObjectBuilder::Placed Place(const std::string& section) {
    const std::string text = R"({"paths": [[[0, 0], [1, 0]]], "attacks": [{"listBalls": "1"}], "scene": )" + section + "}";
    const LevelLoad load = LevelLoader::Parse(text, "boss.json");
    EXPECT_TRUE(load) << load.error;
    if (!load) return {};
    return SceneObjectBuilder::Place(*scene, load.attacks->sceneObjects, looks);
  }
  template <class T>
  T& PlaceOne(const std::string& object) {
    SceneObjectBuilder::Placed placed = Place("[" + object + "]");
    EXPECT_EQ(placed.problem, "");
    return *placed.objects.at(0)->GetComponent<T>();
  }

  // A ball of `kind`, tagged `tag`, put on `at`; the physics step reports the touch.
  engine::GameObject& Ball(const glm::vec3& at, SphereKind kind = SphereKind::Sphere1, const char* tag = "Sphere") {
    engine::GameObject& ball = scene->CreateObject("Ball");
    ball.SetTag(tag);
    ball.SetPosition(at);
    ball.AddComponent<engine::CircleCollider>(Sphere::RADIUS);
    ball.AddComponent<Sphere>().type = kind;
    return ball;
  }
  // A ball touches the boss and leaves, over two frames.
  void Touch(const BossManagerBase& boss, SphereKind kind = SphereKind::Sphere1, const char* tag = "Sphere") {
    engine::GameObject& ball = Ball(boss.Object().Position(), kind, tag);
    Step();
    scene->Destroy(ball);
    Step();
  }

  // How many times the named effect has played.
  int Played(const std::string& clip) const {
    int n = 0;
    for (const engine::AudioEvent& e : audio.Events())
      if (e.kind == engine::AudioEvent::Kind::ONE_SHOT && e.clip == clip) ++n;
    return n;
  }
  static std::string Clip(const BossManagerBase& boss) {
    const engine::Skeleton* skeleton = boss.skeletonAnimation.Get();
    const auto entry = skeleton ? skeleton->Current(BossManagerBase::ANIMATION_TRACK) : nullptr;
    return entry ? entry->Name() : "";
  }
  std::size_t Explosions() const {
    std::size_t n = 0;
    for (const engine::GameObject* o : scene->Objects())
      if (o->Name() == "BossHit" && !o->IsDestroyed()) ++n;
    return n;
  }

  engine::NullAudioBackend audio;
  FakeLevel level;
  // What Place draws the objects with: no bar pictures unless a test gives some.
  SceneObjectBuilder::Looks looks{.rigFor = [](std::string_view) { return std::make_shared<BossRig>(); }};
  std::unique_ptr<engine::Scene> scene;
};

}  // namespace bosstest
