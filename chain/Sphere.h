#pragma once
// One ball: waiting in the shooter, flying, gliding into a chain, rolling in a chain,
// exploding, or gone. A chain is made of runs: balls joined by leader/follower links,
// the lead ball (no leader) nearest the hole. Only a run's lead ball moves by its own
// speed; every follower is placed one diameter (0.52) behind its leader along the path,
// after the leader has moved, by the chain's pass (SphereController).
//
// Balls of a chain live under the chain's holder, which stays at the world origin,
// unturned and unscaled, so a chain ball's local position is its world position.
#include <array>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "chain/SphereKinds.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Tween.h"
#include "kit/scenes/Tags.h"

class SphereController;
class Waypoints;

class Sphere : public engine::Component {
 public:
  using Type = SphereKind;
  using Status = SphereStatus;

  static constexpr float RADIUS = 0.26f;
  static constexpr float FLYING_SPEED = 12;
  static constexpr float REVERSE_SPEED = 5;
  static constexpr float BACKWARD_SPEED = 2.5f;
  static constexpr float PUSH_SPEED = 3.5f;
  static constexpr float REPLACE_SPEED = 3.4f;
  static constexpr float JOIN_TIME = 0.06f;
  static constexpr float SLOWDOWN_TIME_LONG = 5;
  static constexpr float SLOWDOWN_TIME_SHORT = 3;
  static constexpr float SPACING = 2 * RADIUS;  // linked balls, along the path
  static constexpr float ENTRY_SPEED = 4.0f;    // a new run's first speed
  static constexpr float JOIN_GAP = 1.014f;     // an inserted ball joins once its gap is this wide
  static constexpr float SHADOW_OFFSET = 0.07f;
  static constexpr float ICE_OFFSET = 0.27f;
  static constexpr float SHRINK_TIME = 0.4f;  // an exploding ball shrinks away
  static constexpr float WAITING_SPIN = 500, FLYING_SPIN = 200, JOINING_SPIN = -200, ROLL_RATE = 160;
  // The tags of what a shot in the air ends on besides chain balls: pickups, boss shots,
  // obstacles (EndShotOn says what each does).
  static constexpr std::array<const char*, 6> SHOT_ENDERS = {Tags::ITEM,           Tags::TIME_PICKUP, Tags::BOMB_ITEM,
                                                             Tags::CANNON_BLOCKER, Tags::OBSTACLE,    Tags::BREAKABLE};

  // The shooter's aim, which waiting and flying balls spin by; the shooter keeps it
  // current. Straight up until it does.
  static inline glm::vec3 aimDirection{0, 1, 0};
  // Hit counters of two kinds of boss; the bosses set and read them.
  static inline int a = 0;
  static inline int c = 0;

  glm::vec3 rotateAxis{0};
  glm::vec3 velocity{0};  // the join glide's smoothing state
  double beginJointTime = 0;
  bool pushing = false;
  bool pendingEndReplacingPusher = false;
  bool isPausing = false;
  bool needBackwarding = false;
  bool isFallingHole = false;
  engine::Ref<Sphere> touchedPusher;
  float speedBeforeBackwarding = 0;
  float speedBeforePushing = 0;
  engine::Ref<engine::GameObject> shadow;
  engine::Ref<engine::GameObject> iceCover;
  int x = 0, y = 0;  // scratch values for random picks at contacts
  Status status = Status::Moving;
  Type type = Type::Sphere1;
  float speed = 0;  // along the path; only a lead ball's speed moves it
  int pathIndex = 0;
  glm::vec3 flyingDirection{0};
  engine::Ref<Sphere> jointLeader;
  engine::Ref<Sphere> jointFollower;
  engine::Ref<SphereController> controller;
  bool isBackwarding = false;
  bool replacingPusher = false;
  bool pendingReplacingPusher = false;
  bool willExplode = false;
  int colorIndex = 0;
  Type hiddenType = Type::Sphere1;
  int iceLayer = 0;  // 0 to 4
  std::optional<float> tweeningTo;
  engine::Event<Sphere&> onDestroyed;

