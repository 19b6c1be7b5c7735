/*
 * Turns the JSON text of a level into an Attacks value, or into one message that names the source,
 * the field and the problem. Parse refuses text that is too long, holds a NUL or nests too deep
 * before the parser sees it, then passes one Reader through a function for each section. The
 * Reader keeps the first problem, so simple fields are read on after a failure without harm, while
 * paths, waves and scene are read only if nothing has failed yet. Optional fields that are absent
 * keep the value Attacks starts with.
 */
#include "chain/LevelLoader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "chain/Paths.h"
#include "chain/SceneObjects.h"
#include "chain/WaveTokens.h"
#include "engine/core/BoundedFile.h"
#include "engine/core/SafeText.h"

namespace {

using nlohmann::json;
using L = LevelLimits;

// Longest piece of a value that a message quotes.
constexpr std::size_t QUOTE_BYTES = 40;

// A safe prefix of `text` that is itself at most `maxBytes` long (and "..."): a byte written
// out as \xNN takes four, so the prefix quoted is shortened until the quote fits.
std::string Quote(std::string_view text, std::size_t maxBytes = QUOTE_BYTES) {
  // `take` counts bytes of the text and maxBytes limits the quote. With 40 bytes that each become
  // \xNN, the first quote is 163 long with its "..."; (163 - 40) / 4 = 30, so `take` drops to 10
  // and the next quote, 43 long, fits.
  std::size_t take = maxBytes;
  std::string quoted = engine::QuotePrefix(text, take);
  while (quoted.size() > maxBytes + 3 && take > 0) {
    // Taking off at least 1 makes the loop end, and taking off at most `take` keeps the unsigned
    // count from wrapping below 0.
    take -= std::min(take, std::max<std::size_t>(1, (quoted.size() - maxBytes) / 4));
    quoted = engine::QuotePrefix(text, take);
  }
  return quoted;
}

bool HasFraction(const json& value) {
  const double v = value.get<double>();
  return v != std::floor(v);
}

std::string TypeName(const json& value) {
  // is_number_integer() holds for signed and unsigned values alike, so what reaches the next test
  // is a number written with a point or an exponent, or one too large for 64 bits.
  if (value.is_number_integer()) return "a whole number";
  if (value.is_number()) return HasFraction(value) ? "a number with a fraction" : "a number";
  return value.type_name();
}

// A value as a message shows it: short whatever it holds, and never walked into (a value
// may be nested far deeper than a message is long).
std::string Describe(const json& value) {
  switch (value.type()) {
    case json::value_t::string: return "'" + Quote(value.get_ref<const std::string&>()) + "'";
    case json::value_t::array: return fmt::format("a list of {}", value.size());
    case json::value_t::object: return fmt::format("an object of {} field(s)", value.size());
    default: return value.dump();  // a number, true, false or null
  }
}

// Where `at` is in the text, as an editor counts.
std::string LineAndColumn(std::string_view text, std::size_t at) {
  std::size_t line = 1, lineStart = 0;
  for (std::size_t i = 0; i < at; ++i)
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  return fmt::format("line {}, column {}", line, at - lineStart + 1);
}

// The first opening bracket that is deeper than `maxDepth`, outside strings. Checked before
// parsing so that no later walk over the value can run out of stack.
std::optional<std::size_t> TooDeepAt(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // The byte after a backslash is skipped, so \" does not end the string and a bracket after
      // it still counts as text.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With maxDepth 2, the text "[[[" gives 2, the place of the third bracket; exactly maxDepth
      // levels are allowed.
      if (++depth > maxDepth) return i;
    } else if (c == ']' || c == '}') {
      // Brackets are not matched by kind, and stray closing ones can take the depth below 0. The
      // parser refuses such text afterwards, so a rough count is enough here.
      --depth;
    }
  }
  return std::nullopt;
}

// The parser's own words, without its "[json.exception.parse_error.101] " tag.
std::string ParserProblem(const json::exception& e) {
  std::string_view what = e.what();
  // rfind from position 0 is a test for a prefix. Without the tag at the front, a "] " inside the
  // message proper is left alone and nothing is cut.
  if (const auto tag = what.find("] "); what.rfind("[json.exception.", 0) == 0 && tag != std::string_view::npos)
    what.remove_prefix(tag + 2);
  // The parser's message can repeat bytes of the file, so it goes through Quote like a value does,
  // with more room.
  return Quote(what, 200);
}

std::string RangeRule(double lo, double hi) { return fmt::format("it must be from {} to {}", lo, hi); }

