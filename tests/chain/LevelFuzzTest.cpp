// Mutations of the shipped levels and of wave tokens, fed to the level loader; a share of
// the levels that load is played for a while on the chains. Seeded, so every run sees the
// same inputs. CHAINBURST_FUZZ_RUNS and CHAINBURST_FUZZ_SEED make a longer or another run.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ChainFixture.h"
#include "LevelFuzzCheck.h"
#include "engine/core/Random.h"

namespace chaintest {
namespace {

using nlohmann::json;

constexpr int DEFAULT_RUNS = 4000;
constexpr int PLAY_EVERY = 3;     // one loaded level in this many is played
constexpr int PLAY_FRAMES = 600;  // ten seconds: the first waves come out

int EnvNumber(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::max(1, std::atoi(text)) : fallback;
}

std::vector<std::string> ShippedLevels() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(CHAINBURST_SOURCE_DIR "/assets/levels"))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());  // the same order on every machine
  std::vector<std::string> texts;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    texts.push_back(text.str());
  }
  return texts;
}

// A scene section with an object of every kind, its fields set and left to their defaults.
json EverySceneKind() {
  return json::parse(R"([
      {"kind": "BossManager", "id": "frog", "position": [0, 2.5], "lives": 3, "explosion": "BossHit"},
      {"kind": "BossManagerDacBiet", "id": "owl", "position": [1, 2], "lives": 4, "radius": 1.2},
      {"kind": "BossManager2", "id": "crab", "position": [0, 2], "lives": 5},
      {"kind": "BossManager3", "position": [0, 2], "lives": 6},
      {"kind": "BossManager4", "id": "bat", "position": [0, 2], "lives": 7},
      {"kind": "HealthBoss", "id": "bar", "position": [0, 3]}, {"kind": "HealthBoss2", "position": [0, 3]},
      {"kind": "HearthBoss3", "position": [0, 3]}, {"kind": "HearthBoss4", "position": [0, 3]},
      {"kind": "HearthBossDacBiet", "position": [0, 3]},
      {"kind": "HienBoss", "boss": "frog"},
      {"kind": "HienBoss2", "boss": "owl", "timeL": 2, "timeHide": 5.5},
      {"kind": "HienBoss2Tay", "boss": "bat", "timeL": 1, "speed": 3},
      {"kind": "BanOTren2", "boss": "frog", "ballBossTrai": "BallSkullTrai", "ballBossPhai": "BallSkullPhai",
       "ballLaser": "BallLaser", "BanBallLaser": "BanBallLaser", "distance": 1.5, "maxcount": 3},
      {"kind": "BanOTren3", "boss": "owl", "ballLaser": "BallLaser1"},
      {"kind": "Ban", "boss": "crab", "ballBoss": "Ball", "display": "bar"},
      {"kind": "Ban1", "ballBoss": "Ball1", "distance": 3},
      {"kind": "BanSkull", "boss": "bat", "ballBossTrai": "BallSkullTrai", "ballBossPhai": "BallSkullPhai"},
      {"kind": "BanOGIua", "position": [0, 0.5], "ballBoss": "MoveNgang-thunder1", "distance": 4},
      {"kind": "BanOGIua1", "ballBoss": "BallBossKunai1-bua"},
      {"kind": "ConBossBanOGiua", "position": [1, 0], "ballBoss": "MoveDown"},
      {"kind": "SpriteBan", "position": [-1, 1], "ballBoss": "BallSprite"}])");
}

// Pieces that have broken level readers: numbers past every range, bytes that are not
// UTF-8, NULs, deep brackets, ice marks without their digit.
const std::vector<std::string>& Snippets() {
  static const std::vector<std::string> snippets = {
      "1e309", "-1e400", "1e308", "-1e308", "1e-30", "0.01", "0", "-1", "-0", "0.5", "4.0", "1e2",
      "18446744073709551615", "9223372036854775808", "-9223372036854775809", "100000000000000000000",
      "2147483648", "1000000", "500", "501", "5000", "\\u0000", std::string(1, '\0'), "\xff", "\xc3\xa9",
      "\xc3", "\xed\xa0\x80", "i\xc3\xa9", "\"i\"", "\"1i\"", "\"ni9\"", "\"hi2 s\"", "null", "true", "[]",
      "{}", "\"\"", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[", "]]]]", "{\"a\":", ",", ":", "\"", "\\"};
  return snippets;
}

