/*
 * Checks the bookkeeping of running activities in GameState. The static list states starts with
 * Normal; a Begin call adds an entry, the matching End call removes one of its kind, and the game
 * counts as normal once no activity is left.
 */
#include <gtest/gtest.h>

#include "chain/GameState.h"

namespace {

class GameStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The state is static and shared between tests, so each begins from a fresh list and a cleared
    // pause flag.
    GameState::Init();
    GameState::pauseGame = false;
  }
};

TEST_F(GameStateTest, OverlappingActivitiesOfOneKindCountTwice) {
  GameState::BeginFlying();
  GameState::BeginFlying();
  GameState::EndFlying();
  EXPECT_FALSE(GameState::IsNormal());
  GameState::EndFlying();
  EXPECT_TRUE(GameState::IsNormal());
}

TEST_F(GameStateTest, EndingWhatIsNotThereChangesNothing) {
  GameState::BeginJoining();
  GameState::EndReversing();
  EXPECT_EQ(GameState::states, (std::vector<GameState::State>{GameState::State::Normal, GameState::State::Joining}));
  GameState::EndJoining();
  // The second call finds no Joining entry and must not take Normal instead.
  GameState::EndJoining();
  EXPECT_EQ(GameState::states, std::vector<GameState::State>{GameState::State::Normal});
}

TEST_F(GameStateTest, QueriesSeeAnyEntryOfTheirKind) {
  GameState::BeginBackwarding();
  GameState::BeginReversing();
  GameState::BeginReplacingPusher();
  EXPECT_TRUE(GameState::IsBackwarding());
  EXPECT_TRUE(GameState::IsReversing());
  EXPECT_TRUE(GameState::IsReplacingPusher());
  // Reversing lies between two other entries, so removal cannot simply drop the last one.
  GameState::EndReversing();
  EXPECT_FALSE(GameState::IsReversing());
  EXPECT_TRUE(GameState::IsBackwarding());
}

TEST_F(GameStateTest, PauseFlagAndStackAreIndependent) {
  GameState::pauseGame = true;
  EXPECT_TRUE(GameState::IsNormal());
  GameState::BeginFlying();
  GameState::pauseGame = false;
  EXPECT_FALSE(GameState::IsNormal());
}

TEST_F(GameStateTest, InitDropsWhatAPreviousLevelLeft) {
  GameState::BeginFlying();
  GameState::BeginBackwarding();
  GameState::Init();
  EXPECT_TRUE(GameState::IsNormal());
  EXPECT_FALSE(GameState::IsBackwarding());
}

}  // namespace
