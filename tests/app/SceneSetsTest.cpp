// The level generator's scene sets (tools/levelgen/scenes/NAME.json): each one, put into a
// boss level's place as the generator puts it, loads, places every object in the play scene
// and plays on; together they place every kind of scene object the game has.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "chain/SceneObjects.h"
#include "kit/store/NimbrelUtils.h"
#include "tests/app/HeadlessSession.h"

namespace apptest {
namespace {

using nlohmann::json;

const std::filesystem::path SCENES = CHAINBURST_SOURCE_DIR "/tools/levelgen/scenes";
// A boss level whose path keeps below the top of the field, as a generated one does.
const std::filesystem::path HOST = CHAINBURST_SOURCE_DIR "/assets/levels/Level_19.json";
constexpr char PATH_POINT[] = "path:";
constexpr float PLAY_SECONDS = 8;
// A generated level that makes room for a scene keeps its path under y 0.9 and half a unit
// clear of every object, and a bottom cannon's path over y -0.965: a set's objects stand
// from the boss's height up, or beside the cannon, or off the screen's sides.
constexpr float BAND_BOTTOM = 1.65f;
constexpr float BESIDE_CANNON = -1.72f;
constexpr float RESERVED_TOP = 0.9f;
constexpr float BALL_RADIUS = 0.26f;
// The point fields a generator holds clear of the path; a flight's end is no place to stand.
const std::set<std::string> STANDING_POINTS = {"position", "A", "B", "C", "pos1", "pos2", "pos3", "startPos",
                                               "startPoint", "currentPos", "pointA", "pointB", "center", "vitri",
                                               "paths"};

json Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

std::vector<std::filesystem::path> SetFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(SCENES))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

bool OnScreen(const glm::vec2& p) { return std::fabs(p.x) <= 1.8f && p.y >= -2.74f && p.y <= 2.66f; }

// The point `share` of the way along the part of `nodes` that shows, as the generator
// resolves "path:F" (straight between the nodes, close enough for a trigger's reach).
json AlongShownPath(const json& nodes, double share) {
  std::vector<glm::vec2> shown;
  for (const json& node : nodes)
    if (const glm::vec2 p{node[0].get<float>(), node[1].get<float>()}; OnScreen(p)) shown.push_back(p);
  float length = 0;
  for (std::size_t i = 1; i < shown.size(); ++i) length += glm::distance(shown[i - 1], shown[i]);
  float left = static_cast<float>(share) * length;
  for (std::size_t i = 1; i < shown.size(); ++i) {
    const float step = glm::distance(shown[i - 1], shown[i]);
    if (left <= step) {
      const glm::vec2 p = shown[i - 1] + (shown[i] - shown[i - 1]) * (step > 0 ? left / step : 0.0f);
      return json::array({p.x, p.y});
    }
    left -= step;
  }
  return json::array({shown.back().x, shown.back().y});
}

// The host level with `set` as its scene; a set with time pickups gets a countdown. An
// empty result, with `problem` saying why, when the set is not a list of scene objects.
std::string HostLevel(json set, std::string& problem) {
  json level = Read(HOST);
  if (!set.is_array()) {
    problem = "is not a list of scene objects";
    return {};
  }
  bool timed = false;
  for (json& object : set) {
    if (!object.is_object() || !object.contains("kind")) {
      problem = "holds something that is not a scene object: " + object.dump();
      return {};
    }
    timed |= object["kind"] == "TimePickup";
    for (auto& [field, value] : object.items()) {
      if (!value.is_string() || value.get<std::string>().rfind(PATH_POINT, 0) != 0) continue;
      const std::string text = value.get<std::string>().substr(sizeof PATH_POINT - 1);
      std::size_t used = 0;
      double share = -1;
      try {
        share = std::stod(text, &used);
      } catch (const std::exception&) {
      }
      if (used != text.size() || share < 0 || share > 1) {
        problem = field + ": '" + value.get<std::string>() + "' is no share of the path from 0 to 1";
        return {};
      }
      value = AlongShownPath(level["paths"][0], share);
    }
  }
  if (timed) level["timer"] = {{"seconds", 100}};
  level["scene"] = std::move(set);
  return level.dump();
}

class SceneSetsTest : public HeadlessSession {
 protected:
  void SetUp() override {
    HeadlessSession::SetUp();
    if (HasFatalFailure()) return;
    Nimbrel::Utils::SetGuideDone("TapToShoot");
  }

  // Plays the host level with `set` for a few seconds; the level's refusal, if any.
  std::string PlaySet(const json& set) {
    std::string problem;
    const std::string level = HostLevel(set, problem);
    if (!problem.empty()) return problem;
    Play(level);
    Step();
    if (!main->loadError.empty()) return main->loadError;
    Run(PLAY_SECONDS);
    return main->loadError;
  }
};

TEST_F(SceneSetsTest, EverySetPlacesEveryObjectInAHostLevel) {
  const auto files = SetFiles();
  ASSERT_FALSE(files.empty()) << "no scene sets in " << SCENES;
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    const json set = Read(file);
    scene = std::make_unique<engine::Scene>("Play");
    ASSERT_EQ(PlaySet(set), "");
    EXPECT_FALSE(main->sphereControllers.empty());
    // Every named object stands in the scene (shown or, like a boss that is away, hidden),
    // so what names it found it.
    std::set<std::string> names;
    for (const engine::GameObject* object : scene->Objects()) names.insert(object->Name());
    for (const json& object : set) {
      if (object.contains("id")) {
        EXPECT_TRUE(names.count(object["id"].get<std::string>())) << object["id"];
      }
    }
  }
}