// Values a field of a level might be set to.
json InterestingValue(engine::Rng& rng) {
  switch (rng.Range(0, 14)) {
    case 0: return rng.Range(-3, 8);
    case 1: return static_cast<double>(rng.Range(-1000, 1000)) / 7.0;
    case 2: return 1e308;
    case 3: return -1e300;
    case 4: return 1e-30;
    case 5: return std::uint64_t{18446744073709551615u};
    case 6: return std::int64_t{-9223372036854775807 - 1};
    case 7: return rng.Range(0, 2) ? 500 : 100000;
    case 8: {
      std::string tokens;
      const char* pieces[] = {"1", "2", "6", "7", "h", "b", "g", "a", "s", "n", "i", "i2", "i9", "ni2", "\xc3\xa9", "", " "};
      for (int k = rng.Range(0, 40); k > 0; --k) tokens += std::string(pieces[rng.Range(0, 17)]) + (rng.Range(0, 4) ? " " : "");
      return tokens;
    }
    case 9: {
      json nested = json::array();
      for (int depth = rng.Range(1, 40); depth > 0; --depth) nested = json::array({nested});
      return nested;
    }
    case 10: return json::array({rng.Range(-5, 5), rng.Range(-5, 5)});
    case 11: {
      static const char* names[] = {"BossManager", "BossManager2", "HienBoss", "HealthBoss", "frog", "bar", "nobody",
                                    "BossHit", "", "a b", "Boss\xc3\xa9"};
      return names[rng.Range(0, static_cast<int>(std::size(names)))];
    }
    case 12: {
      json scene = EverySceneKind();
      return scene[static_cast<std::size_t>(rng.Range(0, static_cast<int>(scene.size())))];
    }
    default: return rng.Range(0, 2) ? json(nullptr) : json(true);
  }
}

// A random place in the value: an element or a field, walked down a few levels.
json* SomePlace(json& root, engine::Rng& rng) {
  json* at = &root;
  for (int depth = rng.Range(0, 5); depth > 0; --depth) {
    if (at->is_array() && !at->empty()) {
      at = &(*at)[static_cast<std::size_t>(rng.Range(0, static_cast<int>(at->size())))];
    } else if (at->is_object() && !at->empty()) {
      auto it = at->begin();
      std::advance(it, rng.Range(0, static_cast<int>(at->size())));
      at = &it.value();
    } else {
      break;
    }
  }
  return at;
}

// Field names the loader reads, so that mutations reach its checks and not only "unknown".
const char* SomeField(engine::Rng& rng) {
  static const char* fields[] = {"speed", "numPaths", "colorball", "maxSameBalls", "sameBallCoef", "score",
                                 "itemConfig", "shooterType", "cannonPosition", "backdrop", "hard", "targetsPercent",
                                 "timer", "paths", "attacks", "listBalls", "ballFrom", "ballTo", "delay",
                                 "numHidden", "numBlack", "numGhost", "numStone", "seconds", "pickupEvery",
                                 "pickups", "winOnTimeout", "maxItems", "randomCoef", "minExplodeBalls", "gapTime",
                                 "scene", "kind", "id", "position", "lives", "explosion", "radius", "boss",
                                 "timeL", "timeHide", "speed", "ballBoss", "ballBossTrai", "ballBossPhai",
                                 "ballLaser", "BanBallLaser", "distance", "maxcount", "display"};
  return fields[rng.Range(0, static_cast<int>(std::size(fields)))];
}

// A number moved a little, as an author's slip would move it.
json Nudged(const json& number, engine::Rng& rng) {
  constexpr std::int64_t FAR = std::int64_t{1} << 60;  // beyond it a step could overflow
  if (number.is_number_unsigned() && number.get<std::uint64_t>() >= static_cast<std::uint64_t>(FAR)) return number;
  if (number.is_number_integer()) {
    const auto v = number.get<std::int64_t>();
    return v > -FAR && v < FAR ? json(v + rng.Range(-2, 3)) : number;
  }
  return number.get<double>() * static_cast<double>(rng.Range(0.25f, 3.0f));
}

// Changes the level's value in place: a number nudged, a field set, replaced or dropped.
std::string MutateValue(const std::string& text, engine::Rng& rng) {
  json root = json::parse(text);
  for (int edits = rng.Range(1, 3); edits > 0; --edits) {
    json* at = SomePlace(root, rng);
    if (at->is_number() && rng.Range(0, 2)) {
      *at = Nudged(*at, rng);
    } else if (at->is_object() && rng.Range(0, 2)) {
      if (rng.Range(0, 3) == 0)
        at->erase(SomeField(rng));
      else
        (*at)[SomeField(rng)] = InterestingValue(rng);
    } else if (at->is_array() && !at->empty() && rng.Range(0, 3) == 0) {
      at->erase(static_cast<std::size_t>(rng.Range(0, static_cast<int>(at->size()))));
    } else {
      *at = InterestingValue(rng);
    }
  }
  return root.dump();
}

// Changes the bytes: flips, cuts, copies and pasted snippets.
std::string MutateBytes(std::string text, engine::Rng& rng) {
  for (int edits = rng.Range(1, 6); edits > 0; --edits) {
    const int size = static_cast<int>(text.size());
    const auto at = static_cast<std::size_t>(rng.Range(0, size + 1));
    switch (rng.Range(0, 5)) {
      case 0:
        if (at < text.size()) text[at] = static_cast<char>(text[at] ^ (1 << rng.Range(0, 8)));
        break;
      case 1:
        if (at < text.size()) text.erase(at, static_cast<std::size_t>(rng.Range(1, 40)));
        break;
      case 2:
        if (at < text.size()) text.insert(at, text.substr(at, static_cast<std::size_t>(rng.Range(1, 200))));
        break;
      case 3:
        text.insert(at, 1, static_cast<char>(rng.Range(0, 256)));
        break;
      default:
        text.insert(at, Snippets()[static_cast<std::size_t>(rng.Range(0, static_cast<int>(Snippets().size())))]);
        break;
    }
  }
  return text;
}

