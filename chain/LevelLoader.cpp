#include "chain/LevelLoader.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "chain/Paths.h"
#include "chain/WaveTokens.h"

namespace {

using nlohmann::json;

std::string TypeName(const json& value) {
  if (value.is_number_integer()) return "a whole number";
  if (value.is_number()) return "a number with a fraction";
  return value.type_name();
}

// Reads fields of one JSON object, keeping the first problem it meets.
class Reader {
 public:
  explicit Reader(std::string source) : source_(std::move(source)) {}

  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }

  void Fail(const std::string& field, const std::string& problem) {
    if (error_.empty()) error_ = fmt::format("{}: {}: {}", source_, field, problem);
  }

  void Number(const json& object, const char* key, const std::string& field, float& out) {
    const json* value = Find(object, key);
    if (!value) return;
    if (!value->is_number()) return Fail(field, "expected a number, got " + TypeName(*value));
    out = value->get<float>();
  }

  void Whole(const json& object, const char* key, const std::string& field, int& out) {
    const json* value = Find(object, key);
    if (!value) return;
    if (!value->is_number_integer()) return Fail(field, "expected a whole number, got " + TypeName(*value));
    const auto v = value->get<std::int64_t>();
    if (v < -1000000 || v > 1000000) return Fail(field, fmt::format("{} is out of range", v));
    out = static_cast<int>(v);
  }

  void Flag(const json& object, const char* key, const std::string& field, bool& out) {
    const json* value = Find(object, key);
    if (!value) return;
    if (!value->is_boolean()) return Fail(field, "expected true or false, got " + TypeName(*value));
    out = value->get<bool>();
  }

  void Text(const json& object, const char* key, const std::string& field, std::string& out) {
    const json* value = Find(object, key);
    if (!value) return;
    if (!value->is_string()) return Fail(field, "expected a string, got " + TypeName(*value));
    out = value->get<std::string>();
  }

  // [x, y] or [x, y, z].
  bool Point(const json& value, const std::string& field, glm::vec3& out) {
    if (!value.is_array() || value.size() < 2 || value.size() > 3) {
      Fail(field, "expected a point [x, y] or [x, y, z], got " +
                      (value.is_array() ? fmt::format("a list of {}", value.size()) : TypeName(value)));
      return false;
    }
    glm::vec3 p(0);
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (!value[i].is_number()) {
        Fail(fmt::format("{}[{}]", field, i), "expected a number, got " + TypeName(value[i]));
        return false;
      }
      p[static_cast<int>(i)] = value[i].get<float>();
    }
    out = p;
    return true;
  }

  const json* Find(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
  }

 private:
  std::string source_;
  std::string error_;
};

void ReadItemConfig(Reader& r, const json& root, ItemConfig& config) {
  const json* value = r.Find(root, "itemConfig");
  if (!value) return;
  if (!value->is_object()) return r.Fail("itemConfig", "expected an object, got " + TypeName(*value));
  r.Whole(*value, "maxItems", "itemConfig.maxItems", config.maxItems);
  r.Number(*value, "randomCoef", "itemConfig.randomCoef", config.randomCoef);
  r.Whole(*value, "minExplodeBalls", "itemConfig.minExplodeBalls", config.minExplodeBalls);
  r.Number(*value, "gapTime", "itemConfig.gapTime", config.gapTime);
}

void ReadTargets(Reader& r, const json& root, std::vector<float>& targets) {
  const json* value = r.Find(root, "targetsPercent");
  if (!value) return;
  if (!value->is_array() || value->empty() || value->size() > 3)
    return r.Fail("targetsPercent", "expected a list of 1 to 3 fractions, one per star, got " +
                                        (value->is_array() ? fmt::format("a list of {}", value->size()) : TypeName(*value)));
  std::vector<float> read;
  for (std::size_t i = 0; i < value->size(); ++i) {
    const json& f = (*value)[i];
    const std::string field = fmt::format("targetsPercent[{}]", i);
    if (!f.is_number()) return r.Fail(field, "expected a number, got " + TypeName(f));
    const float v = f.get<float>();
    if (v <= 0 || v > 1) return r.Fail(field, fmt::format("is {}; a star target is a fraction above 0, at most 1", v));
    if (!read.empty() && v < read.back())
      return r.Fail(field, fmt::format("is {}, below the star before it ({})", v, read.back()));
    read.push_back(v);
  }
  targets = std::move(read);
}