// Reads fields of one JSON object, keeping the first problem it meets.
class Reader {
 public:
  explicit Reader(std::string source) : source_(std::move(source)) {}

  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }

  // The first problem wins because later ones may only follow from it. The message reads like
  // "a.json: speed: expected a number, got string". It returns nothing, so a void reader can fail
  // and leave in one statement.
  void Fail(const std::string& field, const std::string& problem) {
    if (error_.empty()) error_ = fmt::format("{}: {}: {}", source_, field, problem);
  }

  // A number from `lo` to `hi`; `rule` says why when it is outside.
  void Number(const json& object, const char* key, const std::string& field, float& out, double lo, double hi,
              const std::string& rule = {}) {
    // An absent key, a wrong type and a value out of range all leave `out` as it was, so callers
    // put the default there first.
    const json* value = Find(object, key);
    if (!value) return;
    if (!value->is_number()) return Fail(field, "expected a number, got " + TypeName(*value));
    const double v = value->get<double>();
    // Written as a negation so that a NaN, for which both comparisons are false, would be refused
    // too.
    if (!(v >= lo && v <= hi)) return Fail(field, fmt::format("is {}; {}", value->dump(), rule.empty() ? RangeRule(lo, hi) : rule));
    out = static_cast<float>(v);
  }

  // A whole number from `lo` to `hi`. A number written with a point or an exponent counts
  // when it has no fraction (5.0, 1e2).
  void Whole(const json& object, const char* key, const std::string& field, int& out, int lo, int hi,
             const std::string& rule = {}) {
    const json* value = Find(object, key);
    if (!value) return;
    if (!value->is_number()) return Fail(field, "expected a whole number, got " + TypeName(*value));
    if (value->is_number_float() && HasFraction(*value))
      return Fail(field, fmt::format("expected a whole number, got a number with a fraction ({})", value->dump()));
    bool inRange = false;
    // The parser stores whole numbers without a minus sign as unsigned, those with one as signed,
    // and those beyond 64 bits as floating point. Each form is compared in its own type, since a
    // large unsigned value turned into a signed one could come out negative.
    if (value->is_number_unsigned()) {
      // A negative bound cast to unsigned would become huge, hence the test of `hi` and the max
      // with 0. With lo -5 and hi 10, a 7 is checked against 0 and 10.
      inRange = hi >= 0 && value->get<std::uint64_t>() >= static_cast<std::uint64_t>(std::max(lo, 0)) &&
                value->get<std::uint64_t>() <= static_cast<std::uint64_t>(hi);
    } else if (value->is_number_integer()) {
      inRange = value->get<std::int64_t>() >= lo && value->get<std::int64_t>() <= hi;
    } else {
      inRange = value->get<double>() >= lo && value->get<double>() <= hi;
    }
    if (!inRange) return Fail(field, fmt::format("is {}; {}", value->dump(), rule.empty() ? RangeRule(lo, hi) : rule));
    // The range test has to come first: converting a double that does not fit into int is
    // undefined. Once in range, any int is held exactly by a double.
    out = static_cast<int>(value->get<double>());
  }

  void Flag(const json& object, const char* key, const std::string& field, bool& out) {
    const json* value = Find(object, key);
    if (!value) return;
    // Strict on purpose of type: 0, 1 and "true" are refused, not converted.
    if (!value->is_boolean()) return Fail(field, "expected true or false, got " + TypeName(*value));
    out = value->get<bool>();
  }

  void Text(const json& object, const char* key, const std::string& field, std::string& out) {
    const json* value = Find(object, key);
    if (!value) return;
    if (!value->is_string()) return Fail(field, "expected a string, got " + TypeName(*value));
    out = value->get<std::string>();
  }

  // [x, y] or [x, y, z], each within the play field's neighbourhood.
  bool Point(const json& value, const std::string& field, glm::vec3& out) {
    // The size is tested before any element is touched; the loop below then runs over two or three
    // coordinates and can index `p` with them.
    if (!value.is_array() || value.size() < 2 || value.size() > 3) {
      Fail(field, "expected a point [x, y] or [x, y, z], got " +
                      (value.is_array() ? fmt::format("a list of {}", value.size()) : TypeName(value)));
      return false;
    }
    // Starting from zero gives [x, y] a z of 0. `out` is set only after every coordinate has
    // passed, so a failed read never leaves half a point behind.
    glm::vec3 p(0);
    for (std::size_t i = 0; i < value.size(); ++i) {
      // For the field "paths[0][3]" a bad y is reported as "paths[0][3][1]".
      const std::string coordinate = fmt::format("{}[{}]", field, i);
      if (!value[i].is_number()) {
        Fail(coordinate, "expected a number, got " + TypeName(value[i]));
        return false;
      }
      const double v = value[i].get<double>();
      if (!(std::fabs(v) <= L::MAX_COORDINATE)) {
        Fail(coordinate, fmt::format("is {}; a coordinate must be from {} to {}", value[i].dump(), -L::MAX_COORDINATE,
                                     L::MAX_COORDINATE));
        return false;
      }
      p[static_cast<int>(i)] = static_cast<float>(v);
    }
    out = p;
    return true;
  }

  // Returns a pointer into `object`, good only while that object lives unchanged. A key whose
  // value is null is found, not absent, so "timer": null fails the type check instead of giving
  // the default.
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
  // Accepted values go straight into `config`, even if a later field fails; Parse drops the whole
  // level in that case, so no half-read config gets out.
  r.Whole(*value, "maxItems", "itemConfig.maxItems", config.maxItems, 0, L::MAX_ITEMS);
  r.Number(*value, "randomCoef", "itemConfig.randomCoef", config.randomCoef, 0, 100,
           "a drop chance must be from 0 to 100");
  r.Whole(*value, "minExplodeBalls", "itemConfig.minExplodeBalls", config.minExplodeBalls, 1, L::MAX_EXPLODE_BALLS);
  r.Number(*value, "gapTime", "itemConfig.gapTime", config.gapTime, 0, L::MAX_GAP_TIME,
           fmt::format("the least time between drops must be from 0 to {} seconds", L::MAX_GAP_TIME));
}

