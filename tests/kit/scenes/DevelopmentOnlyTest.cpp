/*
 * Checks that the development settings act on the first step and not when the component is added,
 * and that a setting without its flag changes nothing. Flags and values are therefore filled in
 * between AddComponent() and Step().
 */
#include <gtest/gtest.h>

#include "kit/scenes/DevelopmentOnly.h"
#include "kit/store/CPlayerPrefs.h"
#include "kit/store/CurrencyController.h"
#include "kit/store/LevelController.h"
#include "tests/support/DialogTestSupport.h"

namespace frontendtest {
namespace {

class DevelopmentOnlyTest : public FrontendTest {};

TEST_F(DevelopmentOnlyTest, SetsRubiesAndTheUnlockedLevelOnItsFirstFrame) {
  auto& dev = scene.CreateObject("Dev").AddComponent<DevelopmentOnly>();
  dev.setRuby = true;
  dev.ruby = 250;
  dev.setUnlockLevel = true;
  dev.unlockLevel = 9;
  EXPECT_EQ(CurrencyController::GetBalance(), 10);
  Step();
  EXPECT_EQ(CurrencyController::GetBalance(), 250);
  EXPECT_EQ(LevelController::GetUnlockLevel(), 9);
  // The balance is saved at once.
  RestartAfterCrash();
  EXPECT_EQ(CurrencyController::GetBalance(), 250);
}

TEST_F(DevelopmentOnlyTest, ClearsTheWholeStoreLast) {
  LevelController::SetUnlockLevel(7);
  auto& dev = scene.CreateObject("Dev").AddComponent<DevelopmentOnly>();
  dev.setRuby = true;
  dev.ruby = 99;
  dev.clearAllPrefs = true;
  Step();
  // The rubies are set in the same frame as the clearing, so a missing "coins" key shows that the
  // clearing came after them. It also outlasts the crash, so it was saved, and the level falls
  // from 7 to its default of 1.
  RestartAfterCrash();
  EXPECT_FALSE(CPlayerPrefs::HasKey("coins"));
  EXPECT_EQ(LevelController::GetUnlockLevel(), 1);
}

TEST_F(DevelopmentOnlyTest, DoesNothingUnlessTold) {
  LevelController::SetUnlockLevel(4);
  scene.CreateObject("Dev").AddComponent<DevelopmentOnly>();
  Step();
  EXPECT_EQ(LevelController::GetUnlockLevel(), 4);
  EXPECT_EQ(CurrencyController::GetBalance(), 10);
}

}  // namespace
}  // namespace frontendtest
