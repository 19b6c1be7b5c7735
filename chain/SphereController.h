#pragma once
// One chain on one path: its balls (front first), the routine that feeds the level's
// waves onto the path start, the per-frame pass over its balls, the colours on the board,
// the report that its path is cleared, and the chain-wide speed commands (pause item,
// backward runs).
//
// Spawning timeline, from the chain's first frame: a trace marker after 0.5 s, the first
// wave 3 s later (path 1 waits another 4 to 7 s), then wave after wave, each after its
// delay and once the path start has room.
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "chain/Attacks.h"
#include "chain/Sphere.h"
#include "chain/SphereType.h"
#include "chain/Waypoints.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class SphereController : public engine::Component {
 public:
  using Type = SphereKind;

  static constexpr float TRACE_WAIT = 0.5f;        // until the trace marker
  static constexpr float FIRST_WAVE_WAIT = 3.0f;   // from the trace marker to the first wave
  static constexpr float DELAY_POLL = 0.2f;        // a wave's delay is checked this often
  static constexpr float EMPTY_PATH_WAIT = 1.0f;   // an empty path cuts a delay short after this
  static constexpr float ENTRY_HOLD_POLL = 1.0f;   // a wave waiting for room checks this often
  static constexpr float NEW_SEGMENT_GAP = 2 * Sphere::SPACING;  // 1.04: a new ball leads its own run
  static constexpr int SHORT_RUSH_BALLS = 10;
  static constexpr int EXPLOSION_POINTS = 13;         // a group of n scores n x (n + 1) x 13
  static constexpr int CLEARED_WAVE_POINTS = 10000;   // a pusher whose wave is gone
  static constexpr float REVERSE_WAIT = 0.3f;         // a run rolls back this long after an explosion

  // The chain's balls and pushers, index 0 the front (nearest the hole).
  std::vector<engine::Ref<Sphere>> spheres;
  int index = 0;  // path number
  double endSlowDownTime = 0;
  std::vector<engine::Ref<Sphere>> listPushers;
  std::vector<engine::Ref<Sphere>> listStones;
  std::vector<engine::Ref<Sphere>> listMultiColors;
  float defaultSpeed = 0.5f;
  bool completeSpawning = false;
  std::vector<engine::Ref<Sphere>> lateUpdateSpheres;

  // Shared by the chains of a level.
  static inline engine::Ref<SphereController> instance;  // the chain created last
  static inline std::shared_ptr<const Attacks> attacks;  // set before the chains are made
  static inline std::vector<SphereType> currentTypes;
  // A new level's chains start from these, whatever the level before left in them.
  static void StartLevel(std::shared_ptr<const Attacks> level);
  static inline int lastSphere = 0;
  static inline int sameSpheres = 0;
  static inline int ballColor = 5;
  static inline double beginDelayTime = 0;
  static inline double endPausedTime = 0;
  static inline bool isPausing = false;
  // Counts down hits on a kind of boss: each exploding group whose last ball is black.
  static inline int a = 0;

  void Awake() override;
  // Sets up the path, starts spawning.
  void Start() override;
  // The chain pass: every ball's MyUpdate front to back, then the late-update queue.
  void Update() override;

  // Replaces the backdrop and the path holder with fresh copies from the level.
  void SetUp();
  // This chain's path (empty before any path holder exists).
  const Waypoints& GetWaypoints() const;
  std::optional<glm::vec3> GetPosition(const glm::vec3& marker, int pathMarker, int side, float distance,
                                       int& outPathIndex) const;
  // Straight-line distance from waypoint 0 to the ball spawned last; 0 with no balls.
  float DistanceToLast() const;
  // The front's distance to the hole, to 2 decimals (half to even); none with no balls.
  std::optional<float> KhoangCachLo() const;

  // Puts a new ball at the path start, leading a new run or following the last ball.
  // With no kind, the colour comes from the colour rule.
  Sphere* Spawn(bool isLeader, std::optional<Type> type = std::nullopt);
  // The ball factory: a new, unbound ball of the kind (any colour on the board for none).
  static Sphere* Spawn(engine::Scene& scene, std::optional<Type> type);
  Sphere* SpawnRandom();
  // The colour rule: mostly a step away from the last colour, sometimes the same again,
  // never more than maxSameBalls in a row.
  static int GetNormalRandom();
  // Up to `num` distinct values drawn from `pool`, each uniform over what is left; the
  // drawn values leave the pool.
  static std::vector<int> GetRandomValues(std::vector<int>& pool, int num);
  static void Add2ListTypes(Type type);
  static void RemoveFromListTypes(Type type);
  static void ChangeSphereType(Sphere& sphere, Type newType);
  // A ball of this chain is gone: off the lists, off the counts, and the path-cleared
  // report once every wave is spawned and only stones and one last entry are left.
  void OnSphereDestroyed(Sphere& sphere);
  // The bonus parade from the last removed ball's place to the hole, every 2 units.
  void GiveComplimentOnComplete(const Sphere& lastSphere);
  void GiveComplimentOnComplete(const glm::vec3& from, int pathIndex);

  // Insertion and matching (SphereContact.cpp, ChainMatching.cpp, ChainGaps.cpp).
  // Puts an inserted shot into the list at `index`, counts its colour and listens for its end.
  void Insert(Sphere& sphere, int index);
  // The match check around `sphere`: a group of at least `minForExploding` equal balls
  // explodes; then the pusher clean-up, and every gap is looked at.
  void OnListSpheresChanged(Sphere& sphere, int minForExploding);
  // For every gap: the run ahead rolls back when the balls facing each other across it
  // match (after REVERSE_WAIT when an explosion made it), else it stops.
  void ArrangeSpheres(bool isExploding);
  // Move the run whose last ball is `sphere`: roll it back (at once or after the wait),
  // stop it, roll it back now.
  void Reverse(Sphere& sphere, bool isExploding);
  // Once the last wave is in, a stopped run at the back of the path has nothing left to
  // push it and nothing to wait for: it rolls on at the chain's speed.
  void KeepRearRunRolling();
  void Stop(Sphere& sphere);
  void DoReverse(Sphere& sphere);
  // A neighbour of an exploding group: a hidden one shows its colour, an iced one loses a
  // layer. Either does nothing for none.
  void RevealHiddenSphere(Sphere* sphere);
  void BreakIceSphere(Sphere* sphere);
  // Special blasts (SpecialBalls.cpp): a bomb marks the touched ball and two balls on each
  // side to explode as one group on the next frame; fire removes every ball of the touched
  // ball's kind along its run and thins the iced ones. Each ends the shot's `flight` on the
  // next frame; a bomb of the rain has none.
  void OnBombTouchSphere(Sphere& sphere, int flight = 0);
  void OnFireTouchSphere(Sphere& sphere, int flight = 0);

  // The entry rush of a new wave: 5 s (3 s once the chain holds 10 entries), halved on a
  // two-path level.
  float GetSlowDownTime() const;
  // The pause item: runs at the default speed stand still for 5 s.
  static void Pause();
  // The backward run of the item and booster (1.3 s), and of a continue (5 s).
  static void Backward();
  static void BackwardAds();
  // Turns this chain's backward lead balls forward again at their saved speeds.
  void EndBackwarding();

  // The wave being spawned or waited for (0-based), or -1 before the first.
  int CurrentWave() const { return currentWave_; }

 private:
  engine::Routine Spawning();
  engine::Routine SpawnRandomWave(const Attack& attack);
  engine::Routine SpawnListedWave(const Attack& attack);
  engine::Routine ParadeBonuses(std::vector<glm::vec3> positions);
  void SpawnTrace();
  static int NormalTemplateCount();
  static void ScheduleBackwardEnd(float delay);
  // Reports the path cleared, once, when every wave is spawned and only stones and one
  // last entry (normally the tail pusher) are left.
  void ReportIfCleared();
  void ExplodeGroup(const std::vector<Sphere*>& group);
  // Every multi-colour ball of the chain gets its match check.
  void CheckMultiColors();
  // A pusher whose wave is gone, with nothing or another pusher ahead, explodes.
  void CleanUpPushers();

  int currentWave_ = -1;
  // A random wave has put all its balls on the path and waits for room for its pusher.
  bool pusherAloneToCome_ = false;
  bool cleared_ = false;
  std::optional<PathPoint> lastRemoved_;
};
