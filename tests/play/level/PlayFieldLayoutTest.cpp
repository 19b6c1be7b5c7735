// The play field against the HUD, on the real play scene at four screen shapes: every
// level file's paths (with the balls' radius), its hole, its cannon with its reach and the
// shooter's two ball places lie inside the field (SafeField) wherever they show, and clear
// of every rectangle the HUD draws; the HUD's pieces stay inside their bands and on screen.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "chain/LevelLoader.h"
#include "chain/Paths.h"
#include "chain/Sphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "looks/art/CannonArt.h"
#include "looks/art/HoleArt.h"
#include "play/level/SafeField.h"
#include "shooter/AimGuide.h"
#include "shooter/ShooterBuilder.h"
#include "tests/play/PlayFixture.h"
#include "tests/support/LevelNumbers.h"

namespace playtest {
namespace {

constexpr char LEVELS_DIR[] = CHAINBURST_SOURCE_DIR "/assets/levels";
const glm::ivec2 SIZES[] = {{720, 1280}, {1080, 2400}, {1536, 2048}, {540, 960}};
constexpr float EPSILON = 1e-3f;
constexpr float SAMPLE_STEP = 0.05f;  // world units between checked points along a path
// The cannon turns its loaded ball all the way round its pivot.
constexpr float CANNON_REACH = engine::CannonArt::MOUTH_Y + Sphere::RADIUS;
// The hole's rim with its teeth; its soft glow may run under the HUD.
constexpr float HOLE_RADIUS =
    1.25f * engine::HoleArt::RIM_RADIUS / engine::HoleArt::PIXELS * engine::HoleArt::WORLD_SIZE;

struct Box {
  glm::vec2 low, high;
  static Box Around(glm::vec2 c, glm::vec2 half) { return {c - half, c + half}; }
  static Box Of(const engine::Rect& r) { return {r.Min(), r.Max()}; }
  bool Empty() const { return low.x >= high.x || low.y >= high.y; }
  Box Clip(const Box& o) const { return {glm::max(low, o.low), glm::min(high, o.high)}; }
  bool Within(const Box& o) const {
    return low.x >= o.low.x - EPSILON && low.y >= o.low.y - EPSILON && high.x <= o.high.x + EPSILON &&
           high.y <= o.high.y + EPSILON;
  }
  bool Overlaps(const Box& o) const { return !Clip(o).Empty(); }
};

std::string At(glm::vec2 p) {
  char text[48];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", p.x, p.y);
  return text;
}

std::string SizeName(glm::ivec2 size) { return std::to_string(size.x) + "x" + std::to_string(size.y); }

struct Piece {
  std::string name;
  Box box;
};

// The play scene of one level file at one screen size, after its first frames.
class FieldCheck {
 public:
  FieldCheck(const std::filesystem::path& dir, int level, glm::ivec2 size) {
    engine::Screen::SetSize(size);
    engine::Time::Reset();
    MainController::overnomore = 0;
    PlaySetup setup;
    setup.level = level;
    setup.levelsDir = dir;
    setup.colliders = false;
    BuildPlayScene(scene, setup);
    scene.Step();
    scene.Step();
    const LevelLoad load = LevelLoader::Load(dir, level);
    if (load) attacks = *load.attacks;
    loaded = static_cast<bool>(load);
    field = Box::Of(SafeField::World(scene));
    if (const engine::Camera* camera = engine::Camera::Main(scene)) visible = Box::Of(camera->VisibleWorld(size));
    for (const char* band : {SafeField::HEADER, SafeField::FOOTER}) {
      bands.push_back({band, Box::Of(SafeField::Band(scene, band))});
      for (engine::GameObject* object : scene.Objects())
        if (object->ActiveInHierarchy() && !object->IsDestroyed() && object->IsDescendantOf(*scene.Find(band)) &&
            (object->GetComponent<engine::UiImage>() || object->GetComponent<engine::UiText>()))
          hud.push_back({object->Name(), WorldBox(*object)});
    }
  }

  static Box WorldBox(engine::GameObject& object) {
    glm::vec2 low{1e9f}, high{-1e9f};
    for (const glm::vec3& c : engine::RectTransform::Of(object).WorldCorners()) {
      low = glm::min(low, glm::vec2(c));
      high = glm::max(high, glm::vec2(c));
    }
    return {low, high};
  }

  // What of `box` shows must lie in the field and off the HUD.
  void Shown(const std::string& what, glm::vec2 centre, glm::vec2 half) {
    const Box box = Box::Around(centre, half);
    const Box seen = box.Clip(visible);
    if (seen.Empty()) return;
    if (!seen.Within(field)) faults.push_back(what + " at " + At(centre) + " leaves the field");
    for (const Piece& piece : hud)
      if (seen.Overlaps(piece.box)) faults.push_back(what + " at " + At(centre) + " is under " + piece.name);
  }
  // All of `box` must lie in the field.
  void Inside(const std::string& what, glm::vec2 centre, glm::vec2 half) {
    if (!Box::Around(centre, half).Within(field)) faults.push_back(what + " at " + At(centre) + " leaves the field");
    Shown(what, centre, half);
  }