void ReadTargets(Reader& r, const json& root, std::vector<float>& targets) {
  const json* value = r.Find(root, "targetsPercent");
  if (!value) return;
  if (!value->is_array() || value->empty() || value->size() > 3)
    return r.Fail("targetsPercent", "expected a list of 1 to 3 fractions, one per star, got " +
                                        (value->is_array() ? fmt::format("a list of {}", value->size()) : TypeName(*value)));
  // Collected apart and moved over at the end, so the default targets are replaced as a whole or
  // not at all.
  std::vector<float> read;
  double before = 0;
  for (std::size_t i = 0; i < value->size(); ++i) {
    const json& f = (*value)[i];
    const std::string field = fmt::format("targetsPercent[{}]", i);
    if (!f.is_number()) return r.Fail(field, "expected a number, got " + TypeName(f));
    const double v = f.get<double>();
    if (!(v > 0 && v <= 1))
      return r.Fail(field, fmt::format("is {}; a star target is a fraction above 0, at most 1", f.dump()));
    // Equal neighbours pass: [0.3, 0.3, 1] is accepted, [0.5, 0.4] fails at index 1. The
    // comparison uses the doubles from the file, before they are rounded to float.
    if (!read.empty() && v < before)
      return r.Fail(field, fmt::format("is {}, below the star before it ({})", f.dump(), before));
    before = v;
    read.push_back(static_cast<float>(v));
  }
  targets = std::move(read);
}

void ReadTimer(Reader& r, const json& root, TimerConfig& timer) {
  const json* value = r.Find(root, "timer");
  if (!value) return;
  if (!value->is_object()) return r.Fail("timer", "expected an object, got " + TypeName(*value));
  // Only the timer as a whole is optional. An empty object fails here, while a level without the
  // key keeps its default timer.
  if (!r.Find(*value, "seconds")) return r.Fail("timer.seconds", "missing; a timed level needs the seconds it counts down from");
  r.Whole(*value, "seconds", "timer.seconds", timer.seconds, 1, L::MAX_TIMER_SECONDS,
          fmt::format("a timed level counts down from 1 to {} seconds", L::MAX_TIMER_SECONDS));
  r.Flag(*value, "winOnTimeout", "timer.winOnTimeout", timer.winOnTimeout);
  r.Number(*value, "pickupEvery", "timer.pickupEvery", timer.pickupEvery, L::MIN_PICKUP_EVERY, L::MAX_PICKUP_EVERY,
           fmt::format("time pickups come every {} to {} seconds", L::MIN_PICKUP_EVERY, L::MAX_PICKUP_EVERY));
  // Failed() also tells of problems from sections read earlier; in either case the points could no
  // longer matter.
  if (r.Failed()) return;
  const json* points = r.Find(*value, "pickups");
  if (!points) return;
  if (!points->is_array()) return r.Fail("timer.pickups", "expected a list of points, got " + TypeName(*points));
  if (points->size() > static_cast<std::size_t>(L::MAX_PICKUPS))
    return r.Fail("timer.pickups", fmt::format("has {} points; a level has at most {}", points->size(), L::MAX_PICKUPS));
  for (std::size_t i = 0; i < points->size(); ++i) {
    glm::vec3 p;
    // Point has already recorded the problem, with the index of the bad entry, so leaving is
    // enough.
    if (!r.Point((*points)[i], fmt::format("timer.pickups[{}]", i), p)) return;
    timer.pickupPoints.push_back(p);
  }
}