void ReadTimer(Reader& r, const json& root, TimerConfig& timer) {
  const json* value = r.Find(root, "timer");
  if (!value) return;
  if (!value->is_object()) return r.Fail("timer", "expected an object, got " + TypeName(*value));
  r.Whole(*value, "seconds", "timer.seconds", timer.seconds);
  r.Flag(*value, "winOnTimeout", "timer.winOnTimeout", timer.winOnTimeout);
  r.Number(*value, "pickupEvery", "timer.pickupEvery", timer.pickupEvery);
  if (r.Failed()) return;
  if (timer.seconds < 1) return r.Fail("timer.seconds", fmt::format("is {}; a timed level counts down from 1 second or more", timer.seconds));
  if (timer.pickupEvery <= 0) return r.Fail("timer.pickupEvery", fmt::format("is {}; it must be above 0", timer.pickupEvery));
  const json* points = r.Find(*value, "pickups");
  if (!points) return;
  if (!points->is_array()) return r.Fail("timer.pickups", "expected a list of points, got " + TypeName(*points));
  for (std::size_t i = 0; i < points->size(); ++i) {
    glm::vec3 p;
    if (!r.Point((*points)[i], fmt::format("timer.pickups[{}]", i), p)) return;
    timer.pickupPoints.push_back(p);
  }
}

void ReadShooterType(Reader& r, const json& root, ShooterType& type) {
  const json* value = r.Find(root, "shooterType");
  if (!value) return;
  static const char* NAMES[] = {"Rotate", "Up", "Down"};
  if (value->is_string()) {
    for (int i = 0; i < 3; ++i)
      if (*value == NAMES[i]) {
        type = static_cast<ShooterType>(i);
        return;
      }
    return r.Fail("shooterType", fmt::format("'{}' is not one of Rotate, Up, Down", value->get<std::string>()));
  }
  if (value->is_number_integer() && value->get<std::int64_t>() >= 0 && value->get<std::int64_t>() <= 2) {
    type = static_cast<ShooterType>(value->get<int>());
    return;
  }
  r.Fail("shooterType", "expected Rotate, Up or Down (or 0, 1, 2), got " + value->dump());
}

void ReadPaths(Reader& r, const json& root, Attacks& level) {
  const json* value = r.Find(root, "paths");
  if (!value) return r.Fail("paths", "missing; a level needs one or two lists of path nodes");
  if (!value->is_array()) return r.Fail("paths", "expected a list of node lists, got " + TypeName(*value));
  for (std::size_t k = 0; k < value->size() && !r.Failed(); ++k) {
    const json& list = (*value)[k];
    const std::string field = fmt::format("paths[{}]", k);
    if (!list.is_array()) return r.Fail(field, "expected a list of nodes [x, y], got " + TypeName(list));
    if (list.size() < 2) return r.Fail(field, fmt::format("has {} node(s); a path needs at least 2", list.size()));
    std::vector<glm::vec3> nodes;
    for (std::size_t i = 0; i < list.size(); ++i) {
      glm::vec3 p;
      if (!r.Point(list[i], fmt::format("{}[{}]", field, i), p)) return;
      nodes.push_back(p);
    }
    level.pathNodes.push_back(std::move(nodes));
  }
}

