/*
 * Feeds waves of balls onto one path, drives them each frame and keeps the ball list and colour
 * counts in step until the path is cleared. Start puts the level's scenery in place and launches
 * the Spawning routine, which walks the waves and holds each new ball back until the last one has
 * rolled far enough from waypoint 0. A spawned ball reports its own end to OnSphereDestroyed,
 * which takes it off the lists. The path counts as cleared once spawning has finished and only
 * stones and pushers remain, so both the end of spawning and a removal check for it. Pause and
 * reversal act on all chains and end by timers.
 */
#include "chain/SphereController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "chain/ChainOutlet.h"
#include "chain/Const.h"
#include "chain/GameState.h"
#include "chain/Paths.h"
#include "chain/WaveTokens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Timer.h"
#include "kit/scenes/Tags.h"
#include "kit/sound/Sound.h"

namespace {

double Now() { return engine::Time::time; }

// Matches by address, and a ball that is not in the list is no error. The rest keep their order,
// which the chain's list needs because neighbours in it are neighbours on the path.
void EraseFirst(std::vector<engine::Ref<Sphere>>& list, const Sphere& sphere) {
  auto it = std::find_if(list.begin(), list.end(), [&](const engine::Ref<Sphere>& s) { return s.Get() == &sphere; });
  if (it != list.end()) list.erase(it);
}

// Counts of the values still in a pool, by their place in it, so that the k-th value left
// is found in logarithmic time (a Fenwick tree). Drawing many values from a long pool is
// then linear-logarithmic, not quadratic, and draws exactly what erasing from a list would.
class RemainingPlaces {
 public:
  // Builds the tree in one pass: each node hands its finished sum to the next node that covers it,
  // i plus its lowest set bit (6 hands on to 8). For size 5 the nodes 1 to 5 hold 1, 2, 1, 4, 1.
  explicit RemainingPlaces(std::size_t size) : tree_(size + 1, 0) {
    for (std::size_t i = 1; i <= size; ++i) {
      tree_[i] += 1;
      if (const std::size_t up = i + (i & (~i + 1)); up <= size) tree_[up] += tree_[i];
    }
    // The largest power of two not above the size, where Find starts its descent: 4 for size 5.
    for (step_ = 1; step_ * 2 <= size; step_ *= 2) {}
  }

  // The place (from 0) of the value that is `k`-th (from 0) among those left.
  std::size_t Find(std::size_t k) const {
    // Skips a block of places whenever it holds no more than k values, and takes its count off k.
    // With 5 places and place 1 removed, k = 2 passes over the block of 4 (3 left), takes the
    // block of 2 (1 left, k = 1), then the block of 1 (k = 0), and ends at place 3. The caller
    // must keep k below the number of values left.
    std::size_t at = 0;
    for (std::size_t step = step_; step > 0; step /= 2)
      if (at + step < tree_.size() && static_cast<std::size_t>(tree_[at + step]) <= k) {
        at += step;
        k -= static_cast<std::size_t>(tree_[at]);
      }
    return at;
  }

  // Lowers every node that covers the place. A place must be removed only once, or the counts no
  // longer match what is left.
  void Remove(std::size_t place) {
    for (std::size_t i = place + 1; i < tree_.size(); i += i & (~i + 1)) --tree_[i];
  }

 private:
  std::vector<int> tree_;
  std::size_t step_ = 0;
};

}  // namespace

void SphereController::Awake() {
  instance = this;
  currentTypes.clear();
}

// Clears what would otherwise carry over from the level before: colour counts, the same-colour
// streak, the wave delay, a pause and the aim. A null level is accepted and leaves five colours;
// SetUp and Spawning then put nothing on the path.
void SphereController::StartLevel(std::shared_ptr<const Attacks> level) {
  attacks = std::move(level);
  currentTypes.clear();
  lastSphere = 0;
  sameSpheres = 0;
  ballColor = attacks ? attacks->colorball : 5;
  beginDelayTime = 0;
  endPausedTime = 0;
  isPausing = false;
  Sphere::aimDirection = {0, 1, 0};
}

