/*
 * Holds the checks that run on arbitrary input. CheckLoad parses the bytes and passes a loaded
 * level to OutOfLimits, which ends with SceneOutOfLimits for the scene section; CheckTokens
 * exercises the token reader by itself. Each returns nothing when the rules hold and otherwise a
 * text naming the first breach, so a caller only has to test the optional. The limits come from
 * the same tables as the loader's, LevelLimits and SceneKinds.
 */
#pragma once
// What every input to the level loader and the wave tokens must get, whatever its bytes:
// no exception, and either a level inside the limits or one short, safe line saying why.
// Shared by the mutation test (LevelFuzzTest) and the libFuzzer target (tests/fuzz).
#include <cmath>
#include <map>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "chain/LevelLoader.h"
#include "chain/SceneObjects.h"
#include "chain/WaveTokens.h"
#include "engine/core/SafeText.h"

namespace levelfuzz {

inline constexpr const char* SOURCE = "fuzz.json";
// A message names the file and the field and quotes short prefixes, so it stays short.
inline constexpr std::size_t MAX_MESSAGE_BYTES = 400;

// Stricter than its name: a coordinate must also lie within the limit. NaN and infinity fail as
// well, because neither compares as less than or equal to a finite bound.
inline bool Finite(const glm::vec3& p) {
  using L = LevelLimits;
  return std::fabs(p.x) <= L::MAX_COORDINATE && std::fabs(p.y) <= L::MAX_COORDINATE && std::fabs(p.z) <= L::MAX_COORDINATE;
}

// Declared ahead because OutOfLimits calls it before its definition.
inline std::optional<std::string> SceneOutOfLimits(const std::vector<SceneObject>& objects);

// Why a loaded level breaks the limits it was read against, or nothing.
inline std::optional<std::string> OutOfLimits(const Attacks& a) {
  using L = LevelLimits;
  // Written as a negated range so that NaN is caught: both comparisons are false for it, while a
  // test for too small or too large would let it through.
  if (!(a.speed >= L::MIN_SPEED && a.speed <= L::MAX_SPEED)) return fmt::format("speed {}", a.speed);
  if (a.numPaths < 1 || a.numPaths > 2 || static_cast<int>(a.pathNodes.size()) != a.numPaths) return std::string("paths");
  if (a.colorball < 1 || a.colorball > 6) return std::string("colorball");
  if (a.score < 1 || a.score > L::MAX_SCORE) return std::string("score");
  if (a.maxSameBalls < 1 || a.sameBallCoef < 0) return std::string("colour rule");
  if (!Finite(a.cannonPosition)) return std::string("cannonPosition");
  for (const auto& nodes : a.pathNodes) {
    if (nodes.size() < 2 || nodes.size() > static_cast<std::size_t>(L::MAX_NODES)) return std::string("nodes");
    for (const glm::vec3& p : nodes)
      if (!Finite(p)) return std::string("a node");
  }
  // Only timed levels are held to this range; in others the value is not looked at.
  if (a.timer.IsTimed() && !(a.timer.pickupEvery >= L::MIN_PICKUP_EVERY && a.timer.pickupEvery <= L::MAX_PICKUP_EVERY))
    return std::string("pickupEvery");
  if (a.attacks.empty() || a.attacks.size() > static_cast<std::size_t>(L::MAX_WAVES)) return std::string("waves");
  // Adds up the balls of the whole level, since many waves that are each within their limit can
  // still exceed the total.
  long balls = 0;
  for (const Attack& w : a.attacks) {
    if (!(w.delay >= 0 && w.delay <= L::MAX_DELAY)) return std::string("delay");
    if (w.IsRandom()) {
      if (w.ballFrom < 1 || w.ballTo < w.ballFrom || w.ballTo > L::MAX_WAVE_BALLS) return std::string("wave size");
      // A random wave counts with its largest size: one of 10 to 30 balls adds 30.
      balls += w.ballTo;
    } else {
      const auto tokens = WaveTokens::Split(w.listBalls);
      if (tokens.size() > static_cast<std::size_t>(L::MAX_WAVE_BALLS)) return std::string("tokens");
      for (const std::string& t : tokens)
        if (WaveTokens::Problem(t)) return std::string("a token with a problem loaded");
      balls += static_cast<long>(tokens.size());
    }
  }
  if (balls > L::MAX_LEVEL_BALLS) return std::string("balls in all");
  return SceneOutOfLimits(a.sceneObjects);
}

// Why a loaded scene section breaks the table of kinds it was read against, or nothing.
inline std::optional<std::string> SceneOutOfLimits(const std::vector<SceneObject>& objects) {
  if (objects.size() > SceneKinds::MAX_OBJECTS) return std::string("scene objects");
  std::map<std::string, std::string, std::less<>> families;  // id -> family
  std::map<std::string, int, std::less<>> kinds;
  for (const SceneObject& o : objects) {
    // Find gives null for an unknown kind, so this test must come before any use of the kind. The
    // second pass at the end relies on it and uses the result unchecked.
    const SceneKind* kind = SceneKinds::Find(o.kind);
    if (!kind) return "an unknown kind loaded: " + engine::SafeUtf8(o.kind);
    if (kind->unique && ++kinds[o.kind] > 1) return "two of a unique kind: " + o.kind;
    if (!Finite(o.position)) return std::string("a scene position");
    // Objects may share an empty id, but a given one must be unique. The emplace does two jobs: it
    // fails on a repeat and records the family for the references checked later.
    if (!o.id.empty() && !families.emplace(o.id, kind->family).second) return "a repeated id: " + engine::SafeUtf8(o.id);
    for (const auto& [name, value] : o.numbers) {
      const SceneField* spec = kind->Field(name);
      if (!spec) return "a number that is no field: " + engine::SafeUtf8(name);
      if (!(value >= spec->lo && value <= spec->hi)) return fmt::format("{}.{} is {}", o.kind, name, value);
    }
    for (const auto& [name, list] : o.points) {
      const SceneField* spec = kind->Field(name);
      if (!spec || (spec->type != SceneField::Type::Point && spec->type != SceneField::Type::Points))
        return "points that are no field: " + engine::SafeUtf8(name);
      // A Point field holds exactly one point, a Points field from one up to the limit.
      const std::size_t most = spec->type == SceneField::Type::Point ? 1 : SceneKinds::MAX_POINTS;
      if (list.empty() || list.size() > most) return fmt::format("{}.{} has {} points", o.kind, name, list.size());
      for (const glm::vec3& p : list)
        if (!Finite(p)) return fmt::format("{}.{} has a point out of range", o.kind, name);
    }
    // The loops above look for entries that are no field; this one looks for fields without an
    // entry. Number fields must be present even when optional, while the others may be empty
    // unless required.
    for (const SceneField& f : kind->fields) {
      const bool number = f.type == SceneField::Type::Whole || f.type == SceneField::Type::Number;
      const bool point = f.type == SceneField::Type::Point || f.type == SceneField::Type::Points;
      if (number && !o.numbers.count(f.name)) return fmt::format("{}.{} not filled in", o.kind, f.name);
      if (!number && f.required && (point ? o.PointsOf(f.name).empty() : o.Name(f.name).empty()))
        return fmt::format("{}.{} missing", o.kind, f.name);
      // 2.5 has the floor 2 and is refused; 3 equals its own floor.
      if (f.type == SceneField::Type::Whole && o.Number(f.name) != std::floor(o.Number(f.name))) return std::string("a whole number with a fraction");
      const std::string& name = o.Name(f.name);
      if (name.size() > SceneKinds::MAX_NAME_BYTES) return std::string("a long name");
    }
  }
  // A second pass, because a reference may name an object further down the list. The named object
  // must exist and belong to the family the field asks for.
  for (const SceneObject& o : objects)
    for (const SceneField& f : SceneKinds::Find(o.kind)->fields)
      if (f.type == SceneField::Type::Object && !o.Name(f.name).empty()) {
        auto it = families.find(o.Name(f.name));
        if (it == families.end() || it->second != f.family) return "a reference to no " + std::string(f.family);
      }
  return std::nullopt;
}

// Loads `bytes`; a problem when the answer breaks the rules above.
inline std::optional<std::string> CheckLoad(std::string_view bytes, LevelLoad* loaded = nullptr) {
  LevelLoad load;
  try {
    load = LevelLoader::Parse(bytes, SOURCE);
  } catch (const std::exception& e) {
    return std::string("the loader threw: ") + engine::QuotePrefix(e.what(), 200);
  }
  if (load.attacks) {
    if (!load.error.empty()) return "a level and a message: " + load.error;
    if (auto broken = OutOfLimits(*load.attacks)) return "a level loaded outside the limits: " + *broken;
  } else {
    // rfind with position 0 tests only the start of the text, so this means "begins with
    // fuzz.json: ". An empty message fails here too, which rules out a refusal without a reason.
    if (load.error.rfind(std::string(SOURCE) + ": ", 0) != 0) return "the message does not name the file: " + engine::QuotePrefix(load.error, 200);
    // Text that is already safe passes through SafeUtf8 unchanged, so a difference means the
    // message held something unsafe.
    if (engine::SafeUtf8(load.error) != load.error) return "the message is not safe UTF-8 on one line: " + engine::SafeUtf8(load.error);
    if (load.error.size() > MAX_MESSAGE_BYTES) return "the message is too long: " + engine::QuotePrefix(load.error, 200);
  }
  // Handed over only after the checks pass; when there is a problem the caller's object stays as
  // it was.
  if (loaded) *loaded = std::move(load);
  return std::nullopt;
}

// Reads `text` as a wave's listBalls; a problem when the tokens disagree with themselves.
inline std::optional<std::string> CheckTokens(std::string_view text) {
  try {
    const auto tokens = WaveTokens::Split(text);
    // Count and Split each work on the text, and they have to agree on the number of tokens.
    if (tokens.size() != WaveTokens::Count(text)) return fmt::format("Count {} but Split {}", WaveTokens::Count(text), tokens.size());
    for (const std::string& token : tokens) {
      // Malformed tokens are read as well, so Read must stay within the ice limit even for those
      // Problem objects to.
      const WaveToken read = WaveTokens::Read(token);
      if (read.iceLayers < 0 || read.iceLayers > WaveTokens::MAX_ICE_LAYERS) return "ice layers out of range: " + engine::SafeUtf8(token);
      // A token with a problem is fine here, as the input is arbitrary; only the wording of the
      // problem is checked.
      if (const auto problem = WaveTokens::Problem(token); problem && engine::SafeUtf8(*problem) != *problem)
        return "a problem that is not safe UTF-8: " + engine::SafeUtf8(*problem);
    }
  } catch (const std::exception& e) {
    return std::string("the tokens threw: ") + engine::QuotePrefix(e.what(), 200);
  }
  return std::nullopt;
}

}  // namespace levelfuzz