void ReadShooterType(Reader& r, const json& root, ShooterType& type) {
  const json* value = r.Find(root, "shooterType");
  if (!value) return;
  // The place in this list is cast to ShooterType, so "Down" and 2 mean the same. A change in the
  // order of the enum must be made here too.
  static const char* NAMES[] = {"Rotate", "Up", "Down"};
  if (value->is_string()) {
    for (int i = 0; i < 3; ++i)
      if (*value == NAMES[i]) {
        type = static_cast<ShooterType>(i);
        return;
      }
    return r.Fail("shooterType", Describe(*value) + " is not one of Rotate, Up, Down");
  }
  // An unsigned value too large for int64_t turns negative in the conversion and fails the first
  // comparison. A number written as 1.0 is floating point to the parser and does not pass here,
  // although Whole would take it.
  if (value->is_number_integer() && value->get<std::int64_t>() >= 0 && value->get<std::int64_t>() <= 2) {
    type = static_cast<ShooterType>(value->get<int>());
    return;
  }
  r.Fail("shooterType", "expected Rotate, Up or Down (or 0, 1, 2), got " + Describe(*value));
}

void ReadBackdrop(Reader& r, const json& root, std::string& backdrop) {
  // Starts as the current name, so when the key is absent or no string, the assignment at the end
  // puts the same name back.
  std::string read = backdrop;
  r.Text(root, "backdrop", "backdrop", read);
  if (read.size() > L::MAX_BACKDROP_BYTES)
    return r.Fail("backdrop", fmt::format("'{}' is {} bytes long; a theme name has at most {}",
                                          Quote(read), read.size(), L::MAX_BACKDROP_BYTES));
  backdrop = std::move(read);
}

void ReadPaths(Reader& r, const json& root, Attacks& level) {
  const json* value = r.Find(root, "paths");
  if (!value) return r.Fail("paths", "missing; a level needs one or two lists of path nodes");
  if (!value->is_array()) return r.Fail("paths", "expected a list of node lists, got " + TypeName(*value));
  // Only too many lists are refused here. Whether their count agrees with numPaths is checked by
  // Parse after the lists have been read.
  if (value->size() > static_cast<std::size_t>(Paths::MAX_PATHS))
    return r.Fail("paths", fmt::format("has {} node lists; a level has 1 or 2 paths", value->size()));
  for (std::size_t k = 0; k < value->size() && !r.Failed(); ++k) {
    const json& list = (*value)[k];
    const std::string field = fmt::format("paths[{}]", k);
    if (!list.is_array()) return r.Fail(field, "expected a list of nodes [x, y], got " + TypeName(list));
    if (list.size() < 2) return r.Fail(field, fmt::format("has {} node(s); a path needs at least 2", list.size()));
    if (list.size() > static_cast<std::size_t>(L::MAX_NODES))
      return r.Fail(field, fmt::format("has {} nodes; a path has at most {}", list.size(), L::MAX_NODES));
    std::vector<glm::vec3> nodes;
    for (std::size_t i = 0; i < list.size(); ++i) {
      glm::vec3 p;
      // Reports nest the indices: the node with index 4 of the second list is "paths[1][4]".
      if (!r.Point(list[i], fmt::format("{}[{}]", field, i), p)) return;
      nodes.push_back(p);
    }
    level.pathNodes.push_back(std::move(nodes));
  }
}