  // Links. Setting a leader or follower links both sides; setting none clears only this
  // ball's side.
  Sphere* Leader() const { return leader_.Get(); }
  Sphere* Follower() const { return follower_.Get(); }
  void SetLeader(Sphere* sphere);
  void SetFollower(Sphere* sphere);
  int Direction() const { return direction_; }
  void SetDirection(int direction) {
    if (direction_ != direction) direction_ = direction;
  }
  // The leader unless it is Hidden; the follower unless it is Hidden or a Pusher.
  Sphere* NewLeader() const;
  Sphere* NewFollower() const;
  bool IsHeader() const { return !leader_; }
  // The distance of a shot's centre from `other`'s at the touch: the ball's radius and the
  // reach of `other`'s round body, or `otherRadius` when it has none.
  static float TouchDistance(const engine::GameObject& other, float otherRadius);
  static Sphere* GetHead(Sphere* from);
  static Sphere* GetTail(Sphere* from);
  Sphere* GetHead() { return GetHead(this); }
  Sphere* GetTail() { return GetTail(this); }
  // Neighbours in the chain's list (across gaps between runs): towards the hole, towards
  // the start. None past either end or for a ball in no chain.
  Sphere* GetNext(int index) const;
  Sphere* GetPrevious(int index) const;
  Sphere* GetNext() const { return GetNext(ListIndex()); }
  Sphere* GetPrevious() const { return GetPrevious(ListIndex()); }
  // This ball's index in its chain's list, or -1.
  int ListIndex() const;
  // The waypoint the ball heads for, going its own way or the given way (+1 or -1).
  glm::vec3 Destination() const;
  glm::vec3 DestinationFor(int heading) const;
  // Leader becomes `a`, and `c`'s leader becomes this ball.
  void InsertBetween(Sphere* a, Sphere* c);
  // Detaches the follower.
  void OnCut();
  // Speed, easing target, direction and pause from `other`.
  void CopyArgs(const Sphere& other);

  // Path geometry on this ball's chain.
  std::optional<glm::vec3> GetPosition(const Sphere& marker, int side, float distance, int& outPathIndex) const;
  float DistanceToIndex() const;
  float GetDistance(const Sphere& from, const Sphere& to) const;
  // From the waypoint that begins this ball's segment (not from the ball) to the hole.
  float GetDistanceToEnd() const;

  // Binds the ball to a chain and puts it at the chain's waypoint 0.
  void Init(SphereController& chain);
  void Fly();
  void Move() { status = Status::Moving; }
  void BeginJoining();

  // The chain-driven steps of a frame.
  void MyUpdate();
  void MyLateUpdate();
  // Moves a lead ball `speed` x dt towards the waypoint it heads for; false when it fell
  // into the hole instead.
  bool UpdateLeaderPosition(float speed);

  // Speeds. SetSpeedAtOnce stops any easing; SetSpeed resumes an interrupted easing
  // towards tweeningTo so that it still ends at the chain's endSlowDownTime.
  void SetSpeed(float value);
  void SetSpeedAtOnce(float value);
  void ChangeSpeedValue(float from, float to, float time);
  void OnUpdateSpeed(float value) { speed = value; }
  void OnCompleteUpdateSpeed();
  void BeginBackwarding();
  void EndBackwarding();
  float GetRemainingTime() const;

  // The pusher hand-over.
  void BeginReplacingPusher(Sphere* pusher);
  void EndReplacingPusher();

  // Removal: OnRemove hands the lead on and unlinks; MyDestroy removes the ball (after a
  // 0.4 s shrink when it explodes) and tells the chain; Explode plays the explosion.
  void OnRemove();
  void MyDestroy();
  void Explode();