// The scenery comes first, since the balls need the path it brings. Spawning begins with a wait,
// so no ball appears during this call.
void SphereController::Start() {
  SetUp();
  if (ChainOutlet* outlet = ChainOutlet::current; outlet && attacks) outlet->SetUpShooter(*attacks);
  engine::StartRoutine(*this, Spawning());
  if (attacks) ballColor = attacks->colorball;
}

void SphereController::Update() {
  // The length is read again on every pass: a ball that falls into the hole leaves the
  // list during its own update.
  for (std::size_t i = 0; i < spheres.size(); ++i)
    if (Sphere* s = spheres[i].Get()) s->MyUpdate();
  // Each entry is taken off the queue before its ball runs, so the ball may change the queue
  // meanwhile. A ball queued during this loop still gets its turn in the same frame, so one that
  // queued itself each time would keep the loop from ending.
  while (!lateUpdateSpheres.empty()) {
    const engine::Ref<Sphere> s = lateUpdateSpheres.front();
    lateUpdateSpheres.erase(lateUpdateSpheres.begin());
    if (Sphere* sphere = s.Get()) sphere->MyLateUpdate();
  }
  // Comes after both passes, so it works from where the balls stand at the end of this frame's
  // moves.
  KeepRearRunRolling();
}

// ---- path ----

void SphereController::SetUp() {
  if (!attacks) return;
  defaultSpeed = attacks->speed;
  engine::Scene& scene = GetScene();
  // The old backdrop and path go before the new ones are made, so the search by tag cannot pick up
  // the new objects.
  for (const char* tag : {Tags::BACKDROP, Tags::PATH_HOLDER})
    for (engine::GameObject* old : scene.FindGameObjectsWithTag(tag)) scene.Destroy(*old);
  const glm::quat unturned(1, 0, 0, 0);
  if (attacks->quad) scene.Instantiate(attacks->quad, attacks->quadPosition, unturned, nullptr, "Quad");
  if (attacks->paths) scene.Instantiate(attacks->paths, attacks->pathsPosition, unturned, nullptr, "Paths");
}

// Gives the shared empty path when no Paths object exists or the index is out of range, so callers
// test for an empty path and never for null.
const Waypoints& SphereController::GetWaypoints() const {
  const Paths* paths = Paths::instance.Get();
  if (!paths || index < 0 || index >= Paths::MAX_PATHS) return Waypoints::NoPath();
  return paths->waypoints[static_cast<std::size_t>(index)];
}

std::optional<glm::vec3> SphereController::GetPosition(const glm::vec3& marker, int pathMarker, int side,
                                                       float distance, int& outPathIndex) const {
  // When the path has no such point, outPathIndex keeps the value the caller gave it.
  auto point = GetWaypoints().GetPosition(marker, pathMarker, side, distance);
  if (!point) return std::nullopt;
  outPathIndex = point->pathIndex;
  return point->position;
}

// The straight line from waypoint 0 to the rearmost ball, not the length along the path. An empty
// chain also gives 0, which reads as no room at the entrance, so the spawning code tests for an
// empty chain separately.
float SphereController::DistanceToLast() const {
  const Waypoints& path = GetWaypoints();
  if (spheres.empty() || path.Empty()) return 0;
  const Sphere* last = spheres.back().Get();
  return last ? glm::length(path[0] - last->Location()) : 0.0f;
}

// The front ball's distance to the hole, rounded to two decimals: 3.14159 gives 3.14, and the
// exact tie 0.125 gives 0.12. There is no value when the chain is empty.
std::optional<float> SphereController::KhoangCachLo() const {
  if (spheres.empty()) return std::nullopt;
  const Sphere* front = spheres.front().Get();
  if (!front) return std::nullopt;
  // nearbyint rounds half to even in the default rounding mode.
  return static_cast<float>(std::nearbyint(static_cast<double>(front->GetDistanceToEnd()) * 100.0) / 100.0);
}

// ---- spawning ----

