/*
 * Checks the shape of a level's ball paths and describes each problem in a sentence. Each path is
 * smoothed and turned into a track that can be asked for the point at any length along it, then
 * sampled at even steps. The checks for field, hole, bends and cannon run path by path; those for
 * holes and lanes compare the paths afterwards. Most of them give each sample a badness and let
 * EachStretch reduce a run of bad samples to one report, so a long fault yields one sentence
 * rather than hundreds.
 */
#include "play/level/LevelShapeCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <glm/geometric.hpp>
#include <optional>
#include <unordered_map>

#include "chain/Paths.h"

namespace {

constexpr float R = Sphere::RADIUS;
constexpr float EDGE = 1e-3f;  // rounding at the field's edges

struct ShapeSample {
  glm::vec2 at;
  float arc;  // path length from the first waypoint
};

// A path's waypoints as a chain's balls follow them: straight between waypoints.
class ShapeTrack {
 public:
  explicit ShapeTrack(const std::vector<glm::vec3>& points) {
    for (const glm::vec3& p : points) {
      // Only x and y count; the depth of a waypoint adds nothing to the length.
      arcs_.push_back(points_.empty() ? 0 : arcs_.back() + glm::length(glm::vec2(p) - points_.back()));
      points_.emplace_back(p);
    }
  }
  float Length() const { return arcs_.empty() ? 0 : arcs_.back(); }
  glm::vec2 At(float arc) const {
    // Finds the first waypoint at or past the wanted length and interpolates from the one before.
    // With waypoints at lengths 0, 2 and 5, a length of 3 lands a third of the way from the second
    // to the third. Lengths outside the path give its first or last point.
    const auto next = std::lower_bound(arcs_.begin(), arcs_.end(), arc);
    if (next == arcs_.begin()) return points_.front();
    if (next == arcs_.end()) return points_.back();
    const std::size_t i = static_cast<std::size_t>(next - arcs_.begin());
    const float length = arcs_[i] - arcs_[i - 1];
    const float share = length > 0 ? (arc - arcs_[i - 1]) / length : 0;
    return points_[i - 1] + (points_[i] - points_[i - 1]) * share;
  }
  // A ball place every SAMPLE_STEP, and the hole.
  std::vector<ShapeSample> Samples() const {
    std::vector<ShapeSample> out;
    const int steps = static_cast<int>(Length() / LevelShapeCheck::SAMPLE_STEP);
    for (int k = 0; k <= steps; ++k) {
      const float arc = static_cast<float>(k) * LevelShapeCheck::SAMPLE_STEP;
      out.push_back({At(arc), arc});
    }
    // The step count is rounded down, so the last step can stop short of the hole. The end is
    // added by itself, which makes the final interval shorter than the others.
    if (out.empty() || out.back().arc < Length()) out.push_back({points_.back(), Length()});
    return out;
  }