  // Looks.
  void UpdateShadow();
  void UpdateIceCover();
  void CalculateRotateAxis();
  void UpdateRotation(const glm::vec3& direction, float spin);
  virtual void UpdateRotation(float speed);
  // The ball's picture turns about the screen's axis; this is its angle in degrees.
  float RollAngle() const { return rollAngle_; }
  // The ice cover shows the picture for the ball's number of layers.
  void ShowIceLayers();

  // Where the ball is, and moving it, in world space (cheap for chain balls).
  glm::vec3 Location() const;
  void PlaceAt(const glm::vec3& position);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Contacts (SphereContact.cpp): a shot touching a chain ball is inserted beside it, a
  // gliding ball links to the runs it meets, a lead ball merges with the run ahead, and a
  // shot ends on pickups and obstacles.
  void OnTriggerEnter(engine::GameObject& other) override;
  void OnTriggerExit(engine::GameObject& other) override;
  void OnContactEnter(engine::GameObject& other);
  void OnContactExit(engine::GameObject& other);
  // Makes room for this inserted ball: the run ahead of it speeds up and is cut off.
  void PushHeadToJoin();
  // Ends this shot's flight in the game state, once: a piercing or ultimate shot ends it at
  // its first contact and flies on, and what it touches later (an item, a time pickup, an
  // obstacle, the field's edge) must not end another shot's.
  void EndFlight();
  int flight = 0;  // this shot's number in GameState, 0 when it has none open

  // Special shots and effect contacts (SpecialBalls.cpp, EffectContacts.cpp). A shot
  // whose kind acts by an effect of its own on the chain ball `other`.
  void ActBySpecial(Sphere& other);
  // Boss shots and scene objects by their tags ("Bullet", "thunder" to "thunder5",
  // "xoabang", "bua" on a chain ball; "Fire" on a shot); false when no row applies.
  bool OnEffectContact(engine::GameObject& other);

  // Matching (ChainMatching.cpp). Groups are balls of one run, front to back.
  std::vector<Sphere*> GetTheSames();
  // The largest group a multi-colour ball makes with its neighbours; none without any.
  std::optional<std::vector<Sphere*>> GetTheSamesOfMultiColor();
  // This ball and up to `radius` linked neighbours on each side (not past a stone, nor
  // past a pusher behind).
  std::vector<Sphere*> GetAroundSpheres(int radius);
  // Removes one layer of ice.
  void BreakIce();

 protected:
  const Waypoints& Path() const;
  float DefaultSpeed() const;
  void Spin(float degrees);
  void SetAngle(float degrees);
  // The ball's own per-frame hook without the shadow and ice (Trace and Pusher replace it).
  void OwnMotion();

 private:
  void ShotTouchesChainBall(Sphere& other);
  void InsertShot(Sphere& other);
  void CaptureNeighbour(Sphere& other);
  void MergeRun(Sphere& other);
  void EndShotOn(engine::GameObject& other);
  void BombShot(Sphere& other);
  void UltimateShot(Sphere& other);
  void FireShot(Sphere& other);
  void ColorShot(Sphere& other);
  void Pierce(Sphere& other);
  void KillGhostOrTimeBomb(Sphere& other);
  void Freeze();
  void Thaw();
  void Darken();
  void Hide();
  void Recolour();
  void Smash();
  void FireContact(engine::GameObject& fire);
  // Takes the ice off at once, cover and all.
  void ClearIce();
  void JoinGlide();
  void Join(const glm::vec3& target);
  void DestroyLooks(float delay);

  engine::Ref<Sphere> leader_;
  engine::Ref<Sphere> follower_;
  int direction_ = 1;
  float rollAngle_ = 0;
  engine::TweenHandle speedTween_;
  // The segment rotateAxis was last worked out for.
  const Waypoints* axisPath_ = nullptr;
  int axisFrom_ = -1, axisTo_ = -1;
};

// |a - b| below a millionth of the larger, with a floor for values near zero.
bool ApproximatelyEqual(float a, float b);
