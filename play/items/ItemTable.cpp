#include "play/items/ItemTable.h"

std::array<ItemKind, ItemTable::SIZE> ItemTable::ForLevel(int level) {
  // Each level moves the five rotating places on by five kinds: every kind has a place
  // within two levels, and a different neighbourhood each time.
  const int step = ((level < 1 ? 1 : level) - 1) * 5;
  std::array<ItemKind, SIZE> table{};
  int k = 0;
  for (int i = 0; i < SIZE; ++i) {
    if (i == NEAR_HOLE) {
      table[static_cast<std::size_t>(i)] = NEAR_HOLE_KIND;
      continue;
    }
    table[static_cast<std::size_t>(i)] = ROTATION[static_cast<std::size_t>((step + k++) % static_cast<int>(ROTATION.size()))];
  }
  return table;
}

std::string_view ItemTable::Name(ItemKind kind) {
  switch (kind) {
    case ItemKind::Arrow: return "ItemArrow";
    case ItemKind::Bomb: return "ItemBomb";
    case ItemKind::Color: return "ItemColor";
    case ItemKind::Laser: return "ItemLaser";
    case ItemKind::MultiColor: return "ItemMultiColor";
    case ItemKind::Pause: return "ItemPause";
    case ItemKind::Backward: return "ItemBackward";
    case ItemKind::RainBomb: return "ItemRainBomb";
    case ItemKind::Coin: return "ItemCoin";
  }
  return "Item";
}
