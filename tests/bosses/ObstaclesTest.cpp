// Obstacles, their spawners and the movers round them, placed from a level's scene
// section and played frame by frame.
#include <cmath>

#include "BossFixture.h"
#include "bosses/InstantiateObject.h"
#include "bosses/ObstacleSpawners.h"
#include "bosses/ObstacleTemplates.h"
#include "bosses/Pooler.h"
#include "chain/ChainOutlet.h"
#include "chain/GameState.h"
#include "chain/UltimateIceBoom.h"
#include "engine/core/Random.h"
#include "kit/scenes/Tags.h"

namespace bosstest {
namespace {

// Plays the obstacles of a level, the spawners that make them and the things that touch them,
// placed from JSON and stepped frame by frame. SetUp registers the obstacle templates and adds two
// bare ones, Plain and Bomb, that note their name and the time in `made`, so spawner tests can
// count and time the copies. Live and Find look objects up by name and pass over destroyed ones.
// Other tests send balls into obstacles, a turret's trigger and a delete zone, and the last hands
// a level's own kind to a builder supplied by the caller.
class ObstacleTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    // Some tests call SetUp again for each of their cases, and the copies noted by the case before
    // must not be counted.
    made.clear();
    ObstacleTemplates::Register(*scene);
    for (const char* name : {"Plain", "Bomb"})
      scene->RegisterTemplate(name, [this, name](engine::GameObject& o) {
        o.SetName(name);
        made.emplace_back(name, engine::Time::time);
      });
  }
  int Live(std::string_view name) const {
    int n = 0;
    // The comparison adds 1 or 0. A destroyed object can still be in the scene's list, so it is
    // left out explicitly.
    for (const engine::GameObject* o : scene->Objects()) n += o->Name() == name && !o->IsDestroyed();
    return n;
  }
  // Returns the first live object of that name, or null when there is none, so callers check
  // before using it.
  engine::GameObject* Find(std::string_view name) const {
    for (engine::GameObject* o : scene->Objects())
      if (o->Name() == name && !o->IsDestroyed()) return o;
    return nullptr;
  }

  std::vector<std::pair<std::string, double>> made;
};

TEST_F(ObstacleTest, ConChanBossBanMakesItsFirstObstacleAfterOneRhythmThenEveryTwo) {
  ASSERT_EQ(Place(R"([{"kind": "ConChanBossBan", "VatChan": "Plain", "VatChanBoomp": "Bomb", "vitri": [-3, 1],
                       "ThoiGianHien": 3, "speed": 0}])").problem, "");
  StepSeconds(16);
  ASSERT_EQ(made.size(), 3u);
  // The copies are due at 3, 9 and 15 s, and the next at 21 s falls outside the 16 s played. The
  // times are compared with the scene clock itself, not with a first frame.
  for (std::size_t i = 0; i < made.size(); ++i) EXPECT_NEAR(made[i].second, 3 + 6.0 * static_cast<double>(i), 1.5 / 60) << i;
}

TEST_F(ObstacleTest, ConChanBossBanSendsTheBombObstacleAboutOneTimeInThree) {
  engine::Random::Seed(11);
  ASSERT_EQ(Place(R"([{"kind": "ConChanBossBan", "VatChan": "Plain", "VatChanBoomp": "Bomb", "vitri": [-3, 1],
                       "ThoiGianHien": 0.1, "speed": 0}])").problem, "");
  // The first copy comes at 0.1 s and the rest every 0.2 s, so the 300th is due at 59.9 s, just
  // inside the run.
  StepSeconds(60.1);
  ASSERT_EQ(made.size(), 300u);
  int bombs = 0;
  for (const auto& [name, at] : made) bombs += name == "Bomb";
  // One in three of 300 is 100. The bounds leave 30 either way for chance, and the fixed seed
  // makes the draws repeatable.
  EXPECT_GT(bombs, 70);
  EXPECT_LT(bombs, 130);
  EXPECT_EQ(Find("Bomb")->GetComponent<ConChanKelvoBosss>() != nullptr, true) << "every copy slides";
}

