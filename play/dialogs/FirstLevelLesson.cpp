/*
 * Walks the steps in order: it shows the first one that has a placed guide and no stored done
 * flag, and that guide's onDone stores the flag and goes on to the next.
 */
#include "play/dialogs/FirstLevelLesson.h"

#include "engine/core/GameObject.h"
#include "kit/store/NimbrelUtils.h"
#include "play/dialogs/GuideController.h"

bool FirstLevelLesson::IsDone() {
  for (const Guide::Type step : STEPS)
    if (!Nimbrel::Utils::IsGuideDone(Guide::TypeName(step))) return false;
  return true;
}

bool FirstLevelLesson::Begin(GuideController& tips) { return ShowFrom(tips, 0); }

bool FirstLevelLesson::ShowFrom(GuideController& tips, std::size_t from) {
  current_.reset();
  for (std::size_t i = from; i < STEPS.size(); ++i) {
    const Guide::Type step = STEPS[i];
    Guide* guide = tips.Placed(step);
    if (!guide || Nimbrel::Utils::IsGuideDone(Guide::TypeName(step))) continue;
    current_ = step;
    // Moving on changes current_, so another subscription left for the same step returns at once.
    guide->onDone.Subscribe(*this, [this, &tips, i, step] {
      if (current_ != step) return;
      Nimbrel::Utils::SetGuideDone(Guide::TypeName(step));
      ShowFrom(tips, i + 1);
    });
    tips.Show(step);
    return true;
  }
  return false;
}