 private:
  std::vector<glm::vec2> points_;
  std::vector<float> arcs_;
};

std::string Where(glm::vec2 p) { return fmt::format("({:.2f}, {:.2f})", p.x, p.y); }

struct ShapeBox {
  glm::vec2 low, high;
  static ShapeBox Ball(glm::vec2 c) { return {c - glm::vec2(R), c + glm::vec2(R)}; }
  static ShapeBox Of(const engine::Rect& r) { return {r.Min(), r.Max()}; }
  bool Overlaps(const ShapeBox& o) const {
    // Strict comparisons: boxes that merely touch do not overlap, so a ball just outside the
    // screen's edge counts as unseen.
    return low.x < o.high.x && o.low.x < high.x && low.y < o.high.y && o.low.y < high.y;
  }
  bool Within(const ShapeBox& o) const {
    // The tolerance lets a ball that lies exactly on the field's edge pass in spite of rounding.
    return low.x >= o.low.x - EDGE && low.y >= o.low.y - EDGE && high.x <= o.high.x + EDGE && high.y <= o.high.y + EDGE;
  }
  ShapeBox Clip(const ShapeBox& o) const { return {glm::max(low, o.low), glm::min(high, o.high)}; }
  // How far this box reaches out of `o` on its farthest side (not positive when within).
  float Outside(const ShapeBox& o) const {
    // Each axis takes the larger overhang of its two sides, and the farther axis wins. A box
    // reaching x 2.1 against a limit of 1.8 is 0.3 out; one that is inside gives zero or less.
    const glm::vec2 out = glm::max(o.low - low, high - o.high);
    return std::max(out.x, out.y);
  }
};

// A screen's view and its play field: the view's width, the field's height.
struct ShapeScreen {
  ShapeBox view, field;
};

std::vector<ShapeScreen> Screens() {
  // Every shape in between shows no more than one of the two extremes: the narrower ones
  // the design height and less width, the taller ones the design width and less height.
  std::vector<ShapeScreen> out;
  for (const float aspect : {LevelShapeCheck::LOWEST_ASPECT, LevelShapeCheck::HIGHEST_ASPECT}) {
    const glm::vec2 half = LevelShapeCheck::ScreenHalfSize(aspect);
    out.push_back({{-half, half}, {{-half.x, LevelShapeCheck::FIELD_BOTTOM}, {half.x, LevelShapeCheck::FIELD_TOP}}});
  }
  return out;
}

// Reports each stretch of consecutive samples on which `badness` finds a fault once, at its
// worst sample (the largest badness).
void EachStretch(const std::vector<ShapeSample>& samples,
                 const std::function<std::optional<float>(std::size_t)>& badness,
                 const std::function<void(std::size_t)>& report) {
  std::optional<std::size_t> worst;
  float worstValue = 0;
  // Runs one step past the last sample, where the value is empty, so a stretch that lasts to the
  // end of the path is still closed and reported. Values of none, 0.1, 0.3, 0.2, none give one
  // report, for the sample with 0.3.
  for (std::size_t i = 0; i <= samples.size(); ++i) {
    const std::optional<float> value = i < samples.size() ? badness(i) : std::nullopt;
    if (value && (!worst || *value > worstValue)) {
      worst = i;
      worstValue = *value;
    }
    if (!value && worst) {
      report(*worst);
      worst.reset();
    }
  }
}

class ShapeFaults {
 public:
  // Smooths and samples each path once, so all checks see the same places. Paths beyond
  // Paths::MAX_PATHS are not looked at.
  explicit ShapeFaults(const Attacks& level) : level_(level) {
    const std::size_t count = std::min<std::size_t>(level.pathNodes.size(), Paths::MAX_PATHS);
    for (std::size_t k = 0; k < count; ++k) {
      const ShapeTrack track(Paths::Smooth(level.pathNodes[k]));
      tracks_.push_back(track);
      samples_.push_back(track.Samples());
    }
  }

  // The order of the calls is the order of the sentences: first everything about path 0, then path
  // 1, then what concerns both.
  std::vector<std::string> Run() {
    for (std::size_t k = 0; k < tracks_.size(); ++k) {
      Field(k);
      Hole(k);
      Bends(k);
      Cannon(k);
    }
    Holes();
    Lanes();
    return faults_;
  }

 private:
  std::string Name(std::size_t k) const { return "path " + std::to_string(k); }

  void Field(std::size_t k) {
    const std::vector<ShapeSample>& s = samples_[k];
    const ShapeBox field = ShapeBox::Of(LevelShapeCheck::FIELD);
    const auto seen = [&](std::size_t i, const ShapeScreen& screen) {
      return ShapeBox::Ball(s[i].at).Overlaps(screen.view);
    };
    // The first sample whose whole ball lies in the field splits the path: before it the ball is
    // coming in and may be partly off screen, from it on the ball must stay inside.
    const auto entry =
        std::find_if(s.begin(), s.end(), [&](const ShapeSample& p) { return ShapeBox::Ball(p.at).Within(field); });
    if (entry == s.end()) {
      faults_.push_back(Name(k) + " never comes into the play field");
      // Without an entry there is no way in to tell from the rest, so this one fault stands for
      // the whole field check.
      return;
    }
    const std::size_t in = static_cast<std::size_t>(entry - s.begin());
    if (std::any_of(screens_.begin(), screens_.end(), [&](const ShapeScreen& screen) { return seen(0, screen); }))
      faults_.push_back(Name(k) + " starts on screen at " + Where(s[0].at) + "; a chain rolls in from off screen");
    // Coming in, a ball may cross the screen's side, not a HUD band.
    EachStretch(
        s,
        [&](std::size_t i) -> std::optional<float> {
          if (i >= in) return std::nullopt;
          std::optional<float> out;
          for (const ShapeScreen& screen : screens_) {
            // Only the visible part of the ball is judged. Each screen's field is as wide as its
            // view, so crossing the side is no fault, while showing above or below the field is.
            const ShapeBox shown = ShapeBox::Ball(s[i].at).Clip(screen.view);
            if (seen(i, screen) && !shown.Within(screen.field))
              out = std::max(out.value_or(0.0f), shown.Outside(screen.field));
          }
          return out;
        },
        [&](std::size_t i) {
          faults_.push_back(Name(k) + " shows outside the play field at " + Where(s[i].at) + " on its way in");
        });
    EachStretch(
        s,
        [&](std::size_t i) -> std::optional<float> {
          // Holds from the entry to the hole: a path that goes out and returns is reported once
          // for each time it leaves.
          if (i < in || ShapeBox::Ball(s[i].at).Within(field)) return std::nullopt;
          return ShapeBox::Ball(s[i].at).Outside(field);
        },
        [&](std::size_t i) {
          faults_.push_back(fmt::format("{} leaves the play field at {}, a ball reaching {:.2f} out of it", Name(k),
                                        Where(s[i].at), ShapeBox::Ball(s[i].at).Outside(field)));
        });
  }