TEST_F(ObstacleTest, ASlidingObstacleMovesAlongItsRightAxisAndGoesPastTheBound) {
  ASSERT_EQ(Place(R"([{"kind": "HienThiConChanKelvoDiNgang", "VatChan": "Balloon", "vitri": [3, 0.5],
                       "ThoiGianHien": 1, "speed": 2}])").problem, "");
  // The balloon is made at 1 s and slides for about 0.1 s at speed 2, which takes it from x 3 to
  // about 3.2. The 0.3 s below would carry it to 3.8, past the bound.
  StepSeconds(1.1);
  engine::GameObject* balloon = Find("Balloon");
  ASSERT_NE(balloon, nullptr);
  // The balloon destroys itself later, so it is followed through a Ref that turns false instead of
  // the plain pointer.
  const engine::Ref<engine::GameObject> held(balloon);
  EXPECT_GT(balloon->Position().x, 3.1f);
  EXPECT_FLOAT_EQ(balloon->Position().y, 0.5f);
  StepSeconds(0.3);
  EXPECT_FALSE(held) << "gone once past x 3.5";
}

TEST_F(ObstacleTest, ConChanHienRaShowsEachCopyAtOneOfTheFirstThreePointsForOneRhythm) {
  ASSERT_EQ(Place(R"([{"kind": "ConChanHienRa", "boss": "Block", "vitri": [[-1, 0], [0, 1], [1, 0], [9, 9]],
                       "ThoiGianHien": 0.5}])").problem, "");
  for (int round = 0; round < 20; ++round) {
    // A copy shows for 0.5 s and the next follows after another 0.5 s. Starting at 0.55 s and
    // going on by whole seconds looks at each one shortly after it appears.
    StepSeconds(round == 0 ? 0.55 : 1);
    const engine::GameObject* shown = ConChanHienRa::instance->hove.Get();
    ASSERT_NE(shown, nullptr) << round;
    // The first three points have x up to 1 and the fourth has 9, so an x below 2 rules the fourth
    // out.
    EXPECT_LT(shown->Position().x, 2) << "the fourth point is never used";
    EXPECT_EQ(Live("Block"), 1);
  }
  StepSeconds(0.5);
  EXPECT_EQ(Live("Block"), 0) << "each copy goes after one rhythm";
}

TEST_F(ObstacleTest, TatHienVatChanShowsTheObstacleForBSecondsAfterEveryASeconds) {
  ASSERT_EQ(Place(R"([{"kind": "TatHienVatChan", "VatChan": "Shield", "position": [0, 1], "a": 2, "b": 1}])").problem, "");
  const engine::GameObject* shield = Find("Look");
  ASSERT_NE(shield, nullptr);
  const struct {
    double at;
    bool shown;
  } cases[] = {{0.1, false}, {1.9, false}, {2.1, true}, {2.9, true}, {3.1, false}, {4.9, false}, {5.1, true}, {5.9, true}, {6.1, false}};
  double now = 0;
  for (const auto& c : cases) {
    // StepSeconds takes a length of time, so only the part since the last check is played.
    StepSeconds(c.at - now);
    now = c.at;
    EXPECT_EQ(shield->ActiveSelf(), c.shown) << "at " << c.at << " s";
  }
}

TEST_F(ObstacleTest, InstantiateObjectMakesAsManyCopiesAsItsRepeatSays) {
  const struct {
    const char* fields;
    int copies;  // after 5.05 s
  } cases[] = {
      {R"("delayTime": 1)", 1},
      {R"("repeat": 1, "infinity": 0, "numRepeat": 2, "gapTime": 0.5)", 3},
      {R"("repeat": 1, "gapTime": 1)", 6},
      {R"("repeat": 1, "infinity": 0, "numRepeat": 2)", 0},  // no gap: refused
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    ASSERT_EQ(Place(std::string(R"([{"kind": "InstantiateObject", "gameObj": "Plain", "position": [1, 2], )") + c.fields + "}]").problem, "");
    StepSeconds(5.05);
    EXPECT_EQ(static_cast<int>(made.size()), c.copies) << c.fields;
    // The refused case makes no copy, so there is nothing to look at and the checks are skipped.
    if (const engine::GameObject* copy = Find("Plain")) {
      EXPECT_EQ(copy->Position(), glm::vec3(1, 2, 0));
      EXPECT_NE(copy->Parent(), nullptr) << "under the maker by default";
    }
  }
}