engine::Routine SphereController::Spawning() {
  co_await engine::Wait(TRACE_WAIT);
  SpawnTrace();
  co_await engine::Wait(FIRST_WAVE_WAIT);
  const std::shared_ptr<const Attacks> level = attacks;  // the waves stay alive while we walk them
  if (level) {
    for (std::size_t i = 0; i < level->attacks.size(); ++i) {
      const Attack& attack = level->attacks[i];
      currentWave_ = static_cast<int>(i);
      beginDelayTime = Now();
      // The delay is an upper limit: once a poll finds the path empty, the wave comes after
      // EMPTY_PATH_WAIT instead of the rest of its delay.
      while (Now() - beginDelayTime < attack.delay) {
        co_await engine::Wait(DELAY_POLL);
        if (spheres.empty()) {
          co_await engine::Wait(EMPTY_PATH_WAIT);
          break;
        }
      }
      // The path with index 1 starts its first wave 4 to 7 whole seconds later, as the upper bound
      // is not drawn.
      if (i == 0 && index == 1) co_await engine::Wait(static_cast<float>(engine::Random::Range(4, 8)));
      while (isPausing && Now() < endPausedTime) co_await engine::Wait(static_cast<float>(endPausedTime - Now()));
      // A wave must not enter during a reversal, when balls roll back towards the entrance, nor
      // while the last ball is still too close for a separate run.
      while (GameState::IsBackwarding() || (!spheres.empty() && DistanceToLast() < NEW_SEGMENT_GAP))
        co_await engine::Wait(ENTRY_HOLD_POLL);
      // Awaiting the wave means that the next wave's delay starts only when this one is wholly on
      // the path.
      if (attack.IsRandom())
        co_await SpawnRandomWave(attack);
      else
        co_await SpawnListedWave(attack);
    }
  }
  // Must be set before the check below, because ReportIfCleared does nothing while waves are still
  // to come.
  completeSpawning = true;
  // The last wave may have been cleared away before its pusher came (no pusher is put on
  // an empty path); then no later removal would report the path.
  if (spheres.empty()) ReportIfCleared();
}

void SphereController::SpawnTrace() {
  ChainTemplates* templates = ChainTemplates::current;
  if (!templates || !attacks) return;
  // Templates are ordered by number of paths, so two paths use entry 1. A count of 0 wraps round
  // to a huge index, which the size check then rejects.
  const auto entry = static_cast<std::size_t>(attacks->numPaths - 1);
  if (entry >= templates->trace.size() || !templates->trace[entry]) return;
  engine::GameObject& marker =
      GetScene().Instantiate(templates->trace[entry], glm::vec3(0), glm::quat(1, 0, 0, 0), &Object(), "Trace");
  if (Sphere* trace = marker.GetComponent<Sphere>()) trace->Init(*this);
}

engine::Routine SphereController::SpawnRandomWave(const Attack& attack) {
  lastSphere = engine::Random::Range(0, NormalTemplateCount());
  const int n = engine::Random::Range(attack.ballFrom, attack.ballTo + 1);
  if (ChainOutlet* outlet = ChainOutlet::current) outlet->OnWaveStart(index, currentWave_, n);

  // Followers are numbered by how many balls remain when they are spawned: N down to 2,
  // and 1 is the pusher.
  std::vector<int> pool;
  // With n = 4 the pool is 2, 3, 4: the first ball is the lead spawned before the loop, and three
  // followers and a pusher come after it.
  for (int k = 2; k <= n; ++k) pool.push_back(k);
  // The kind drawn for each follower number; a number is drawn at most once.
  std::vector<std::optional<Type>> drawnKind(static_cast<std::size_t>(std::max(n, 0)) + 1);
  // All rows draw from one shrinking pool, so when it runs short the earlier rows are served
  // first. With a pool of three, 2 hidden and 2 black balls give 2 hidden, 1 black and nothing for
  // the later rows.
  const std::pair<int, Type> draws[] = {
      {attack.numHidden, Type::Hidden}, {attack.numBlack, Type::Black}, {attack.numGhost, Type::Ghost}, {attack.numStone, Type::Stone}};
  for (const auto& [count, kind] : draws)
    for (const int number : GetRandomValues(pool, count)) drawnKind[static_cast<std::size_t>(number)] = kind;

  Spawn(true);
  // Set after the first ball has joined the list, since GetSlowDownTime goes by the number of
  // balls on the path.
  endSlowDownTime = Now() + GetSlowDownTime();
  int remaining = n;
  while (remaining > 0) {
    // Set before the wait, so it already holds during the frames in which only the pusher is
    // missing.
    pusherAloneToCome_ = remaining == 1;
    co_await engine::NextFrame();
    if (spheres.empty()) {
      // No pusher is put on an empty path.
      if (remaining == 1) {
        remaining = 0;
      } else {
        Spawn(true);
        --remaining;
      }
      continue;
    }
    // A wide gap means the last ball has run ahead, so the next ball leads a run of its own. The
    // pusher is the exception: it is linked to the last ball however wide the gap is. With less
    // than one diameter of room nothing spawns and the next frame tries again.
    const float d = DistanceToLast();
    if (d >= NEW_SEGMENT_GAP && remaining != 1) {
      Spawn(true);
      --remaining;
    } else if (d >= Sphere::SPACING) {
      Spawn(false, remaining == 1 ? std::optional<Type>(Type::Pusher) : drawnKind[static_cast<std::size_t>(remaining)]);
      --remaining;
    }
  }
  pusherAloneToCome_ = false;
}