  void Hole(std::size_t k) {
    // Taken from the level's own last waypoint, not from the smoothed track.
    const glm::vec2 hole(level_.pathNodes[k].back());
    const ShapeBox rim{hole - glm::vec2(LevelShapeCheck::HOLE_RIM), hole + glm::vec2(LevelShapeCheck::HOLE_RIM)};
    if (!rim.Within(ShapeBox::Of(LevelShapeCheck::FIELD)))
      faults_.push_back(
          fmt::format("the hole of {} at {} is not inside the play field (its rim reaches {:.2f} round it)", Name(k),
                      Where(hole), LevelShapeCheck::HOLE_RIM));
  }

  void Bends(std::size_t k) {
    const ShapeTrack& track = tracks_[k];
    const std::vector<ShapeSample>& s = samples_[k];
    const float least = LevelShapeCheck::BEND_SHARE * Sphere::SPACING;
    // The straight distance between two balls one spacing apart along the path. On a straight run
    // it equals the spacing; with a right-angled corner halfway between them it drops to about
    // 0.71 of it.
    const auto apart = [&](std::size_t i) { return glm::length(track.At(s[i].arc + Sphere::SPACING) - s[i].at); };
    EachStretch(
        s,
        [&](std::size_t i) -> std::optional<float> {
          // The last spacing before the hole is left out: At would stop at the path's end there
          // and make the balls look too close.
          if (s[i].arc + Sphere::SPACING > track.Length() || apart(i) >= least) return std::nullopt;
          // Negated because EachStretch keeps the largest value, and here the smallest distance is
          // the worst.
          return -apart(i);
        },
        [&](std::size_t i) {
          faults_.push_back(
              fmt::format("{} bends too tightly at {}: balls one spacing apart along it are {:.3f} apart there, at "
                          "least {:.3f} needed",
                          Name(k), Where(s[i].at), apart(i), least));
        });
  }

  void Cannon(std::size_t k) {
    const std::vector<ShapeSample>& s = samples_[k];
    const glm::vec2 cannon(level_.cannonPosition);
    // A rotating cannon stays in place and needs a clear circle round it; any other type is
    // checked against a band across the field.
    if (level_.shooterType == ShooterType::Rotate) {
      const float least = LevelShapeCheck::CANNON_REACH + R;
      EachStretch(
          s,
          [&](std::size_t i) -> std::optional<float> {
            const float d = glm::length(s[i].at - cannon);
            // TOUCH is slack: a path that comes just barely nearer than the limit in the message
            // is let through.
            if (d >= least - LevelShapeCheck::TOUCH) return std::nullopt;
            return -d;
          },
          [&](std::size_t i) {
            faults_.push_back(
                fmt::format("{} comes within {:.2f} of the cannon at {}; its reach and a ball need {:.2f}", Name(k),
                            glm::length(s[i].at - cannon), Where(s[i].at), least));
          });
      return;
    }
    // A sliding cannon goes anywhere across the widest field.
    const float low = cannon.y - LevelShapeCheck::SLIDE_BELOW - R, high = cannon.y + LevelShapeCheck::CANNON_REACH + R;
    // The lowest aspect gives the widest view. The added radius takes in balls whose centre is
    // past the side but which still reach into view.
    const float across = LevelShapeCheck::ScreenHalfSize(LevelShapeCheck::LOWEST_ASPECT).x + R;
    EachStretch(
        s,
        [&](std::size_t i) -> std::optional<float> {
          const glm::vec2 p = s[i].at;
          // Distance to the nearer edge of the band, positive only inside it, so the report names
          // the deepest place. In a band from 0 to 1, slack aside, y 0.3 gives 0.3 and y 0.5 gives
          // 0.5.
          const float depth = std::min(p.y - (low + LevelShapeCheck::TOUCH), (high - LevelShapeCheck::TOUCH) - p.y);
          if (std::abs(p.x) >= across || depth <= 0) return std::nullopt;
          return depth;
        },
        [&](std::size_t i) {
          faults_.push_back(
              fmt::format("{} runs through the sliding cannon's band at {}; balls keep out of y {:.2f} to {:.2f}",
                          Name(k), Where(s[i].at), low, high));
        });
  }

