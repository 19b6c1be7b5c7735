#pragma once
// The boss managers: a boss's lives, its hits, its death and the win it brings.
//
// - Contact members (BossManager, BossManagerDacBiet) lose a life each time a ball (for
//   BossManagerDacBiet only a thunder ball) enters the boss's trigger: "trungdan" on
//   track 1, the hit sounds, the explosion at the boss, their health bar's `hearth` one
//   lower. Dead, they play "die" and win 2 s later.
// - Counter members (BossManager2, 3, 4) set the chain's counter to their lives when they
//   are created and follow it every frame: when it has fallen below `lives`, `lives` takes
//   it and the boss shows one hit however many counts it fell by. Dead, they win at once.
// - Every member dies once, on the first frame its lives are 0 or fewer; hits after that
//   still show but never bring a second death or win.
// - The win step: the picture goes, the praise of 20000 at the boss and 20000 on the
//   score, the level won and ended, then 20000 off the running score again (the ended
//   level has recorded its result with the bonus in it).
// Each member keeps its own static `instance`, which its health bar reads.
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "kit/sound/Sound.h"

class BossManagerBase : public engine::Component {
 public:
  static constexpr int WIN_BONUS = 20000;
  static constexpr float DIE_WAIT = 2;   // a contact member's "die" before the win
  static constexpr int ANIMATION_TRACK = 1;

  engine::Ref<engine::Skeleton> skeletonAnimation;  // the boss's picture
  int lives = 0;
  int maxlife = 0;        // `lives` on the first frame
  std::string explosion;  // the hit effect's template, by name; none when empty

  // The member's kind ("BossManager", ...), as level files and the trace name it.
  virtual std::string_view KindName() const = 0;
  bool IsDead() const { return dead_; }
  bool HasWon() const { return won_; }

  void Start() override;
  void Update() override;

 protected:
  struct Rules {
    bool entrance;               // "hello" with boss2xuathien on the first frame
    glm::vec3 explosionOffset;   // from the boss's position
    float explosionLife;         // seconds
  };
  virtual Rules GetRules() const = 0;
  // Before the death check of each frame (the counter members follow their counter).
  virtual void BeforeDeathCheck() {}
  // What the member does on dying; by default the win step at once.
  virtual void Die() { WinStep(); }

  // `name` once on track 1, then "idle" looped.
  void PlayOnce(std::string_view name);
  void Explode();
  void ReportHit();
  void WinStep();

 private:
  bool dead_ = false;
  bool won_ = false;
};

// Loses a life to each ball it Takes() that enters its trigger.
class ContactBossManager : public BossManagerBase {
 public:
  static constexpr float EXPLOSION_LIFE = 3;

  void OnTriggerEnter(engine::GameObject& other) override;

 protected:
  Rules GetRules() const override { return {false, {0, 0, -1}, EXPLOSION_LIFE}; }
  virtual bool Takes(const engine::GameObject& ball) const;
  // The member's health bar has one life less.
  virtual void LowerBar() = 0;
  virtual bool LoopsDie() const = 0;
  void Die() override;
};

// Follows a counter of the chain's.
class CounterBossManager : public BossManagerBase {
 public:
  static constexpr float EXPLOSION_LIFE = 2;

  void Awake() override;

 protected:
  Rules GetRules() const override { return {true, {0.5f, 0.5f, -1}, EXPLOSION_LIFE}; }
  virtual int& Counter() const = 0;
  void BeforeDeathCheck() override;
};

class BossManager : public ContactBossManager {
 public:
  static inline engine::Ref<BossManager> instance;
  void Awake() override { instance = this; }
  std::string_view KindName() const override { return "BossManager"; }

 protected:
  void LowerBar() override;
  bool LoopsDie() const override { return true; }
};

// Only thunder balls hurt it; its death is silent and "die" plays once.
class BossManagerDacBiet : public ContactBossManager {
 public:
  static inline engine::Ref<BossManagerDacBiet> instance;
  void Awake() override { instance = this; }
  std::string_view KindName() const override { return "BossManagerDacBiet"; }

 protected:
  bool Takes(const engine::GameObject& ball) const override;
  void LowerBar() override;
  bool LoopsDie() const override { return false; }
};

// Loses a life to each exploding group that ends in a black ball.
class BossManager2 : public CounterBossManager {
 public:
  static inline engine::Ref<BossManager2> instance;
  void Awake() override;
  std::string_view KindName() const override { return "BossManager2"; }

 protected:
  int& Counter() const override;
};

// Loses a life to each ball whose last layer of ice breaks.
class BossManager3 : public CounterBossManager {
 public:
  static inline engine::Ref<BossManager3> instance;
  void Awake() override;
  std::string_view KindName() const override { return "BossManager3"; }

 protected:
  int& Counter() const override;
};

// Loses a life to each ghost or time bomb a shot destroys.
class BossManager4 : public CounterBossManager {
 public:
  static inline engine::Ref<BossManager4> instance;
  void Awake() override;
  std::string_view KindName() const override { return "BossManager4"; }

 protected:
  int& Counter() const override;
};