engine::Routine SphereController::SpawnListedWave(const Attack& attack) {
  const std::vector<std::string> tokens = WaveTokens::Split(attack.listBalls);
  if (ChainOutlet* outlet = ChainOutlet::current) outlet->OnWaveStart(index, currentWave_, static_cast<int>(tokens.size()));
  int k = 0;
  for (const std::string& text : tokens) {
    const WaveToken token = WaveTokens::Read(text);
    std::optional<Type> kind = token.kind;
    // A token that names neither a kind nor any colour leaves kind empty, and Spawn then draws a
    // colour with GetNormalRandom, which favours repeats. This draw is even.
    if (!kind && token.anyColour) kind = NormalKind(engine::Random::Range(0, NORMAL_COLOURS));
    Sphere* ball = nullptr;
    if (k == 0) {
      ball = Spawn(true, kind);
      endSlowDownTime = Now() + GetSlowDownTime();
    } else {
      // Waits frame by frame until there is room for one ball. The gap for a new run is tested
      // first, because a gap that wide would also pass the test for a linked ball.
      for (;;) {
        if (spheres.empty() || DistanceToLast() >= NEW_SEGMENT_GAP) {
          ball = Spawn(true, kind);
          break;
        }
        if (DistanceToLast() >= Sphere::SPACING) {
          ball = Spawn(false, kind);
          break;
        }
        co_await engine::NextFrame();
      }
    }
    // Spawn gives null when the kind has no template; the token is then skipped but still counted.
    if (ball) ball->iceLayer = token.iceLayers;
    ++k;
  }
  // No pusher is put on an empty path, as it would have no run to push.
  if (!spheres.empty()) Spawn(false, Type::Pusher);
}

// Makes a ball and enters it at the rear of the chain. It goes under the holder before Init places
// it, and it is linked to the last ball before it joins the list itself, or it would find itself
// as the last one. Each count made here has its counterpart in OnSphereDestroyed; a hidden ball
// counts as the colour it hides.
Sphere* SphereController::Spawn(bool isLeader, std::optional<Type> type) {
  Sphere* sphere = type ? Spawn(GetScene(), *type) : SpawnRandom();
  if (!sphere) return nullptr;
  sphere->Object().SetParent(&Object(), false);
  sphere->Init(*this);
  if (!isLeader && !spheres.empty())
    if (Sphere* last = spheres.back().Get()) sphere->SetLeader(last);
  sphere->onDestroyed.Subscribe(*this, [this](Sphere& gone) { OnSphereDestroyed(gone); });
  sphere->status = Sphere::Status::Moving;
  spheres.emplace_back(sphere);
  if (type == Type::Pusher)
    listPushers.emplace_back(sphere);
  else if (type == Type::Stone)
    listStones.emplace_back(sphere);
  else if (IsNormalKind(sphere->type))
    Add2ListTypes(sphere->type);
  else if (sphere->type == Type::Hidden)
    Add2ListTypes(sphere->hiddenType);
  return sphere;
}

int SphereController::NormalTemplateCount() {
  const ChainTemplates* templates = ChainTemplates::current;
  return templates ? static_cast<int>(templates->spheres.size()) : 0;
}

