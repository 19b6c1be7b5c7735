/*
 * Checks a level's layout and describes what breaks it, one sentence per finding. Faults smooths
 * the paths, checks the cannon's place, hands each path to PathFaults for the rules that concern a
 * single path and, when there are exactly two, compares them with each other. Distances along a
 * path come from the running lengths of Arc, and the searches for points too close together go
 * through Cells, a grid of GROOVE-sized squares. The level itself is not changed.
 */
#include "play/level/PackLayout.h"

#include <fmt/format.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <optional>
#include <utility>

#include "chain/Paths.h"

namespace {

using Points = std::vector<glm::vec3>;

bool OnScreen(const glm::vec3& p) {
  return std::abs(p.x) <= PackLayout::HALF_WIDTH && std::abs(p.y) <= PackLayout::HALF_HEIGHT;
}

std::string Point(const glm::vec3& p) { return fmt::format("({:.2f}, {:.2f})", p.x, p.y); }

// Entry i is the length walked from the first point to point i: (0, 0), (3, 4), (3, 5) give 0, 5,
// 6. The leading 0 is there even when there are no points.
std::vector<float> Arc(const Points& points) {
  std::vector<float> arc{0};
  for (std::size_t i = 1; i < points.size(); ++i) arc.push_back(arc.back() + glm::length(points[i] - points[i - 1]));
  return arc;
}

// The points' indices by the groove-sized cell they lie in, so that only neighbours are
// compared.
class Cells {
 public:
  explicit Cells(const Points& points, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) cells_[Key(points[i])].push_back(i);
  }
  // Visits the points in the 3 by 3 block of cells around p until visit returns true. No indexed
  // point closer than GROOVE in the plane is missed, but farther ones are visited too, so visit
  // must measure the distance itself.
  template <class Visit>
  bool ForNear(const glm::vec3& p, Visit visit) const {
    const auto [cx, cy] = Key(p);
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (const auto found = cells_.find({cx + dx, cy + dy}); found != cells_.end())
          for (const std::size_t j : found->second)
            if (visit(j)) return true;
    return false;
  }

 private:
  static std::pair<int, int> Key(const glm::vec3& p) {
    // floor keeps the cells equally wide on both sides of zero: x = -0.1 falls in column -1, where
    // a bare cast would put it in column 0 along with 0.1.
    return {static_cast<int>(std::floor(p.x / PackLayout::GROOVE)), static_cast<int>(std::floor(p.y / PackLayout::GROOVE))};
  }
  std::map<std::pair<int, int>, std::vector<std::size_t>> cells_;
};

// Two points of the path closer than a groove that lie more than three balls apart along
// it, the first on screen.
std::optional<std::pair<glm::vec3, glm::vec3>> LanesTouch(const Points& points, const std::vector<float>& arc) {
  const Cells cells(points, points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!OnScreen(points[i])) continue;
    std::optional<std::pair<glm::vec3, glm::vec3>> touch;
    cells.ForNear(points[i], [&](std::size_t j) {
      // j > i takes each pair once, and the distance along the path keeps neighbours on the same
      // lane from counting. A pair whose earlier point is off screen is passed over, even if the
      // later one is on screen.
      if (j > i && arc[j] - arc[i] > PackLayout::LANE_ALONG && glm::length(points[i] - points[j]) < PackLayout::GROOVE)
        touch = std::pair{points[i], points[j]};
      return touch.has_value();
    });
    if (touch) return touch;
  }
  return std::nullopt;
}