// A wave's text from token pieces and stray bytes.
std::string SomeTokens(engine::Rng& rng) {
  static const std::string alphabet = std::string("123456789hbgasnix0 \t\n\r\v\f") + "\xc3\xa9\xff\x80" + std::string(1, '\0');
  std::string text;
  for (int k = rng.Range(0, 200); k > 0; --k) text += alphabet[static_cast<std::size_t>(rng.Range(0, static_cast<int>(alphabet.size())))];
  return text;
}

class LevelFuzzTest : public ChainTest {
 protected:
  // Plays the level on the chains for a number of frames, from a fresh scene.
  // Returns how many entries the chains hold at the end.
  std::size_t PlayFor(const Attacks& level, int frames) {
    scene = std::make_unique<engine::Scene>("Fuzz");
    chains.clear();
    engine::Time::Reset();
    engine::Random::Seed(7);
    GameState::Init();
    Build(level);
    Step(frames);
    std::size_t balls = 0;
    for (SphereController* chain : chains) balls += chain->spheres.size();
    // Each wave brings its balls and a pusher; nothing more can be on the paths.
    EXPECT_LE(balls, static_cast<std::size_t>(chains.size() * (LevelLimits::MAX_LEVEL_BALLS + LevelLimits::MAX_WAVES)));
    return balls;
  }

  // Keeps an input that broke a rule where it can be fed again by hand.
  static std::string Keep(const std::string& input, int run) {
    const auto file = std::filesystem::temp_directory_path() / ("chainburst_level_fuzz_" + std::to_string(run) + ".json");
    std::ofstream(file, std::ios::binary) << input;
    return file.string();
  }
};

TEST_F(LevelFuzzTest, DamagedLevelsAndTokensAreRefusedOrPlayedNeverCrashOrStall) {
  const int runs = EnvNumber("CHAINBURST_FUZZ_RUNS", DEFAULT_RUNS);
  engine::Rng rng(static_cast<std::uint64_t>(EnvNumber("CHAINBURST_FUZZ_SEED", 1)));
  std::vector<std::string> shipped = ShippedLevels();
  ASSERT_FALSE(shipped.empty());
  // The shipped levels place no scene objects yet: each also comes with every kind placed.
  for (std::size_t i = 0, n = shipped.size(); i < n; ++i) {
    json withScene = json::parse(shipped[i]);
    withScene["scene"] = EverySceneKind();
    shipped.push_back(withScene.dump());
    ASSERT_TRUE(LevelLoader::Parse(shipped.back(), "scene.json")) << "every kind placed loads";
  }

  int loaded = 0, refused = 0, played = 0, tokenRuns = 0;
  for (int run = 0; run < runs; ++run) {
    const std::string& base = shipped[static_cast<std::size_t>(rng.Range(0, static_cast<int>(shipped.size())))];
    std::string input;
    switch (rng.Range(0, 4)) {
      case 0: input = MutateBytes(base, rng); break;
      case 1: input = MutateBytes(MutateValue(base, rng), rng); break;
      default: input = MutateValue(base, rng); break;
    }
    LevelLoad load;
    if (const auto problem = levelfuzz::CheckLoad(input, &load)) {
      ADD_FAILURE() << "run " << run << ": " << *problem << "\n  input kept in " << Keep(input, run);
      continue;
    }
    if (load) {
      ++loaded;
      if (loaded % PLAY_EVERY == 0) {
        PlayFor(*load.attacks, PLAY_FRAMES);
        ++played;
      }
    } else {
      ++refused;
    }
    const std::string tokens = SomeTokens(rng);
    ++tokenRuns;
    if (const auto problem = levelfuzz::CheckTokens(tokens)) ADD_FAILURE() << "tokens " << run << ": " << *problem;
  }
  std::cout << "level fuzz: " << runs << " inputs (" << loaded << " loaded, " << played << " of them played "
            << PLAY_FRAMES << " frames, " << refused << " refused), " << tokenRuns << " token texts\n";
  // Both answers must be reached, or the mutations stopped meaning anything.
  EXPECT_GT(loaded, runs / 20);
  EXPECT_GT(refused, runs / 20);
}

TEST_F(LevelFuzzTest, EveryShippedLevelLoadsAndPlays) {
  for (const std::string& text : ShippedLevels()) {
    LevelLoad load;
    ASSERT_FALSE(levelfuzz::CheckLoad(text, &load));
    ASSERT_TRUE(load) << load.error;
    EXPECT_GT(PlayFor(*load.attacks, PLAY_FRAMES), 0u) << "the first wave is out after ten seconds";
  }
}

}  // namespace
}  // namespace chaintest
