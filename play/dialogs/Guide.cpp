/*
 * Switches one tip's content on and off, and matches tips to levels. Show activates the content
 * and may schedule Done, which raises onDone if the content was still up. For a starting level,
 * ForLevel picks a tip by number, then Fits checks it against the level's data.
 */
#include "play/dialogs/Guide.h"

#include <algorithm>
#include <array>
#include <vector>

#include "chain/SceneObjects.h"
#include "chain/WaveTokens.h"
#include "engine/core/Timer.h"

void Guide::Show() {
  if (engine::GameObject* shown = content.Get()) shown->SetActive(true);
  if (autoHideAfterTime != STAYS) engine::Timer::Schedule(*this, autoHideAfterTime, [this] { Done(); });
}

void Guide::Done() {
  engine::GameObject* shown = content.Get();
  // A tip that is not up stops here, so onDone is not raised for it.
  if (!shown || !shown->ActiveSelf()) return;
  shown->SetActive(false);
  onDone.Invoke();
}

bool Guide::IsShowing() const {
  const engine::GameObject* shown = content.Get();
  return shown && shown->ActiveSelf();
}

namespace {

// Stops at the first matching token. The test is a plain function pointer, so the lambdas passed
// in cannot capture anything.
bool AnyToken(const Attacks& level, bool (*wanted)(const WaveToken&)) {
  for (const Attack& wave : level.attacks)
    for (const std::string& token : WaveTokens::Split(wave.listBalls))
      if (wanted(WaveTokens::Read(token))) return true;
  return false;
}

// The whole kind must match: "BossManager" does not find "BossManager3".
bool HasBoss(const Attacks& level, std::string_view kind) {
  return std::any_of(level.sceneObjects.begin(), level.sceneObjects.end(),
                     [kind](const SceneObject& o) { return o.kind == kind; });
}

bool HasFamily(const Attacks& level, std::string_view family) {
  return std::any_of(level.sceneObjects.begin(), level.sceneObjects.end(), [family](const SceneObject& o) {
    const SceneKind* kind = SceneKinds::Find(o.kind);
    return kind && family == kind->family;
  });
}

// Balloons are the obstacle templates named "Balloon…", placed or spawned.
bool HasBalloons(const Attacks& level) {
  for (const SceneObject& o : level.sceneObjects)
    for (const auto& [field, name] : o.names)
      if (name.starts_with("Balloon")) return true;
  return false;
}

}  // namespace

bool Guide::Fits(Type type, const Attacks& level) {
  switch (type) {
    case Type::SwitchBalls:
    case Type::TipSkipBall:
    case Type::TipSwitchBalls:
    case Type::ngaunhien:
    case Type::lua:
    case Type::TapToShoot:
      return true;
    case Type::bomtime:
      return AnyToken(level, [](const WaveToken& t) { return t.kind == SphereKind::BombTime; });
    case Type::bang:
      return AnyToken(level, [](const WaveToken& t) { return t.iceLayers > 0; });
    case Type::boss:
    case Type::bossxanh:
      return HasBoss(level, "BossManager");
    case Type::bossbang:
      return HasBoss(level, "BossManager3");
    case Type::banhno:
      return HasBoss(level, "BossManager4");
    case Type::khicau:
      return HasBalloons(level);
    case Type::bossbien:
      return HasFamily(level, "moving");
  }
  // Reached only by a value outside the enum.
  return false;
}

std::optional<Guide::Type> Guide::ForLevel(int level) {
  struct Row {
    Type type;
    std::vector<int> levels;
  };
  static const Row TABLE[] = {
      {Type::TipSkipBall, {2, 4}},
      {Type::TipSwitchBalls, {5, 7, 34444}},
      {Type::boss, {310, 320, 330, 340, 350, 420, 440}},
      {Type::bossxanh, {20, 40, 60, 80, 100, 410, 430}},
      {Type::khicau, {8, 12, 23, 30000}},
      {Type::bang, {2500, 3500, 7000}},
      {Type::bossbang, {210, 220, 230, 240, 250, 260}},
      {Type::bossbien, {6, 19}},
      {Type::banhno, {120, 140, 160, 180, 200}},
      {Type::bomtime, {10, 35, 69, 83, 134, 219, 313, 851}},
  };
  // The first row holding the level wins: 20 passes the first three rows and gives bossxanh, while
  // 3 is in no row and gives nullopt.
  for (const Row& row : TABLE)
    if (std::find(row.levels.begin(), row.levels.end(), level) != row.levels.end()) return row.type;
  return std::nullopt;
}

std::string_view Guide::TypeName(Type type) {
  // The order must follow the enum's values. The lesson stores its progress under these names, so
  // renaming a step's entry would make players see that step again.
  static constexpr std::array<std::string_view, TYPE_COUNT> NAMES{
      "SwitchBalls", "TipSkipBall", "TipSwitchBalls", "boss",     "bossxanh", "ngaunhien", "lua",
      "khicau",      "bang",        "bossbang",       "bossbien", "banhno",   "bomtime",  "TapToShoot"};
  // A negative value turns into a huge index here and so also ends as "Unknown".
  const auto index = static_cast<std::size_t>(type);
  return index < NAMES.size() ? NAMES[index] : "Unknown";
}
