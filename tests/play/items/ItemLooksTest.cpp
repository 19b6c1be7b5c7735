// What a player sees of items and time pickups: each kind its own token (never a ball of
// the chain or an interface button), bobbing over its halo; a time pickup blinks out at
// the end of its life.
#include <map>
#include <set>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "looks/art/ArtLibrary.h"
#include "looks/art/BallSprite.h"
#include "looks/art/TokenSprite.h"
#include "play/items/Item.h"
#include "play/items/TimePickup.h"
#include "play/level/MonoUtils.h"

namespace playtest {
namespace {

class ItemLooksTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Time::Reset(); }

  engine::ArtLibrary art;
  engine::Scene scene{"ItemLooks"};
};

TEST_F(ItemLooksTest, EveryItemKindIsItsOwnToken) {
  MonoUtils& mono = scene.CreateObject("Mono").AddComponent<MonoUtils>(&art, false);
  std::map<ItemKind, std::string> tokens;
  for (int level = 1; level <= 12; ++level) {
    mono.SetLevelItems(level);
    for (const engine::Template& t : mono.items) {
      engine::GameObject& o = scene.Instantiate(t, {}, glm::quat(1, 0, 0, 0), nullptr, "Item");
      const ItemKind kind = o.GetComponent<Item>()->kind;
      const auto* token = o.GetComponent<engine::TokenSprite>();
      ASSERT_NE(token, nullptr) << ItemTable::Name(kind);
      EXPECT_EQ(o.GetComponent<engine::BallSprite>(), nullptr) << ItemTable::Name(kind);
      EXPECT_EQ(o.GetComponent<engine::SpriteRenderer>(), nullptr) << ItemTable::Name(kind);
      EXPECT_EQ(token->token.name.rfind("item/", 0), 0u) << token->token.name;
      EXPECT_TRUE(token->glow);
      tokens[kind] = token->token.name;
      scene.Destroy(o);
    }
  }
  EXPECT_EQ(tokens.size(), 9u);  // every kind turns up over a run of levels
  std::set<std::string> pictures;
  for (const auto& [kind, name] : tokens) pictures.insert(name);
  EXPECT_EQ(pictures.size(), tokens.size());
}

TEST_F(ItemLooksTest, ATimePickupIsTheStopwatchTokenAndBlinksOutAtTheEnd) {
  engine::GameObject& o = scene.Instantiate(TimePickup::Template(&art, false), {}, glm::quat(1, 0, 0, 0), nullptr, "Pickup");
  const auto* token = o.GetComponent<engine::TokenSprite>();
  ASSERT_NE(token, nullptr);
  EXPECT_EQ(token->token.name, "item/time");
  bool hidden = false;
  for (int step = 0; step < static_cast<int>((TimePickup::LIFE - TimePickup::BLINK_SECONDS) * 60) - 1; ++step) {
    scene.Step();
    hidden |= !token->visible;
  }
  EXPECT_FALSE(hidden);  // steady until the last seconds
  bool shown = false;
  for (int step = 0; step < static_cast<int>(TimePickup::BLINK_SECONDS * 60) - 2; ++step) {
    scene.Step();
    hidden |= !token->visible;
    shown |= token->visible;
  }
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace playtest