// Reads one wave; returns the most balls it can bring (0 when it failed).
int ReadWave(Reader& r, const json& value, const std::string& field, Attack& wave) {
  if (!value.is_object()) {
    r.Fail(field, "expected an object, got " + TypeName(value));
    return 0;
  }
  const int most = L::MAX_WAVE_BALLS;
  const std::string countRule = fmt::format("a wave has 0 to {} of each kind", most);
  r.Text(value, "listBalls", field + ".listBalls", wave.listBalls);
  r.Whole(value, "ballFrom", field + ".ballFrom", wave.ballFrom, 0, most, fmt::format("a wave has at most {} balls", most));
  r.Whole(value, "ballTo", field + ".ballTo", wave.ballTo, 0, most, fmt::format("a wave has at most {} balls", most));
  r.Number(value, "delay", field + ".delay", wave.delay, 0, L::MAX_DELAY,
           fmt::format("a wave waits 0 to {} seconds", L::MAX_DELAY));
  r.Whole(value, "numHidden", field + ".numHidden", wave.numHidden, 0, most, countRule);
  r.Whole(value, "numBlack", field + ".numBlack", wave.numBlack, 0, most, countRule);
  r.Whole(value, "numGhost", field + ".numGhost", wave.numGhost, 0, most, countRule);
  r.Whole(value, "numStone", field + ".numStone", wave.numStone, 0, most, countRule);
  // The checks below compare fields with each other, which makes sense only when each of them was
  // read properly.
  if (r.Failed()) return 0;
  if (wave.IsRandom()) {
    // Whole lets 0 through because a wave with listBalls needs no ballFrom; only a random wave has
    // to bring at least one ball.
    if (wave.ballFrom < 1) {
      r.Fail(field + ".ballFrom",
             fmt::format("is {}; a random wave (no listBalls) needs ballFrom of at least 1", wave.ballFrom));
      return 0;
    }
    if (wave.ballTo < wave.ballFrom) {
      r.Fail(field + ".ballTo", fmt::format("is {}, less than ballFrom {}", wave.ballTo, wave.ballFrom));
      return 0;
    }
    // The upper end counts towards the level's limit: a wave of 10 to 20 balls adds 20.
    return wave.ballTo;
  }
  // Counted before splitting, so an overlong list is refused without building a string for each of
  // its tokens.
  const std::size_t count = WaveTokens::Count(wave.listBalls);
  if (count > static_cast<std::size_t>(most)) {
    r.Fail(field + ".listBalls", fmt::format("has {} balls; a wave has at most {}", count, most));
    return 0;
  }
  const auto tokens = WaveTokens::Split(wave.listBalls);
  // Tokens are numbered from 1 in the message, unlike the indices in the field names, which start
  // at 0.
  for (std::size_t i = 0; i < tokens.size(); ++i)
    if (auto problem = WaveTokens::Problem(tokens[i])) {
      r.Fail(field + ".listBalls",
             fmt::format("token {} '{}' {}", i + 1, Quote(tokens[i]), *problem));
      return 0;
    }
  return static_cast<int>(tokens.size());
}

void ReadWaves(Reader& r, const json& root, Attacks& level) {
  const json* value = r.Find(root, "attacks");
  if (!value) return r.Fail("attacks", "missing; a level needs at least one wave");
  if (!value->is_array()) return r.Fail("attacks", "expected a list of waves, got " + TypeName(*value));
  if (value->empty()) return r.Fail("attacks", "is empty; a level needs at least one wave");
  if (value->size() > static_cast<std::size_t>(L::MAX_WAVES))
    return r.Fail("attacks", fmt::format("has {} waves; a level has at most {}", value->size(), L::MAX_WAVES));
  // Adds up the largest size of each wave: a random one with ballTo 30 and a listed one of 12
  // tokens make 42. A failed wave adds 0, and then the total is not looked at.
  long balls = 0;
  for (std::size_t i = 0; i < value->size() && !r.Failed(); ++i) {
    Attack wave;
    balls += ReadWave(r, (*value)[i], fmt::format("attacks[{}]", i), wave);
    level.attacks.push_back(std::move(wave));
  }
  if (!r.Failed() && balls > L::MAX_LEVEL_BALLS)
    r.Fail("attacks", fmt::format("the waves bring up to {} balls on each path; a level brings at most {}", balls,
                                  L::MAX_LEVEL_BALLS));
}