TEST_F(ObstacleTest, APathedProjectileEndsOnItsDestination) {
  ASSERT_EQ(Place(R"([{"kind": "PathedProjectileSpawner", "Projectile": "Plain", "position": [0, 2], "destination": [0, 0],
                       "speed": 4, "fireRate": 1}])").problem, "");
  StepSeconds(1.02);
  ASSERT_EQ(made.size(), 1u);
  engine::GameObject* shot = Find("Plain");
  ASSERT_NE(shot, nullptr);
  const engine::Ref<engine::GameObject> held(shot);
  // The shot leaves at 1 s and needs 0.5 s for its 2 units at speed 4. After about 0.4 s it has
  // 0.4 units left, and the 0.15 s that follow take it to its destination.
  StepSeconds(0.4);
  ASSERT_TRUE(held);
  EXPECT_NEAR(held->Position().y, 0.4f, 0.1f);
  StepSeconds(0.15);
  EXPECT_FALSE(held) << "removed on arrival";
}

TEST_F(ObstacleTest, APooledObjectIsReusedRatherThanRebuilt) {
  auto& pool = scene->CreateObject("Pool").AddComponent<Pooler>();
  pool.objectTemplate = "Plain";
  engine::GameObject* first = pool.GetPooledObject();
  ASSERT_NE(first, nullptr);
  pool.Push(*first);
  EXPECT_FALSE(first->ActiveSelf());
  // The pushed object comes back as the same object and is switched on again, without its template
  // running a second time.
  EXPECT_EQ(pool.GetPooledObject(), first);
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_NE(pool.GetPooledObject(), first) << "none idle: a new copy";
  // Three calls built only two objects, since the second call was served from the pool.
  EXPECT_EQ(made.size(), 2u);

  engine::GameObject& holder = scene->CreateObject("Pools");
  auto& pools = holder.AddComponent<MultiPooler>();
  pools.templates = {"Plain", "Bomb"};  // read as it wakes: set before the first frame
  // No frame is stepped here, so Awake is called by hand once the templates are set.
  pools.Awake();
  engine::GameObject* bomb = pools.GetPooledObject(1);
  ASSERT_NE(bomb, nullptr);
  EXPECT_EQ(bomb->Name(), "Bomb");
  pools.Push(*bomb, 1);
  EXPECT_EQ(pools.GetPooledObject(0)->Name(), "Plain") << "each template has its own pool";
  EXPECT_EQ(pools.GetPooledObject(1), bomb);
  // An index past the last template gives null, and Template answers an index out of range with an
  // empty name.
  EXPECT_EQ(pools.GetPooledObject(2), nullptr);
  EXPECT_EQ(pools.Template(1), "Bomb");
  EXPECT_EQ(pools.Template(-1), "");
}

// What a flying shot does on each obstacle a level can place.
class Thunders : public ChainOutlet {
 public:
  // Only a reference to the holder is kept, so the holder must outlive this outlet. LevelOwner
  // hands it out as the owner.
  explicit Thunders(engine::GameObject& holder) : holder_(holder) {}
  int thunders = 0;
  void CreateThunder() override { ++thunders; }
  void OnCompletePath(int) override {}
  void SetCompleteTime(double) override {}
  void IncreaseFallingHole(const Sphere&) override {}
  void GiveCompliment(const glm::vec3&, int) override {}
  void OnWaveStart(int, int, int) override {}
  void ResumePlaying() override {}
  std::vector<SphereController*> Chains() override { return {}; }
  engine::Owner LevelOwner() override { return engine::Owner(holder_); }

 private:
  engine::GameObject& holder_;
};

