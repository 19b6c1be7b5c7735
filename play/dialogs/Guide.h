#pragma once
// One tip placed in the play scene: its visible part (`content`) comes up on Show() and
// goes on Done(), or by itself autoHideAfterTime seconds after showing (STAYS: it stays
// until done). A tip that holdsChain keeps the chains still while it shows (the level's
// tips, so the player reads them with nothing rolling on). Which levels show which tip is
// the level-to-guide table of ForLevel.
#include <cstdint>
#include <optional>
#include <string_view>

#include "chain/Attacks.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Guide : public engine::Component {
 public:
  enum class Type : std::int32_t {
    SwitchBalls = 0,
    TipSkipBall = 1,
    TipSwitchBalls = 2,
    boss = 3,
    bossxanh = 4,
    ngaunhien = 5,
    lua = 6,
    khicau = 7,
    bang = 8,
    bossbang = 9,
    bossbien = 10,
    banhno = 11,
    bomtime = 12,
    // The first level's lesson: a hand on the chain until the first shot.
    TapToShoot = 13,
  };
  static constexpr int TYPE_COUNT = 14;
  static constexpr float STAYS = -1;

  Type type = Type::SwitchBalls;
  engine::Ref<engine::GameObject> content;
  float autoHideAfterTime = STAYS;
  bool holdsChain = false;

  // Raised when a showing tip goes, however it goes.
  engine::Event<> onDone;

  void Show();
  void Done();
  bool IsShowing() const;

  // The tip level `level` shows when it starts; none for most levels. SwitchBalls,
  // ngaunhien, lua and TapToShoot belong to no level.
  static std::optional<Type> ForLevel(int level);
  // Whether the level holds what the tip speaks of: time bombs or ice in its waves, the
  // boss it names, a moving boss or balloons in its scene. The tips about the cannon fit
  // every level.
  static bool Fits(Type type, const Attacks& level);
  // The enumerator's name ("TipSkipBall"); "Unknown" outside the table.
  static std::string_view TypeName(Type type);
};