// An id or a template name: short, and of characters a scene's names are made of.
std::optional<std::string> NameProblem(const std::string& name) {
  if (name.empty() || name.size() > SceneKinds::MAX_NAME_BYTES)
    return fmt::format("'{}' is {} bytes long; a name has 1 to {}", Quote(name), name.size(), SceneKinds::MAX_NAME_BYTES);
  // isalnum is undefined for negative values other than EOF, and a byte of a non-ASCII letter can
  // be negative as a char, hence the cast. A name such as "gate_2-b" passes, "gate 2" does not.
  for (const char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-')
      return fmt::format("'{}' is not a name; a name is made of letters, digits, '_' and '-'", Quote(name));
  return std::nullopt;
}

bool ReadName(Reader& r, const json& value, const std::string& field, std::string& out) {
  if (!value.is_string()) {
    r.Fail(field, "expected a name, got " + TypeName(value));
    return false;
  }
  // A reference into the JSON value avoids a copy; `out` receives the name only after it has
  // passed.
  const std::string& name = value.get_ref<const std::string&>();
  if (auto problem = NameProblem(name)) {
    r.Fail(field, *problem);
    return false;
  }
  out = name;
  return true;
}

// One field of a scene object, by its kind's table row.
void ReadSceneField(Reader& r, const json& value, const SceneField& spec, const std::string& field, SceneObject& object) {
  using Type = SceneField::Type;
  // Number and Whole look a value up by key, so the value in hand is wrapped in an object with
  // that single key. `field` still carries the real place for the message.
  const json wrapped = json::object({{spec.name, value}});
  if (spec.type == Type::Whole) {
    int read = 0;
    r.Whole(wrapped, spec.name, field, read, static_cast<int>(spec.lo), static_cast<int>(spec.hi), spec.rule);
    // Without the test, a refused value would be stored as 0. Whole numbers are kept as floats as
    // well, which hold them exactly up to 16777216, so a larger upper limit in the table could
    // lose digits.
    if (!r.Failed()) object.numbers[spec.name] = static_cast<float>(read);
  } else if (spec.type == Type::Number) {
    float read = 0;
    r.Number(wrapped, spec.name, field, read, spec.lo, spec.hi, spec.rule);
    if (!r.Failed()) object.numbers[spec.name] = read;
  } else if (spec.type == Type::Point) {
    glm::vec3 p;
    // A single point is stored as a list of one, so Point and Points fields share one map.
    if (r.Point(value, field, p)) object.points[spec.name] = {p};
  } else if (spec.type == Type::Points) {
    if (!value.is_array()) return r.Fail(field, "expected a list of points [x, y], got " + TypeName(value));
    if (value.empty() || value.size() > SceneKinds::MAX_POINTS)
      return r.Fail(field, fmt::format("has {} points; a list has 1 to {}", value.size(), SceneKinds::MAX_POINTS));
    std::vector<glm::vec3> read;
    for (std::size_t i = 0; i < value.size(); ++i) {
      glm::vec3 p;
      if (!r.Point(value[i], fmt::format("{}[{}]", field, i), p)) return;
      read.push_back(p);
    }
    object.points[spec.name] = std::move(read);
  } else {
    // The types left, Object among them, are read as names. Whether such a name belongs to an
    // object of the right family can be told only when all objects are read, in CheckSceneLinks.
    std::string read;
    if (ReadName(r, value, field, read)) object.names[spec.name] = std::move(read);
  }
}

void ReadSceneObject(Reader& r, const json& value, const std::string& field, SceneObject& object) {
  if (!value.is_object()) return r.Fail(field, "expected an object, got " + TypeName(value));
  // The kind is looked up before the loop because it decides which other keys are allowed, and the
  // JSON object yields its keys in sorted order, so "id" would come before "kind".
  const json* kindValue = r.Find(value, "kind");
  if (!kindValue) return r.Fail(field + ".kind", "missing; every scene object names its kind");
  if (!kindValue->is_string()) return r.Fail(field + ".kind", "expected the name of a kind, got " + TypeName(*kindValue));
  const SceneKind* kind = SceneKinds::Find(kindValue->get_ref<const std::string&>());
  if (!kind)
    return r.Fail(field + ".kind", Describe(*kindValue) + " is not a kind of scene object (docs/levels.md lists them)");
  object.kind = kind->name;
  for (const auto& [key, fieldValue] : value.items()) {
    // The key is the file's own text and may be of any length, so it is quoted before it goes into
    // a message.
    const std::string at = field + "." + Quote(key);
    if (key == "kind") continue;
    if (key == "id") {
      if (!ReadName(r, fieldValue, at, object.id)) return;
    } else if (key == "position") {
      if (!r.Point(fieldValue, at, object.position)) return;
    } else {
      const SceneField* spec = kind->Field(key);
      // An unknown key is an error, not ignored, so a misspelt optional field cannot quietly fall
      // back to its default.
      if (!spec) return r.Fail(at, fmt::format("is not a field of a {}", kind->name));
      ReadSceneField(r, fieldValue, *spec, at, object);
    }
    if (r.Failed()) return;
  }
  if (kind->placed && !r.Find(value, "position"))
    return r.Fail(field + ".position", fmt::format("missing; a {} is placed at a point [x, y]", kind->name));
  // A second pass over the table finds what the file left out. A number takes its default or else
  // fails, even if not marked as required; a point or a name fails only if required. After
  // success, each number field of the kind therefore has an entry.
  for (const SceneField& spec : kind->fields) {
    const bool isNumber = spec.type == SceneField::Type::Whole || spec.type == SceneField::Type::Number;
    if (r.Find(value, spec.name)) continue;
    if (isNumber && spec.byDefault) {
      object.numbers[spec.name] = static_cast<float>(*spec.byDefault);
    } else if (isNumber || spec.required) {
      return r.Fail(field + "." + spec.name, fmt::format("missing; a {} needs its {}", kind->name, spec.name));
    }
  }
}

// The references between objects: ids unique, each Object field naming an object of its
// family, and at most one object of a unique kind.
void CheckSceneLinks(Reader& r, const std::vector<SceneObject>& objects) {
  std::map<std::string, std::size_t, std::less<>> ids;
  std::map<std::string, std::size_t, std::less<>> uniques;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const SceneObject& o = objects[i];
    // Find cannot come back empty here: ReadSceneObject set `kind` from a table row. Objects from
    // elsewhere would have to meet that condition before this dereference.
    const SceneKind& kind = *SceneKinds::Find(o.kind);
    // emplace keeps the entry that is already there, so the message can name the first holder:
    // with two of a unique kind at 1 and 4, scene[4] fails and points to scene[1].
    if (kind.unique && !uniques.emplace(o.kind, i).second)
      return r.Fail(fmt::format("scene[{}].kind", i), fmt::format("a second {} (scene[{}] is one); a level has at most one",
                                                                  o.kind, uniques[o.kind]));
    if (!o.id.empty() && !ids.emplace(o.id, i).second)
      return r.Fail(fmt::format("scene[{}].id", i), fmt::format("'{}' is the id of scene[{}] too", o.id, ids[o.id]));
  }
  // Runs after all ids are collected, so an object may refer to one that stands later in the list.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const SceneKind& kind = *SceneKinds::Find(objects[i].kind);
    for (const SceneField& spec : kind.fields) {
      if (spec.type != SceneField::Type::Object) continue;
      const std::string& target = objects[i].Name(spec.name);
      // The file cannot supply an empty name, since NameProblem refuses it, so an empty one means
      // that an optional reference was left out.
      if (target.empty()) continue;
      const std::string field = fmt::format("scene[{}].{}", i, spec.name);
      const auto found = ids.find(target);
      if (found == ids.end()) return r.Fail(field, fmt::format("'{}' is the id of no scene object", target));
      const SceneKind& named = *SceneKinds::Find(objects[found->second].kind);
      if (std::string_view(named.family) != spec.family)
        return r.Fail(field, fmt::format("'{}' is a {}, not a {}", target, named.name, spec.family));
    }
  }
}