  bool ShareTheHole() const {
    return tracks_.size() == 2 && Paths::ShareOneHole(level_.pathNodes[0], level_.pathNodes[1]);
  }

  // Two paths share one hole or end at holes of their own; those holes' rims keep apart,
  // and neither path's chain rolls over the other's hole.
  void Holes() {
    if (tracks_.size() < 2 || ShareTheHole()) return;
    const glm::vec2 ends[2] = {glm::vec2(level_.pathNodes[0].back()), glm::vec2(level_.pathNodes[1].back())};
    const float apart = glm::length(ends[0] - ends[1]);
    if (apart < 2 * LevelShapeCheck::HOLE_RIM) {
      faults_.push_back(fmt::format("paths 0 and 1 end at holes {} and {}, {:.2f} apart; their rims need {:.2f}, or "
                                    "both paths end at one hole",
                                    Where(ends[0]), Where(ends[1]), apart, 2 * LevelShapeCheck::HOLE_RIM));
      // Holes that are too close give this fault alone, without roll-over faults on top of it.
      return;
    }
    for (std::size_t k = 0; k < 2; ++k) {
      // With two paths, 1 - k is the other one: path 0 is tested against the hole of path 1 and
      // the reverse.
      const glm::vec2 hole = ends[1 - k];
      const float clear = LevelShapeCheck::HOLE_RIM + R - LevelShapeCheck::TOUCH;
      const std::vector<ShapeSample>& s = samples_[k];
      EachStretch(
          s, [&](std::size_t i) -> std::optional<float> {
            const float d = glm::length(s[i].at - hole);
            return d < clear ? std::optional<float>(clear - d) : std::nullopt;
          },
          [&](std::size_t i) {
            faults_.push_back(fmt::format("{} rolls over the hole of path {} at {}; its balls keep {:.2f} from it",
                                          Name(k), 1 - k, Where(s[i].at), LevelShapeCheck::HOLE_RIM + R));
          });
    }
  }