  std::vector<std::string> Faults() {
    if (!loaded) return {"does not load"};
    const glm::vec2 ball{Sphere::RADIUS, Sphere::RADIUS};
    for (std::size_t k = 0; k < attacks.pathNodes.size(); ++k) {
      const std::vector<glm::vec3> points = Paths::Smooth(attacks.pathNodes[k]);
      const std::string path = "path " + std::to_string(k);
      for (std::size_t i = 1; i < points.size(); ++i) {
        const glm::vec2 a(points[i - 1]), b(points[i]);
        const int steps = std::max(1, static_cast<int>(glm::length(b - a) / SAMPLE_STEP));
        for (int s = 0; s <= steps; ++s) Shown(path, a + (b - a) * (static_cast<float>(s) / steps), ball);
        if (faults.size() > 2) return faults;  // the first stretch that breaks says enough
      }
      Inside("the hole of " + path, glm::vec2(attacks.pathNodes[k].back()), glm::vec2(HOLE_RADIUS));
    }
    const glm::vec2 cannon(attacks.cannonPosition);
    if (attacks.shooterType == ShooterType::Rotate) {
      Inside("the cannon's reach", cannon, glm::vec2(CANNON_REACH));
    } else {
      // A sliding cannon goes wherever the player taps across the field, pointing up.
      const float below = -engine::CannonArt::NEXT_Y + Sphere::RADIUS, above = CANNON_REACH;
      for (const float x : {field.low.x + ShooterBuild::REGION_RADIUS, field.high.x - ShooterBuild::REGION_RADIUS}) {
        const glm::vec2 place{x, cannon.y + (above - below) / 2};
        Inside("the sliding cannon", place, {ShooterBuild::REGION_RADIUS, (above + below) / 2});
      }
    }
    for (const char* slot : {"CurrentPlace", "NextPlace"})
      if (engine::GameObject* place = scene.Find(slot)) Inside(slot, glm::vec2(place->Position()), ball);
    return faults;
  }

  engine::Scene scene{"PlayFieldLayout"};
  Attacks attacks;
  bool loaded = false;
  Box field{}, visible{};
  std::vector<Piece> bands, hud;
  std::vector<std::string> faults;
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += "\n  " + line;
  return out;
}

class PlayFieldLayoutTest : public PlayTest {
 protected:
  void TearDown() override {
    engine::Screen::SetSize({720, 1280});
    PlayTest::TearDown();
  }
};

TEST_F(PlayFieldLayoutTest, EveryLevelFileFitsTheFieldAtEveryScreenShape) {
  const std::vector<int> levels = testlevels::LevelNumbers(LEVELS_DIR);
  ASSERT_GE(levels.size(), 30u);
  for (const int n : levels)
    for (const glm::ivec2 size : SIZES) {
      FieldCheck check(LEVELS_DIR, n, size);
      const std::vector<std::string> faults = check.Faults();
      EXPECT_TRUE(faults.empty()) << "level " << n << " at " << SizeName(size) << ":" << Joined(faults);
    }
}

TEST_F(PlayFieldLayoutTest, TheHudStaysInItsBandsOnTheScreenAndTheFieldBetweenThem) {
  for (const glm::ivec2 size : SIZES) {
    FieldCheck check(LEVELS_DIR, 26, size);  // a timed level: the countdown's badge too
    const std::string where = SizeName(size);
    ASSERT_EQ(check.bands.size(), 2u);
    const Box header = check.bands[0].box, footer = check.bands[1].box;
    ASSERT_FALSE(header.Empty() || footer.Empty()) << where;
    EXPECT_TRUE(header.Within(check.visible) && footer.Within(check.visible)) << where;
    bool badge = false;
    for (const Piece& piece : check.hud) {
      badge |= piece.name == "TimerBadge";
      EXPECT_TRUE(piece.box.Within(header) || piece.box.Within(footer)) << where << ": " << piece.name;
    }
    EXPECT_TRUE(badge) << where;
    EXPECT_NEAR(check.field.high.y, header.low.y, EPSILON) << where;
    EXPECT_NEAR(check.field.low.y, footer.high.y, EPSILON) << where;
    EXPECT_NEAR(check.field.low.x, check.visible.low.x, EPSILON) << where;
    EXPECT_NEAR(check.field.high.x, check.visible.high.x, EPSILON) << where;
    // Every shape from 4:3 to 20:9 keeps at least the design screen's field.
    EXPECT_LE(check.field.low.y, -2.7f) << where;
    EXPECT_GE(check.field.high.y, 2.66f - EPSILON) << where;
    EXPECT_LE(check.field.low.x, -1.8f + EPSILON) << where;
  }
}

// Small level files, each with one fault the check must name.
TEST_F(PlayFieldLayoutTest, TheCheckNamesAPathUnderTheHudAHoleOffTheFieldAndACannonCutOff) {
  struct Case {
    const char* what;
    const char* paths;
    const char* cannon;
    const char* expected;
  };
  const Case cases[] = {
      {"a row under the score", "[[-8, 2.9], [1.2, 2.9], [1.2, 0.5], [0, 0.5]]", "[0, -1.5]", "path 0"},
      {"a row under the boosters", "[[-8, 0.5], [1.2, 0.5], [1.2, -2.8], [0, -2.8], [0, -0.6]]", "[1, 1.5]",
       "under Booster"},
      {"a column down through the header", "[[-1.2, 9], [-1.2, 0.5], [0.5, 0.5]]", "[0, -1.5]", "leaves the field"},
      {"a hole beside the pause button", "[[-8, 1], [1.2, 1], [1.2, 2.3]]", "[0, -1.5]", "the hole of path 0"},
      {"a cannon cut off at the right", "[[-8, 1], [0, 1]]", "[1.3, -1]", "the cannon's reach"},
      {"a cannon between the boosters", "[[-8, 1], [0, 1]]", "[0, -2.35]", "the cannon's reach"},
  };
  int n = 1;
  for (const Case& c : cases) {
    std::ofstream(dir / ("Level_" + std::to_string(n) + ".json"))
        << R"({"paths": [)" << c.paths << R"(], "cannonPosition": )" << c.cannon
        << R"(, "attacks": [{"listBalls": "1 2 3 1 2 3"}]})";
    FieldCheck check(dir.Path(), n, {720, 1280});
    const std::vector<std::string> faults = check.Faults();
    const bool named = std::any_of(faults.begin(), faults.end(),
                                   [&](const std::string& f) { return f.find(c.expected) != std::string::npos; });
    EXPECT_TRUE(named) << c.what << ":" << Joined(faults);
    ++n;
  }
  // And a level that keeps to the field passes.
  std::ofstream(dir / "Level_99.json") << R"({"paths": [[[-8, 1.5], [1.2, 1.5], [1.2, 0.4], [-0.5, 0.4]]],
      "cannonPosition": [0, -1.4], "attacks": [{"listBalls": "1 2 3 1 2 3"}]})";
  FieldCheck fine(dir.Path(), 99, {720, 1280});
  EXPECT_TRUE(fine.Faults().empty()) << Joined(fine.Faults());
}