// Makes a ball that belongs to no chain yet: no parent, no links and no place in the list. Returns
// null when the template is absent.
Sphere* SphereController::Spawn(engine::Scene& scene, std::optional<Type> type) {
  ChainTemplates* t = ChainTemplates::current;
  if (!t) return nullptr;
  const int colours = attacks ? attacks->colorball : ballColor;
  const auto pick = [](const std::vector<engine::Template>& list, int i) -> const engine::Template* {
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(i)] : nullptr;
  };

  const engine::Template* build = nullptr;
  int colourIndex = 0;
  if (!type) {
    // Draws evenly among the kinds still on the path, whatever their numbers: with 9 balls of one
    // colour and 1 of another, each has an even chance. With none counted, any of the level's
    // colours may come.
    const int c = currentTypes.empty()
                      ? engine::Random::Range(0, colours)
                      : ColourOf(currentTypes[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(currentTypes.size())))].type);
    build = pick(t->spheres, c);
  } else if (IsNormalKind(*type)) {
    build = pick(t->spheres, ColourOf(*type));
  } else {
    switch (*type) {
      case Type::MultiColor: build = &t->multiColor; break;
      case Type::Bomb: build = &t->bomb; break;
      case Type::Fire: build = &t->fire; break;
      case Type::BombTime: build = &t->bombTime; break;
      case Type::Stone: build = &t->stone; break;
      case Type::Color:
        colourIndex = engine::Random::Range(0, static_cast<int>(t->sphereColors.size()));
        build = pick(t->sphereColors, colourIndex);
        break;
      case Type::Pusher: build = &t->pusher; break;
      case Type::Ultimate: build = &t->ultimate; break;
      case Type::Thunder: build = &t->thunder; break;
      case Type::Laser: build = &t->laser; break;
      case Type::Arrow: build = &t->arrow; break;
      case Type::Hidden: build = &t->hidden; break;
      case Type::Ghost: build = &t->ghost; break;
      case Type::Black: build = &t->black; break;
      default: break;  // WillExplode and Trace have no ball of their own
    }
  }
  if (!build || !*build) return nullptr;

  engine::GameObject& object = scene.Instantiate(*build, glm::vec3(0), glm::quat(1, 0, 0, 0), nullptr, "Sphere");
  Sphere* sphere = object.GetComponent<Sphere>();
  if (!sphere) {
    scene.Destroy(object);
    return nullptr;
  }
  if (type == Type::Color) sphere->colorIndex = colourIndex;
  // Uses the same generator as visible balls, so a hidden ball moves the colour sequence and its
  // streak on as well.
  if (type == Type::Hidden) sphere->hiddenType = NormalKind(GetNormalRandom());
  return sphere;
}

Sphere* SphereController::SpawnRandom() { return Spawn(GetScene(), NormalKind(GetNormalRandom())); }

// Draws a step from the last colour rather than a colour, so step 0 repeats it. With a coefficient
// of 200 the weights add up to 600 and a repeat has a chance of one in three; r = 250 passes the
// first weight, leaves 50 and gives step 1. From colour 3 of 5, step 1 leads to colour 4, and step
// 4 wraps round to colour 2.
int SphereController::GetNormalRandom() {
  const Attacks* level = attacks.get();
  const int coef = level ? level->sameBallCoef : 200;
  const int maxSame = level ? level->maxSameBalls : 4;
  const int colours = std::max(1, level ? level->colorball : ballColor);

  const float weights[5] = {static_cast<float>(coef), 100, 100, 100, 100};
  float r = (weights[0] + weights[1] + weights[2] + weights[3] + weights[4]) * engine::Random::Value();
  // Also the result when rounding leaves r at or above the last weight.
  int step = 4;
  for (int j = 0; j < 5; ++j) {
    if (r < weights[j]) {
      step = j;
      break;
    }
    r -= weights[j];
  }
  // Counts the streak including this ball. With a limit of 4, a fifth repeat in a row is replaced
  // by a step of at least 1, and the streak starts again at 1.
  sameSpheres = step == 0 ? sameSpheres + 1 : 1;
  if (sameSpheres > maxSame) {
    sameSpheres = 1;
    step = engine::Random::Range(1, colours);
  }
  lastSphere = ((lastSphere + step) % colours + colours) % colours;
  return lastSphere;
}