  // One fault for each path with itself and one for the two paths: the closest pair within
  // LANE_SEARCH samples of the first pair found, so a shape whose lanes all cross costs no
  // more than one whose lanes keep apart.
  void Lanes() {
    constexpr std::size_t LANE_SEARCH = 200;
    // With cells as wide as the gap, two places closer than the gap lie in the same cell or in
    // neighbouring ones, so the nine cells round a sample are enough to search.
    const float cell = LevelShapeCheck::LANE_GAP;
    const auto key = [&](glm::vec2 p, int dx, int dy) {
      const auto x = static_cast<std::int64_t>(std::floor(p.x / cell)) + dx;
      const auto y = static_cast<std::int64_t>(std::floor(p.y / cell)) + dy;
      // Column in the upper 32 bits, row in the lower. The mask keeps a negative row from spilling
      // into the column: column 2, row -1 becomes 0x2ffffffff.
      return (x << 32) ^ (y & 0xffffffff);
    };
    struct Place {
      std::size_t path, index;
    };
    struct Closest {
      bool found = false;
      float apart = 0;
      glm::vec2 a{0}, b{0};
      std::size_t until = 0;  // the sample of the later path after which the search ends
    };
    // Filled while the samples are walked, so each sample meets only earlier ones: those of its
    // own path and, for path 1, those stored from path 0.
    std::unordered_map<std::int64_t, std::vector<Place>> grid;
    const glm::vec2 hole = tracks_.empty() ? glm::vec2(0) : glm::vec2(level_.pathNodes[tracks_.size() - 1].back());
    const bool shared = ShareTheHole();
    const auto nearHole = [&](glm::vec2 p) { return glm::length(p - hole) <= LevelShapeCheck::HOLE_RIM + R; };
    // First index the earlier path, second the one being walked; [1][0] stays unused. The arrays
    // hold two paths, so a larger Paths::MAX_PATHS would need larger ones.
    Closest closest[2][2];
    const auto over = [&](std::size_t p, std::size_t k, std::size_t i) {
      return closest[p][k].found && i > closest[p][k].until;
    };
    // A path's walk ends early once the search against itself is over and, for path 1, the search
    // against path 0 as well.
    for (std::size_t k = 0; k < samples_.size(); ++k)
      for (std::size_t i = 0; i < samples_[k].size() && !(over(k, k, i) && (k == 0 || over(0, k, i))); ++i) {
        const ShapeSample& a = samples_[k][i];
        for (int dx = -1; dx <= 1; ++dx)
          for (int dy = -1; dy <= 1; ++dy) {
            const auto cellAt = grid.find(key(a.at, dx, dy));
            if (cellAt == grid.end()) continue;
            for (const Place& other : cellAt->second) {
              if (over(other.path, k, i)) continue;
              Closest& pair = closest[other.path][k];
              const ShapeSample& b = samples_[other.path][other.index];
              const float d = glm::length(a.at - b.at);
              if (d >= LevelShapeCheck::LANE_GAP - LevelShapeCheck::TOUCH || (pair.found && d >= pair.apart)) continue;
              // Neighbours in one stretch of chain are close by nature. Only places more than
              // LANE_ALONG apart along the path count as two lanes.
              if (other.path == k && a.arc - b.arc <= LevelShapeCheck::LANE_ALONG) continue;
              // Paths that share a hole must meet there, so pairs with both places near it are no
              // fault.
              if (other.path != k && shared && nearHole(a.at) && nearHole(b.at)) continue;
              // Set by the first pair only; closer pairs found later keep it. A first pair at
              // sample 50 lets the search run through sample 250 and no further.
              if (!pair.found) pair.until = i + LANE_SEARCH;
              pair = {true, d, b.at, a.at, pair.until};
            }
          }
        // Stored after the search, so a sample is never compared with itself.
        grid[key(a.at, 0, 0)].push_back({k, i});
      }
    for (std::size_t k = 0; k < samples_.size(); ++k)
      if (const Closest& c = closest[k][k]; c.found)
        faults_.push_back(
            fmt::format("{} runs within {:.2f} of itself at {} and {}; stretches of chain need {:.2f} between them",
                        Name(k), c.apart, Where(c.a), Where(c.b), LevelShapeCheck::LANE_GAP));
    if (const Closest& c = closest[0][1]; c.found)
      faults_.push_back(
          fmt::format("paths 0 and 1 run within {:.2f} of each other at {} and {}; stretches of chain need "
                      "{:.2f} between them",
                      c.apart, Where(c.a), Where(c.b), LevelShapeCheck::LANE_GAP));
  }

  const Attacks& level_;
  std::vector<ShapeTrack> tracks_;
  std::vector<std::vector<ShapeSample>> samples_;
  // Worked out once per check and used by Field for both extreme screens.
  const std::vector<ShapeScreen> screens_ = Screens();
  std::vector<std::string> faults_;
};

}  // namespace

glm::vec2 LevelShapeCheck::ScreenHalfSize(float aspect) {
  const float designAspect = SafeField::DESIGN_HALF_HEIGHT / SafeField::DESIGN_HALF_WIDTH;
  // Below the design aspect the height stays and the width grows; above it the width stays and the
  // height grows. For a design half of 1.8 x 3.2, aspect 4/3 gives 2.4 x 3.2 and aspect 2 gives
  // 1.8 x 3.6.
  const float halfHeight = std::max(aspect, designAspect) * SafeField::DESIGN_HALF_WIDTH;
  return {halfHeight / aspect, halfHeight};
}

// The checker keeps only a reference to the level, which is enough because it lives no longer than
// this call. An empty list means that no check found a fault.
std::vector<std::string> LevelShapeCheck::Faults(const Attacks& level) { return ShapeFaults(level).Run(); }