void ReadScene(Reader& r, const json& root, Attacks& level) {
  const json* value = r.Find(root, "scene");
  if (!value) return;
  if (!value->is_array()) return r.Fail("scene", "expected a list of scene objects, got " + TypeName(*value));
  if (value->size() > SceneKinds::MAX_OBJECTS)
    return r.Fail("scene", fmt::format("has {} objects; a level places at most {}", value->size(), SceneKinds::MAX_OBJECTS));
  // Sized in advance so that an object has the same index here as in the file; the messages of
  // CheckSceneLinks rely on it.
  std::vector<SceneObject> objects(value->size());
  for (std::size_t i = 0; i < value->size() && !r.Failed(); ++i)
    ReadSceneObject(r, (*value)[i], fmt::format("scene[{}]", i), objects[i]);
  if (!r.Failed()) CheckSceneLinks(r, objects);
  if (!r.Failed()) level.sceneObjects = std::move(objects);
}

// For problems with the file as a whole, where there is no field to name. Errors from a Reader
// already begin with the source and must not pass through here.
LevelLoad Failure(const std::string& source, const std::string& problem) {
  return {std::nullopt, fmt::format("{}: {}", source, problem)};
}

}  // namespace

std::string LevelLoader::LevelName(int level) { return "Level_" + std::to_string(level); }

LevelLoad LevelLoader::Load(const std::filesystem::path& levelsDir, int level) {
  // Level 3 is read from Level_3.json in the given folder.
  LevelLoad load = LoadFile(levelsDir / (LevelName(level) + ".json"));
  if (load.attacks) load.attacks->name = LevelName(level);
  return load;
}