TEST_F(ObstacleTest, AShotMeetingEachObstacleDoesWhatItsTagSays) {
  const struct {
    const char* name;
    bool removed;  // the obstacle
    bool shotEnds;
    // BombBlock is the one case that also calls CreateThunder. IceBombFuse neither goes away nor
    // stops the shot.
    int thunders;
  } cases[] = {{"Balloon", true, true, 0},  {"Balloon5", true, true, 0},   {"Block", true, true, 0},
               {"Shield", true, true, 0},   {"BombBlock", true, true, 1}, {"IceBombFuse", false, false, 0}};
  for (const auto& c : cases) {
    Thunders outlet(scene->CreateObject("Level"));
    // The outlet is local to this turn of the loop, so the static pointer has to be cleared before
    // the turn ends or it would dangle.
    ChainOutlet::current = &outlet;
    engine::GameObject* obstacle = scene->Instantiate(c.name, {0, 1, 0});
    ASSERT_NE(obstacle, nullptr) << c.name;
    EXPECT_NE(obstacle->Tag(), "") << c.name;
    engine::GameObject& shot = Ball({0, -1, 0});
    Sphere& ball = *shot.GetComponent<Sphere>();
    ball.status = Sphere::Status::Flying;
    // No cannon fires this ball, so its status and the shared flying state are both set by hand
    // before the contact.
    GameState::BeginFlying();
    // The contact is reported directly, so the outcome does not depend on the ball really flying
    // there.
    ball.OnContactEnter(*obstacle);
    EXPECT_EQ(obstacle->IsDestroyed(), c.removed) << c.name;
    EXPECT_EQ(ball.status != Sphere::Status::Flying, c.shotEnds) << c.name;
    EXPECT_EQ(outlet.thunders, c.thunders) << c.name;
    ChainOutlet::current = nullptr;
    // The flying state is shared by the whole game, so it is reset before the next case.
    GameState::Init();
    Step();
  }
}

TEST_F(ObstacleTest, TheIceBombWaitsHiddenAndItsFuseCanBePutOut) {
  ASSERT_EQ(Place(R"([{"kind": "UltimateIceBoom", "position": [1, 1], "timeL": 1, "timeH": 5}])").problem, "");
  UltimateIceBoom* bomb = UltimateIceBoom::instance.Get();
  ASSERT_NE(bomb, nullptr);
  // Both parts are dereferenced below, so a missing one must end the test here.
  ASSERT_TRUE(bomb->boss && bomb->plane);
  EXPECT_TRUE(bomb->plane->CompareTag(Tags::ICE_BOMB_FUSE));
  Step();
  EXPECT_FALSE(bomb->boss->ActiveSelf());
  StepSeconds(1.1);
  EXPECT_TRUE(bomb->boss->ActiveSelf());
  EXPECT_TRUE(bomb->plane->ActiveSelf());
  // The bomb stands at y 1, so a greater y puts the fuse above it.
  EXPECT_GT(bomb->plane->Position().y, 1) << "the fuse burns on top";
}

TEST_F(ObstacleTest, VaChamBongFiresTheTurretForRollingBallsOnly) {
  scene->RegisterTemplate("Bullet", [](engine::GameObject& o) { o.SetName("Bullet"); });
  SceneObjectBuilder::Placed placed = Place(R"([{"kind": "QuaySung", "id": "gun", "position": [1, 2], "bullet": "Bullet",
      "touchX": 0, "touchY": -2, "speed": 50}, {"kind": "VaChamBong", "sung": "gun", "position": [0, 0], "radius": 0.5}])");
  ASSERT_EQ(placed.problem, "");
  // A ball fires the turret only while its status is Moving, and even then not if it is a Pusher,
  // Hidden or Black one. A Bomb ball does fire it.
  const struct {
    SphereKind kind;
    Sphere::Status status;
    bool fires;
  } cases[] = {{SphereKind::Sphere2, Sphere::Status::Moving, true},   {SphereKind::Sphere2, Sphere::Status::Flying, false},
               {SphereKind::Pusher, Sphere::Status::Moving, false},   {SphereKind::Hidden, Sphere::Status::Moving, false},
               {SphereKind::Black, Sphere::Status::Moving, false},    {SphereKind::Bomb, Sphere::Status::Moving, true}};
  for (const auto& c : cases) {
    engine::GameObject& ball = Ball({0, 0, 0}, c.kind);
    ball.GetComponent<Sphere>()->status = c.status;
    // Bullets from earlier cases may still be flying, so only the difference made by this step
    // counts.
    const int before = Live("Bullet");
    Step();
    EXPECT_EQ(Live("Bullet") - before, c.fires ? 1 : 0) << static_cast<int>(c.kind);
    // The ball is taken out and some frames are played, so the next case starts with nothing
    // resting in the trigger.
    scene->Destroy(ball);
    StepSeconds(0.2);
  }
}

