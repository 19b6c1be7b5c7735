#pragma once
// The item kinds, and which kind stands at which index of a level's item table. The drop
// rule draws from indexes 0 to 5 (3 when a chain nears the hole), the praise from 0 to 4;
// so that every kind turns up over a run of levels, the kinds other than the one at index
// 3 take turns at the other places from level to level (docs/items.md).
#include <array>
#include <string_view>

enum class ItemKind { Arrow, Bomb, Color, Laser, MultiColor, Pause, Backward, RainBomb, Coin };

class ItemTable {
 public:
  static constexpr int SIZE = 6;
  static constexpr int NEAR_HOLE = 3;            // forced when a chain's front nears the hole
  static constexpr ItemKind NEAR_HOLE_KIND = ItemKind::Backward;
  // The kinds that take turns at indexes 0, 1, 2, 4 and 5, in the order they rotate.
  static constexpr std::array<ItemKind, 8> ROTATION = {ItemKind::Bomb,  ItemKind::Laser,    ItemKind::Color,
                                                       ItemKind::Pause, ItemKind::MultiColor, ItemKind::Arrow,
                                                       ItemKind::RainBomb, ItemKind::Coin};

  // The table of level `level` (1 and up).
  static std::array<ItemKind, SIZE> ForLevel(int level);
  static std::string_view Name(ItemKind kind);
};
