// The aim guide's switch in the store: on for a new player, the player's choice kept, and
// a damaged stored value never stops the game.
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "kit/store/AimGuideSwitch.h"
#include "kit/store/CPlayerPrefs.h"
#include "tests/support/PrefsTestSupport.h"

namespace {

class AimGuideSwitchTest : public prefstest::PrefsTest {};

TEST_F(AimGuideSwitchTest, OnForANewPlayerAndTheChoiceSurvivesARestart) {
  EXPECT_TRUE(AimGuideSwitch::IsEnabled());
  EXPECT_FALSE(CPlayerPrefs::HasKey(AimGuideSwitch::ENABLED_KEY)) << "reading writes nothing";
  AimGuideSwitch::SetEnabled(false);
  // Reopens the store, so the value read next comes from what was saved.
  Restart();
  EXPECT_FALSE(AimGuideSwitch::IsEnabled());
  AimGuideSwitch::SetEnabled(true);
  Restart();
  EXPECT_TRUE(AimGuideSwitch::IsEnabled());
}

TEST_F(AimGuideSwitchTest, ADamagedValueReadsAsOnUnlessItStillReadsAndTheNextChoiceIsKept) {
  // The fixed seed gives the same 200 damaged texts on each run, so a failure can be repeated.
  std::mt19937 random(151226);
  AimGuideSwitch::SetEnabled(false);
  const std::string off = Raw().GetString(AimGuideSwitch::ENABLED_KEY, "");
  // The modulo operations below divide by the text's length, so it must not be empty.
  ASSERT_FALSE(off.empty());
  for (int round = 0; round < 200; ++round) {
    std::string text = off;
    switch (random() % 4) {
      case 0: text[random() % text.size()] ^= static_cast<char>(1 << (random() % 8)); break;
      // The new length is at most one less than the old, so the text is always cut, possibly to
      // nothing.
      case 1: text.resize(random() % text.size()); break;
      case 2: text.insert(text.begin() + static_cast<long>(random() % text.size()), static_cast<char>(random())); break;
      // Puts a bare "0", "1" or "2" where encrypted text belongs.
      default: text = std::to_string(random() % 3); break;
    }
    SCOPED_TRACE(text);
    Raw().SetString(AimGuideSwitch::ENABLED_KEY, text);
    const PrefValue<bool> stored = CPlayerPrefs::ReadBool(AimGuideSwitch::ENABLED_KEY);
    // Some damage may still decode to a value, so the default is demanded only when the read finds
    // none.
    if (!stored.Found()) {
      EXPECT_TRUE(AimGuideSwitch::IsEnabled()) << "an unreadable switch shows the guide";
    }
    AimGuideSwitch::SetEnabled(false);
    EXPECT_FALSE(AimGuideSwitch::IsEnabled()) << "the player's next choice is stored again";
  }
}

}  // namespace