void PathFaults(const Points& points, const std::string& name, const Attacks& level, float least,
                std::vector<std::string>& found) {
  // The code below reads front() and back(), which need at least one point; an empty path yields
  // no sentence.
  if (points.empty()) return;
  const std::vector<float> arc = Arc(points);
  // Starts as the whole length, which stands if no later point is on screen. Otherwise it is the
  // length up to the point before the first one on screen: with lengths 0, 2, 4.8, 5.1 and the
  // fourth point the first on screen, it is 4.8, inside the 4.5 to 7.5 allowed.
  float unseen = arc.back();
  for (std::size_t i = 1; i < points.size(); ++i)
    if (OnScreen(points[i])) {
      unseen = arc[i - 1];
      break;
    }
  if (unseen < PackLayout::UNSEEN_LOW || unseen > PackLayout::UNSEEN_HIGH)
    found.push_back(fmt::format("{}: runs {:.2f} out of sight before it comes on screen; a wave's entry rush needs {} to {}",
                                name, unseen, PackLayout::UNSEEN_LOW, PackLayout::UNSEEN_HIGH));
  // A segment counts in full if its end point is on screen and not at all otherwise. Stretches
  // after the path leaves and returns are added too.
  float shown = 0;
  for (std::size_t i = 1; i < points.size(); ++i)
    if (OnScreen(points[i])) shown += arc[i] - arc[i - 1];
  if (shown < least) found.push_back(fmt::format("{}: shows {:.1f} units; this level needs {:.0f}", name, shown, least));
  if (!OnScreen(points.back())) found.push_back(fmt::format("{}: the hole {} is off screen", name, Point(points.back())));
  const glm::vec3 cannon(glm::vec2(level.cannonPosition), 0);
  // Finds the path point nearest the cannon, ignoring z. The distance is to the points, not to the
  // segments between them.
  const glm::vec3* near = &points.front();
  for (const glm::vec3& p : points)
    if (glm::length(glm::vec2(p - cannon)) < glm::length(glm::vec2(*near - cannon))) near = &p;
  const float clearance = glm::length(glm::vec2(*near - cannon));
  if (clearance < PackLayout::CANNON_CLEARANCE)
    found.push_back(fmt::format("{}: passes {:.2f} from the cannon at {}; it keeps {} clear", name, clearance,
                                Point(*near), PackLayout::CANNON_CLEARANCE));
  if (const auto lanes = LanesTouch(points, arc))
    found.push_back(fmt::format("{}: lanes at {} and {} are {:.2f} apart, less than a groove ({})", name,
                                Point(lanes->first), Point(lanes->second), glm::length(lanes->first - lanes->second),
                                PackLayout::GROOVE));
}

}  // namespace

std::vector<std::string> PackLayout::Faults(const Attacks& level) {
  std::vector<Points> paths;
  for (const auto& nodes : level.pathNodes) paths.push_back(Paths::Smooth(nodes));
  std::vector<std::string> found;
  if (!OnScreen(level.cannonPosition))
    found.push_back(fmt::format("the cannon {} is off screen", Point(level.cannonPosition)));
  // Exactly two paths, or at least one scene object, lower the length required on screen from 13
  // to 9.
  const float least = paths.size() == 2 || !level.sceneObjects.empty() ? SHOWN_SHARED : SHOWN_ALONE;
  for (std::size_t k = 0; k < paths.size(); ++k) PathFaults(paths[k], fmt::format("path {}", k), level, least, found);
  if (paths.size() == 2) {
    // They keep apart except where both run into their one hole.
    const auto apart = [](const Points& p) { return p.size() > SHARED_RUN_IN ? p.size() - SHARED_RUN_IN : 0; };
    // The last 8 points of each path are left out: of 30 points, 22 are compared, and a path of 8
    // or fewer has none. Unlike LanesTouch, this also counts points off screen. The first clash
    // ends the search, so it adds at most one sentence.
    const Cells other(paths[1], apart(paths[1]));
    for (std::size_t i = 0; i < apart(paths[0]); ++i) {
      const glm::vec3& p = paths[0][i];
      bool clash = false;
      other.ForNear(p, [&](std::size_t j) {
        const glm::vec3& q = paths[1][j];
        if (glm::length(p - q) >= GROOVE) return false;
        found.push_back(fmt::format("paths 0 and 1: {} and {} are {:.2f} apart, less than a groove ({})", Point(p), Point(q),
                                    glm::length(p - q), GROOVE));
        clash = true;
        return true;
      });
      if (clash) break;
    }
  }
  return found;
}