// Only what the chain must touch (a turret's trigger, an object on a "path:F" point) stands
// where the path may run, and the chain does not reach a boss that its touch hurts.
TEST_F(SceneSetsTest, EveryObjectStandsClearOfAPathUnderTheReservedTop) {
  for (const auto& file : SetFiles()) {
    for (const json& object : Read(file)) {
      // A boss that every touching ball hurts keeps its reach off the chain's top row.
      if (object.value("kind", "") == "BossManager") {
        EXPECT_GE(object["position"][1].get<float>() - object.value("radius", 0.8f), RESERVED_TOP + BALL_RADIUS)
            << file.filename().string() << ": the slime's reach meets the chain";
      }
      if (object.value("kind", "") == "VaChamBong") continue;
      for (const auto& [field, value] : object.items()) {
        if (!STANDING_POINTS.count(field) || value.is_string()) continue;
        const json points = value.is_array() && !value.empty() && value[0].is_array() ? value : json::array({value});
        for (const json& p : points) {
          const float x = p[0].get<float>(), y = p[1].get<float>();
          EXPECT_TRUE(y >= BAND_BOTTOM || y <= BESIDE_CANNON || std::fabs(x) > 1.8f)
              << file.filename().string() << ": " << object["kind"] << "." << field << " " << p.dump();
        }
      }
    }
  }
}

// Every kind of scene object is placed by a shipped level, so none is built for no level to use.
TEST_F(SceneSetsTest, EveryKindIsPlacedByAShippedLevel) {
  std::set<std::string> placed;
  for (const auto& entry : std::filesystem::directory_iterator(CHAINBURST_SOURCE_DIR "/assets/levels"))
    for (const json& object : Read(entry.path()).value("scene", json::array())) placed.insert(object.value("kind", ""));
  for (const SceneKind& kind : SceneKinds::All())
    EXPECT_TRUE(placed.count(kind.name)) << kind.name << " is in no shipped level";
}

// The README gives a line to each set, and to no set that is not there.
TEST_F(SceneSetsTest, TheReadmeDescribesEachSet) {
  std::ifstream in(SCENES / "README.md");
  ASSERT_TRUE(in) << "tools/levelgen/scenes/README.md is missing";
  std::set<std::string> described;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("| `", 0) == 0) described.insert(line.substr(3, line.find('`', 3) - 3));
  std::set<std::string> sets;
  for (const auto& file : SetFiles()) sets.insert(file.stem().string());
  EXPECT_EQ(described, sets);
}

// Each set's names are what holds it together: with any one id taken away, what names it is
// refused by name rather than left to stand idle.
TEST_F(SceneSetsTest, EachSetWithAnIdTakenAwayIsRefused) {
  int taken = 0;
  for (const auto& file : SetFiles()) {
    const json set = Read(file);
    for (std::size_t i = 0; i < set.size(); ++i) {
      if (!set[i].contains("id")) continue;
      const std::string id = set[i]["id"].get<std::string>();
      bool named = false;
      for (const json& object : set)
        for (const auto& [field, value] : object.items()) named |= field != "id" && value == id;
      if (!named) continue;
      json broken = set;
      broken[i].erase("id");
      SCOPED_TRACE(file.filename().string() + " without " + id);
      scene = std::make_unique<engine::Scene>("Play");
      EXPECT_NE(PlaySet(broken).find("'" + id + "' is the id of no scene object"), std::string::npos);
      ++taken;
    }
  }
  EXPECT_GT(taken, 0) << "no set names an object by its id";
}

// A broken set is refused with the reason, so CI stops it before the generator uses it.
TEST_F(SceneSetsTest, ABrokenSetIsRefusedWithItsReason) {
  struct Case {
    const char* set;
    const char* says;
  };
  const Case cases[] = {
      {R"([{"kind": "HienBoss", "boss": "slime", "timeL": 2}])", "'slime' is the id of no scene object"},
      {R"([{"kind": "BossManager", "id": "slime", "position": [0, 1.65], "lives": 4},
           {"kind": "Ban", "boss": "slime", "ballBoss": "Ball9"}])",
       "'Ball9' is not a template of the play scene"},
      {R"([{"kind": "VaChamBong", "sung": "gun", "position": "path:1.5"}])", "is no share of the path"},
      {R"([{"kind": "Obstacle", "template": "Balloon", "position": [0, 1.5], "colour": 2}])",
       "is not a field of a Obstacle"},
      {R"({"kind": "Obstacle"})", "is not a list of scene objects"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    scene = std::make_unique<engine::Scene>("Play");
    EXPECT_NE(PlaySet(json::parse(c.set)).find(c.says), std::string::npos);
  }
}

}  // namespace
}  // namespace apptest