void ReadWave(Reader& r, const json& value, const std::string& field, Attack& wave) {
  if (!value.is_object()) return r.Fail(field, "expected an object, got " + TypeName(value));
  r.Text(value, "listBalls", field + ".listBalls", wave.listBalls);
  r.Whole(value, "ballFrom", field + ".ballFrom", wave.ballFrom);
  r.Whole(value, "ballTo", field + ".ballTo", wave.ballTo);
  r.Number(value, "delay", field + ".delay", wave.delay);
  r.Whole(value, "numHidden", field + ".numHidden", wave.numHidden);
  r.Whole(value, "numBlack", field + ".numBlack", wave.numBlack);
  r.Whole(value, "numGhost", field + ".numGhost", wave.numGhost);
  r.Whole(value, "numStone", field + ".numStone", wave.numStone);
  if (r.Failed()) return;
  if (wave.IsRandom()) {
    if (wave.ballFrom < 1)
      return r.Fail(field + ".ballFrom",
                    fmt::format("is {}; a random wave (no listBalls) needs ballFrom of at least 1", wave.ballFrom));
    if (wave.ballTo < wave.ballFrom)
      return r.Fail(field + ".ballTo", fmt::format("is {}, less than ballFrom {}", wave.ballTo, wave.ballFrom));
    return;
  }
  const auto tokens = WaveTokens::Split(wave.listBalls);
  for (std::size_t i = 0; i < tokens.size(); ++i)
    if (auto problem = WaveTokens::Problem(tokens[i]))
      return r.Fail(field + ".listBalls", fmt::format("token {} '{}' {}", i + 1, tokens[i], *problem));
}

void ReadWaves(Reader& r, const json& root, Attacks& level) {
  const json* value = r.Find(root, "attacks");
  if (!value) return;
  if (!value->is_array()) return r.Fail("attacks", "expected a list of waves, got " + TypeName(*value));
  for (std::size_t i = 0; i < value->size() && !r.Failed(); ++i) {
    Attack wave;
    ReadWave(r, (*value)[i], fmt::format("attacks[{}]", i), wave);
    level.attacks.push_back(std::move(wave));
  }
}

}  // namespace

std::string LevelLoader::LevelName(int level) { return "Level_" + std::to_string(level); }

LevelLoad LevelLoader::Load(const std::filesystem::path& levelsDir, int level) {
  LevelLoad load = LoadFile(levelsDir / (LevelName(level) + ".json"));
  if (load.attacks) load.attacks->name = LevelName(level);
  return load;
}

LevelLoad LevelLoader::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {std::nullopt, fmt::format("{}: cannot be opened (no such file, or not readable)", file.string())};
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return {std::nullopt, fmt::format("{}: cannot be read", file.string())};
  return Parse(text.str(), file.string());
}

LevelLoad LevelLoader::Parse(std::string_view text, const std::string& source) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::parse_error& e) {
    return {std::nullopt, fmt::format("{}: not valid JSON: {}", source, e.what())};
  }
  Reader r(source);
  if (!root.is_object()) return {std::nullopt, fmt::format("{}: expected a JSON object, got {}", source, TypeName(root))};

  Attacks level;
  level.name = std::filesystem::path(source).stem().string();
  r.Number(root, "speed", "speed", level.speed);
  r.Whole(root, "numPaths", "numPaths", level.numPaths);
  r.Whole(root, "maxSameBalls", "maxSameBalls", level.maxSameBalls);
  r.Whole(root, "sameBallCoef", "sameBallCoef", level.sameBallCoef);
  r.Whole(root, "colorball", "colorball", level.colorball);
  r.Whole(root, "score", "score", level.score);
  ReadItemConfig(r, root, level.itemConfig);
  ReadTargets(r, root, level.targetsPercent);
  ReadTimer(r, root, level.timer);
  ReadShooterType(r, root, level.shooterType);
  if (const json* cannon = r.Find(root, "cannonPosition")) r.Point(*cannon, "cannonPosition", level.cannonPosition);
  r.Text(root, "backdrop", "backdrop", level.backdrop);
  if (!r.Failed() && (level.numPaths < 1 || level.numPaths > Paths::MAX_PATHS))
    r.Fail("numPaths", fmt::format("is {}; a level has 1 or 2 paths", level.numPaths));
  if (!r.Failed() && (level.colorball < 1 || level.colorball > NORMAL_COLOURS))
    r.Fail("colorball", fmt::format("is {}; the colour count must be 1 to 6", level.colorball));
  if (!r.Failed()) ReadPaths(r, root, level);
  if (!r.Failed() && static_cast<int>(level.pathNodes.size()) != level.numPaths)
    r.Fail("numPaths", fmt::format("is {} but paths has {} node list(s)", level.numPaths, level.pathNodes.size()));
  if (!r.Failed()) ReadWaves(r, root, level);
  if (r.Failed()) return {std::nullopt, r.Error()};

  level.paths = Paths::MakeTemplate(level.pathNodes);
  return {std::move(level), {}};
}