// Draws up to num different values and takes them out of the pool, which keeps its order. Asking
// for more than the pool holds gives all of it. Values come back in the order drawn.
std::vector<int> SphereController::GetRandomValues(std::vector<int>& pool, int num) {
  std::vector<int> drawn;
  if (num <= 0 || pool.empty()) return drawn;
  RemainingPlaces places(pool.size());
  // Drawn places are only marked during the loop, since the tree's places refer to the pool as it
  // was at the start; the pool is closed up afterwards in one pass.
  std::vector<bool> taken(pool.size(), false);
  for (std::size_t left = pool.size(); static_cast<int>(drawn.size()) < num && left > 0; --left) {
    const auto k = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(left)));
    const std::size_t place = places.Find(k);
    drawn.push_back(pool[place]);
    taken[place] = true;
    places.Remove(place);
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < pool.size(); ++i)
    if (!taken[i]) pool[kept++] = pool[i];
  pool.resize(kept);
  return drawn;
}

// ---- colour counts ----

void SphereController::Add2ListTypes(Type type) {
  auto it = std::find_if(currentTypes.begin(), currentTypes.end(), [&](const SphereType& t) { return t.type == type; });
  // A new kind starts at 0 because the line below counts the ball in either case.
  if (it == currentTypes.end()) it = currentTypes.insert(currentTypes.end(), SphereType{type, 0});
  ++it->number;
}

void SphereController::RemoveFromListTypes(Type type) {
  auto it = std::find_if(currentTypes.begin(), currentTypes.end(), [&](const SphereType& t) { return t.type == type; });
  if (it == currentTypes.end()) return;
  // A kind leaves the list with its last ball, so a colour drawn from currentTypes is one the path
  // still holds. Kinds that were never counted are ignored above.
  if (--it->number <= 0) currentTypes.erase(it);
}

void SphereController::ChangeSphereType(Sphere& sphere, Type newType) {
  // The old kind must be read before it is overwritten. A hidden ball was counted under its hidden
  // colour, so that is the count to lower.
  RemoveFromListTypes(sphere.type == Type::Hidden ? sphere.hiddenType : sphere.type);
  sphere.type = newType;
  if (IsNormalKind(newType)) Add2ListTypes(newType);
}

void SphereController::OnSphereDestroyed(Sphere& sphere) {
  EraseFirst(spheres, sphere);
  if (IsNormalKind(sphere.type)) {
    RemoveFromListTypes(sphere.type);
  } else {
    switch (sphere.type) {
      case Type::Pusher: EraseFirst(listPushers, sphere); break;
      case Type::MultiColor: EraseFirst(listMultiColors, sphere); break;
      case Type::Hidden: RemoveFromListTypes(sphere.hiddenType); break;
      case Type::Stone: EraseFirst(listStones, sphere); break;
      default: break;
    }
  }
  // Stored before the check, which starts the bonus parade from this place.
  lastRemoved_ = {sphere.Location(), sphere.pathIndex};
  ReportIfCleared();
}

void SphereController::ReportIfCleared() {
  // Reports a path once at most. Without a removed ball there is no place for the parade to start
  // from.
  if (!completeSpawning || cleared_ || !lastRemoved_) return;
  // Stones never explode and pushers only push: a path holding nothing else is cleared,
  // however many pushers are left (none, or one per wave still behind the stones).
  const auto inert = [](const Sphere* s) { return s->type == Type::Stone || s->type == Type::Pusher; };
  // An empty list passes this test too, so a path with no balls at all is cleared.
  if (!std::all_of(spheres.begin(), spheres.end(), [&](const auto& s) { return s && inert(s.Get()); })) return;
  cleared_ = true;
  GiveComplimentOnComplete(lastRemoved_->position, lastRemoved_->pathIndex);
  if (ChainOutlet* outlet = ChainOutlet::current) outlet->OnCompletePath(index);
}

void SphereController::GiveComplimentOnComplete(const Sphere& last) {
  GiveComplimentOnComplete(last.Location(), last.pathIndex);
}

