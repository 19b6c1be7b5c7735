#pragma once
// What the screens' tests start from: a preference store as PrefsTest opens it, the clock
// and the input reset, and a 720 x 1280 screen. The input is reset again at the end.
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "tests/support/PrefsTestSupport.h"

namespace prefstest {

class ScreenPrefsTest : public PrefsTest {
 protected:
  void SetUp() override {
    PrefsTest::SetUp();
    engine::Time::Reset();
    engine::Input::Reset();
    engine::Screen::SetSize({720, 1280});
  }
  void TearDown() override {
    engine::Input::Reset();
    PrefsTest::TearDown();
  }
};

}  // namespace prefstest