TEST_F(PlayFieldLayoutTest, PopUpsAndPraiseAreKeptInsideTheField) {
  FieldCheck check(LEVELS_DIR, 1, {1080, 2400});
  const engine::Rect field = SafeField::World(check.scene);
  struct Case {
    glm::vec2 at, half, expected;
  };
  const Case cases[] = {
      {{0, 0}, {0.5f, 0.2f}, {0, 0}},                                     // room: stays
      {{1.7f, 0}, {0.5f, 0.2f}, {field.x + field.width - 0.5f, 0}},       // in from the right edge
      {{-3, 0}, {0.5f, 0.2f}, {field.x + 0.5f, 0}},                       // in from off the left
      {{0, 5}, {0.5f, 0.2f}, {0, field.y + field.height - 0.2f}},         // down from above the header
      {{0, -5}, {0.5f, 0.2f}, {0, field.y + 0.2f}},                       // up from under the footer
      {{1, 1}, {9, 0.2f}, {field.x + field.width / 2, 1}},                // wider than the field: centred
  };
  for (const Case& c : cases) {
    const glm::vec2 kept = SafeField::KeepInside(field, c.at, c.half);
    EXPECT_NEAR(kept.x, c.expected.x, EPSILON) << At(c.at);
    EXPECT_NEAR(kept.y, c.expected.y, EPSILON) << At(c.at);
  }
}

TEST_F(PlayFieldLayoutTest, TheAimGuideStopsUnderTheHeader) {
  engine::Screen::SetSize({1080, 2400});  // the tallest shape: backdrop shows above the header
  // A chain low on the field, out of the way of the cannon's first aim, straight up.
  Play(R"({"paths": [[[-17, -25], [17, -25]]], "attacks": [{"listBalls": "1 2 3 4 5 1 2"}], "score": 1000})");
  AimGuide* guide = nullptr;
  for (engine::GameObject* o : scene->Objects())
    if (!guide) guide = o->GetComponent<AimGuide>();
  ASSERT_NE(guide, nullptr);
  ASSERT_TRUE(StepUntil([&] { return guide->visible && guide->Path().to != guide->Path().from; }, 10));
  const engine::Rect field = SafeField::World(*scene);
  EXPECT_FALSE(guide->Path().touches);
  EXPECT_NEAR(guide->Path().to.y, field.y + field.height, 0.05f) << "the guide ends at the header's edge";
}

}  // namespace
}  // namespace playtest