// Collects points 2 units apart from the last ball's place up to the end of the path; the first is
// the place itself, so there is always at least one bonus.
void SphereController::GiveComplimentOnComplete(const glm::vec3& from, int pathIndex) {
  std::vector<glm::vec3> positions{from};
  glm::vec3 marker = from;
  int at = pathIndex;
  // Each search goes on from the point just found, so it advances whatever the length of
  // the segments.
  while (auto point = GetWaypoints().GetPosition(marker, at, +1, 2.0f)) {
    positions.push_back(point->position);
    marker = point->position;
    at = point->pathIndex;
  }
  if (ChainOutlet* outlet = ChainOutlet::current)
    outlet->SetCompleteTime(Now() + 1.0 + 0.2 * static_cast<double>(positions.size()));
  engine::StartRoutine(*this, ParadeBonuses(std::move(positions)));
}

// Takes the list by value, because the routine goes on long after its caller has returned.
engine::Routine SphereController::ParadeBonuses(std::vector<glm::vec3> positions) {
  for (const glm::vec3& position : positions) {
    co_await engine::Wait(0.2f);
    if (ChainOutlet* outlet = ChainOutlet::current) outlet->GiveCompliment(position, 1000);
  }
}

// ---- speed control ----

float SphereController::GetSlowDownTime() const {
  // Several paths halve the time: a short chain on a single path gets 5 s, a long one on two paths
  // 1.5 s.
  const float paths = attacks && attacks->numPaths > 1 ? 0.5f : 1.0f;
  const float rush = static_cast<int>(spheres.size()) < SHORT_RUSH_BALLS ? Sphere::SLOWDOWN_TIME_LONG : Sphere::SLOWDOWN_TIME_SHORT;
  return paths * rush;
}

// Without an outlet there is no owner for the timer that ends the pause, so none is begun.
void SphereController::Pause() {
  ChainOutlet* outlet = ChainOutlet::current;
  if (!outlet) return;
  isPausing = true;
  endPausedTime = Now() + Const::PAUSE_TIME;
  // Each use schedules its own end, so of two overlapping uses the first end stops it.
  engine::Timer::Schedule(outlet->LevelOwner(), Const::PAUSE_TIME, [] { isPausing = false; });
  Sound::Play(Sound::Others::Pause, 0.5f);
}

// A reversal cancels a running pause. The pause's own timer still fires later and merely clears
// the flag again.
void SphereController::Backward() {
  if (!ChainOutlet::current) return;
  isPausing = false;
  GameState::BeginBackwarding();
  ScheduleBackwardEnd(Const::BACKWARD_TIME);
  Sound::Play(Sound::Others::MoveBack, 0.5f);
}

// The same kind of reversal with a length of its own, after which the outlet is told to resume
// play.
void SphereController::BackwardAds() {
  ChainOutlet* outlet = ChainOutlet::current;
  if (!outlet) return;
  GameState::BeginBackwarding();
  ScheduleBackwardEnd(Const::BACKWARD_TIME_ADS);
  outlet->ResumePlaying();
  Sound::Play(Sound::Others::MoveBack, 0.5f);
}

// Needs a current outlet, which both callers have checked. The timer belongs to the level and
// holds no chain, so it does not depend on the chain that asked for the reversal.
void SphereController::ScheduleBackwardEnd(float delay) {
  // Overlapping runs stack: each ends one Backwarding entry; while another remains, the
  // balls back at the default speed turn back again on the next frame.
  engine::Timer::Schedule(ChainOutlet::current->LevelOwner(), delay, [] {
    // The outlet is looked up again when the timer fires, since it may have changed since then.
    // The game state's entry is ended even when there is no outlet.
    if (ChainOutlet* outlet = ChainOutlet::current)
      for (SphereController* chain : outlet->Chains())
        if (chain) chain->EndBackwarding();
    GameState::EndBackwarding();
  });
}

// Only lead balls that are turned back need ending, as followers take their places from the ball
// ahead.
void SphereController::EndBackwarding() {
  for (std::size_t i = 0; i < spheres.size(); ++i)
    if (Sphere* s = spheres[i].Get(); s && s->IsHeader() && s->isBackwarding) s->EndBackwarding();
}