LevelLoad LevelLoader::LoadFile(const std::filesystem::path& file) {
  const engine::BoundedFile read = engine::ReadBoundedFile(file, LevelLimits::MAX_FILE_BYTES);
  if (!read.bytes) return Failure(engine::SafeUtf8(file.string()), "cannot be opened: " + read.problem);
  // The name is passed on uncleaned, because Parse makes its own printable form and takes the
  // level's name from the raw one.
  return Parse(*read.bytes, file.string());
}

LevelLoad LevelLoader::Parse(std::string_view text, const std::string& rawSource) {
  // The name comes from the command line or a folder listing and may be any bytes.
  const std::string source = engine::SafeUtf8(rawSource);
  // Holds for text that reaches Parse without LoadFile too, and comes first so that the scans
  // below have a bounded length.
  if (text.size() > L::MAX_FILE_BYTES)
    return Failure(source, fmt::format("is {} bytes; a level file has at most {} MB", text.size(),
                                       L::MAX_FILE_BYTES / (1024 * 1024)));
  // The parser would stop at a NUL and take the rest for the end of the text.
  if (const auto nul = text.find('\0'); nul != std::string_view::npos)
    return Failure(source, fmt::format("not valid JSON: a NUL byte at {}", LineAndColumn(text, nul)));
  if (const auto deep = TooDeepAt(text, L::MAX_NESTING))
    return Failure(source, fmt::format("lists and objects nest more than {} deep at {}", L::MAX_NESTING,
                                       LineAndColumn(text, *deep)));
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {
    return Failure(source, "not valid JSON: " + ParserProblem(e));
  }
  Reader r(source);
  if (!root.is_object()) return Failure(source, "expected a JSON object, got " + TypeName(root));

  Attacks level;
  // The source "levels/Level_3.json" gives the name "Level_3"; Load later sets the name from the
  // level number.
  level.name = engine::SafeUtf8(std::filesystem::path(rawSource).stem().string());
  // From here on the order of the reads decides which problem is reported when a level has
  // several: a bad speed hides a bad timer.
  r.Number(root, "speed", "speed", level.speed, L::MIN_SPEED, L::MAX_SPEED,
           fmt::format("the chains roll at {} to {} units per second", L::MIN_SPEED, L::MAX_SPEED));
  r.Whole(root, "numPaths", "numPaths", level.numPaths, 1, Paths::MAX_PATHS, "a level has 1 or 2 paths");
  r.Whole(root, "maxSameBalls", "maxSameBalls", level.maxSameBalls, 1, L::MAX_SAME_BALLS);
  r.Whole(root, "sameBallCoef", "sameBallCoef", level.sameBallCoef, 0, L::MAX_SAME_BALL_COEF);
  r.Whole(root, "colorball", "colorball", level.colorball, 1, NORMAL_COLOURS, "the colour count must be 1 to 6");
  r.Whole(root, "score", "score", level.score, 1, L::MAX_SCORE,
          fmt::format("the score bar's maximum must be from 1 to {}", L::MAX_SCORE));
  ReadItemConfig(r, root, level.itemConfig);
  ReadTargets(r, root, level.targetsPercent);
  ReadTimer(r, root, level.timer);
  ReadShooterType(r, root, level.shooterType);
  if (const json* cannon = r.Find(root, "cannonPosition")) r.Point(*cannon, "cannonPosition", level.cannonPosition);
  ReadBackdrop(r, root, level.backdrop);
  r.Flag(root, "hard", "hard", level.hard);
  if (!r.Failed()) ReadPaths(r, root, level);
  // An absent numPaths is compared as well, with its default, so a level whose number of lists
  // differs from that default has to state it.
  if (!r.Failed() && static_cast<int>(level.pathNodes.size()) != level.numPaths)
    r.Fail("numPaths", fmt::format("is {} but paths has {} node list(s)", level.numPaths, level.pathNodes.size()));
  if (!r.Failed()) ReadWaves(r, root, level);
  if (!r.Failed()) ReadScene(r, root, level);
  if (r.Failed()) return {std::nullopt, r.Error()};

  // Built only now, when every list is known to have at least two nodes and their number agrees
  // with numPaths.
  level.paths = Paths::MakeTemplate(level.pathNodes);
  // Success shows in the first member holding a level; the error text beside it is empty.
  return {std::move(level), {}};
}
