/*
 * Shows and hides a guide's content and decides which guide a level gets. Show activates the
 * content and, unless it is meant to stay, sets a timer that calls Done. ForLevel and TypeName are
 * plain lookups that use no guide instance.
 */
#include "play/Guide.h"

#include <array>
#include <utility>

#include "engine/core/Timer.h"

void Guide::Show() {
  if (engine::GameObject* shown = content.Get()) shown->SetActive(true);
  // STAYS is a marker value, compared exactly, that means no timer is started.
  if (autoHideAfterTime != STAYS) engine::Timer::Schedule(*this, autoHideAfterTime, [this] { Done(); });
}

void Guide::Done() {
  if (engine::GameObject* shown = content.Get()) shown->SetActive(false);
}

bool Guide::IsShowing() const {
  const engine::GameObject* shown = content.Get();
  // A missing content object counts as not showing.
  return shown && shown->ActiveSelf();
}

// The rows are grouped by type, not sorted by level, so the whole table is scanned and the first
// match wins. Level 219 gives bomtime; level 1 is not listed and gives nothing. SwitchBalls,
// ngaunhien and lua have no row, so this never returns them.
std::optional<Guide::Type> Guide::ForLevel(int level) {
  static constexpr std::pair<int, Type> TABLE[] = {
      {2, Type::TipSkipBall},       {4, Type::TipSkipBall},
      {5, Type::TipSwitchBalls},    {7, Type::TipSwitchBalls},    {34444, Type::TipSwitchBalls},
      {310, Type::boss},            {320, Type::boss},            {330, Type::boss},
      {340, Type::boss},            {350, Type::boss},            {420, Type::boss},
      {440, Type::boss},            {20, Type::bossxanh},         {40, Type::bossxanh},
      {60, Type::bossxanh},         {80, Type::bossxanh},         {100, Type::bossxanh},
      {410, Type::bossxanh},        {430, Type::bossxanh},        {8, Type::khicau},
      {12, Type::khicau},           {23, Type::khicau},           {30000, Type::khicau},
      {2500, Type::bang},           {3500, Type::bang},           {7000, Type::bang},
      {210, Type::bossbang},        {220, Type::bossbang},        {230, Type::bossbang},
      {240, Type::bossbang},        {250, Type::bossbang},        {260, Type::bossbang},
      {6, Type::bossbien},          {19, Type::bossbien},         {120, Type::banhno},
      {140, Type::banhno},          {160, Type::banhno},          {180, Type::banhno},
      {200, Type::banhno},          {10, Type::bomtime},          {35, Type::bomtime},
      {69, Type::bomtime},          {83, Type::bomtime},          {134, Type::bomtime},
      {219, Type::bomtime},         {313, Type::bomtime},         {851, Type::bomtime},
  };
  for (const auto& [listed, type] : TABLE)
    if (listed == level) return type;
  return std::nullopt;
}

std::string_view Guide::TypeName(Type type) {
  // Names are found by the enum's numeric value, so their order must follow the declaration of
  // Type.
  static constexpr std::array<std::string_view, TYPE_COUNT> NAMES{
      "SwitchBalls", "TipSkipBall", "TipSwitchBalls", "boss",     "bossxanh", "ngaunhien", "lua",
      "khicau",      "bang",        "bossbang",       "bossbien", "banhno",   "bomtime"};
  const auto index = static_cast<std::size_t>(type);
  // Guards against a value cast from outside the enum, which would index past the array.
  return index < NAMES.size() ? NAMES[index] : "Unknown";
}