TEST_F(ObstacleTest, ABallThatTouchesADeleteZoneRemovesIt) {
  SceneObjectBuilder::Placed placed = Place(R"([{"kind": "Delete", "look": "Block", "position": [0, 0], "radius": 0.4}])");
  ASSERT_EQ(placed.problem, "");
  const engine::Ref<engine::GameObject> zone(placed.objects[0]);
  Step();
  ASSERT_TRUE(zone);
  // The ball's centre lies 0.2 from the middle of the zone, well within its radius of 0.4.
  Ball({0, 0.2f, 0});
  Step(2);
  EXPECT_FALSE(zone);
  // The look is an object of its own, so removing the zone has to take it along.
  EXPECT_EQ(Live("Look"), 0) << "with its look";
}

TEST_F(ObstacleTest, MovingEmeWalksItsRoundAndFacesWhereItGoes) {
  SceneObjectBuilder::Placed placed = Place(R"([{"kind": "MovingEme", "look": "Balloon", "position": [0, 0], "pos1": [0, 0],
      "pos2": [1, 0], "pos3": [1, 1], "speed": 2}])");
  ASSERT_EQ(placed.problem, "");
  engine::GameObject& walker = *placed.objects[0];
  const engine::GameObject* look = Find("Look");
  ASSERT_NE(look, nullptr);
  // At speed 2 the first two sides take 0.5 s each and the diagonal back 0.71 s, so a round lasts
  // about 1.71 s. At 0.25 s the walker is halfway along the first side.
  StepSeconds(0.25);
  EXPECT_NEAR(walker.Position().x, 0.5f, 0.05f);
  EXPECT_GT(look->LocalScale().x, 0);
  StepSeconds(0.5);
  EXPECT_NEAR(walker.Position().y, 0.5f, 0.1f) << "up to the third point";
  StepSeconds(0.5);
  EXPECT_LT(look->LocalScale().x, 0) << "mirrored on the way back from the third point";
  // This is 2.45 s in all, about 0.74 s into the second round, which puts the walker halfway up
  // the side at x 1 again.
  StepSeconds(1.2);
  EXPECT_NEAR(walker.Position().x, 1, 0.01f) << "round again, on the way up";
  EXPECT_GT(look->LocalScale().x, 0);
}

TEST_F(ObstacleTest, ALevelKindNeedsTheLevelToBuildIt) {
  const std::string section = R"([{"kind": "RubyIncrease", "position": [0, 0]}])";
  // With no builder passed in, a level's own kind is refused, and the message gives its index in
  // the section.
  EXPECT_EQ(Place(section).problem, "scene[0]: a RubyIncrease is placed only in the play scene");
  const std::string text = R"({"paths": [[[0, 0], [1, 0]]], "attacks": [{"listBalls": "1"}], "scene": )" + section + "}";
  const LevelLoad load = LevelLoader::Parse(text, "x.json");
  // The attacks are dereferenced below, so a failed load has to stop the test here and show its
  // error.
  ASSERT_TRUE(load) << load.error;
  std::vector<std::string> built;
  // With a builder given, the same section is accepted, and the builder is called with the object
  // and its description. Here it only notes the kind.
  const SceneObjectBuilder::Placed placed = SceneObjectBuilder::Place(
      *scene, load.attacks->sceneObjects, {}, [&](engine::GameObject&, const SceneObject& o) { built.push_back(o.kind); });
  EXPECT_EQ(placed.problem, "");
  EXPECT_EQ(built, std::vector<std::string>{"RubyIncrease"});
}

}  // namespace
}  // namespace bosstest
