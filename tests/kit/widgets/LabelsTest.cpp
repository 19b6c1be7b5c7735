/*
 * Checks components that react to events from shared state: balance labels, booster counts, a
 * number spinner and a worker that adds credits to a leaderboard score. The balance and booster
 * events outlive the components, so tests also check that a destroyed listener is gone. Listening
 * and the first display start on the first frame, which is why a Step comes between building and
 * checking.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/UiText.h"
#include "kit/scenes/JobWorker.h"
#include "kit/store/CurrencyController.h"
#include "kit/store/NimbrelUtils.h"
#include "kit/widgets/BoosterNumber.h"
#include "kit/widgets/CurrencyBallance.h"
#include "kit/widgets/UpDownNumber.h"
#include "tests/support/PrefsTestSupport.h"

namespace {

class LabelsTest : public prefstest::PrefsTest {
 protected:
  // The text is added before the label, so it is already on the object when the label needs it.
  template <class Label>
  Label& MakeLabel(const std::string& name) {
    engine::GameObject& object = scene.CreateObject(name);
    object.AddComponent<engine::UiText>();
    return object.AddComponent<Label>();
  }
  static std::string Shown(const engine::Component& label) { return label.GetComponent<engine::UiText>()->text; }

  engine::Scene scene;
};

TEST_F(LabelsTest, BalanceLabelFollowsTheBalanceUntilDestroyed) {
  auto& first = MakeLabel<CurrencyBallance>("first");
  auto& last = MakeLabel<CurrencyBallance>("last");
  // With two labels alive, the instance is the one created last. Both still follow the balance.
  EXPECT_EQ(CurrencyBallance::instance.Get(), &last);
  scene.Step();
  EXPECT_EQ(Shown(first), "10");

  CurrencyController::CreditBalance(5);
  EXPECT_EQ(Shown(first), "15");
  EXPECT_TRUE(CurrencyController::DebitBalance(15));
  EXPECT_EQ(Shown(last), "0");

  scene.Destroy(last.Object());
  scene.Step();
  // Destroying the last label empties the instance; it does not fall back to the first label,
  // which is still alive.
  EXPECT_FALSE(CurrencyBallance::instance);
  EXPECT_EQ(CurrencyController::onBalanceChanged.Count(), 1u) << "the destroyed label unsubscribed";
  CurrencyController::CreditBalance(2);
  EXPECT_EQ(Shown(first), "2");
}

TEST_F(LabelsTest, BoosterChangeRefreshesOnlyTheLabelsOfThatBooster) {
  auto& zero = MakeLabel<BoosterNumber>("booster0");
  auto& one = MakeLabel<BoosterNumber>("booster1");
  auto& otherOne = MakeLabel<BoosterNumber>("booster1b");
  zero.boosterID = 0;
  one.boosterID = 1;
  otherOne.boosterID = 1;
  scene.Step();
  EXPECT_EQ(Shown(zero), "2");

  Nimbrel::Utils::SetBoosterNumber(0, 7);  // silent: booster 0's label keeps showing 2
  // Booster 1 goes from 2 to 1, and both of its labels follow. Booster 0's label stays stale,
  // which shows that the event is filtered by booster.
  Nimbrel::Utils::ChangeBoosterNumber(1, -1);
  EXPECT_EQ(Shown(one), "1");
  EXPECT_EQ(Shown(otherOne), "1");
  EXPECT_EQ(Shown(zero), "2");
  scene.Destroy(one.Object());
  scene.Step();
  Nimbrel::Utils::ChangeBoosterNumber(1, 3);
  EXPECT_EQ(Shown(otherOne), "4");
  // The labels left are the one for booster 0 and the second one for booster 1.
  EXPECT_EQ(Nimbrel::Utils::onBoosterNumberChanged.Count(), 2u);
}

TEST_F(LabelsTest, UpDownNumberStepsWithinItsLimitsAndAlwaysNotifies) {
  auto& spinner = MakeLabel<UpDownNumber>("spinner");
  spinner.hasLimit = true;
  spinner.min = 1;
  spinner.max = 5;
  spinner.number = 5;
  int notified = 0;
  const engine::Subscription subscription = spinner.onNumberChanged.Subscribe([&] { ++notified; });
  scene.Step();
  EXPECT_EQ(Shown(spinner), "5/5");
  // The first frame already raises one notification, so the steps below compare against a count
  // taken just before each change.
  EXPECT_EQ(notified, 1);

  struct Step {
    bool hasLimit;
    int max;
    int step;
    int expected;
    std::string shown;
  };
  // The steps share one spinner, so each starts from the previous result: 5, 5, 2, 1, 10, 1, 1.
  // The text shows "/max" only while a limit applies and max is not 0.
  const std::vector<Step> steps = {
      {true, 5, +1, 5, "5/5"},      // held at max, still notified
      {true, 5, -3, 2, "2/5"},      //
      {true, 5, -9, 1, "1/5"},      // held at min
      {false, 5, +9, 10, "10"},     // without a limit only min holds
      {false, 5, -99, 1, "1"},      //
      {true, 0, +1, 1, "1"},        // max 0: nothing moves
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    spinner.hasLimit = steps[i].hasLimit;
    spinner.max = steps[i].max;
    const int before = notified;
    spinner.OnNumberChanged(steps[i].step);
    EXPECT_EQ(spinner.Number(), steps[i].expected);
    EXPECT_EQ(Shown(spinner), steps[i].shown);
    // A change held at a bound still notifies; a max of 0 is the one case here that does not.
    EXPECT_EQ(notified, before + (steps[i].max == 0 ? 0 : 1));
  }
}

TEST_F(LabelsTest, JobWorkerCountsCreditsIntoTheLeaderboardWhileItExists) {
  auto& worker = scene.CreateObject("worker").AddComponent<JobWorker>();
  EXPECT_EQ(JobWorker::instance.Get(), &worker);
  CurrencyController::CreditBalance(4);  // before its first frame: not counted
  scene.Step();
  CurrencyController::CreditBalance(6);
  CurrencyController::CreditBalance(3);
  EXPECT_TRUE(CurrencyController::DebitBalance(2));
  // The score is 6 + 3. The debit of 2 does not lower it.
  EXPECT_EQ(JobWorker::GetLeaderboardScore(), 9);

  scene.Destroy(worker.Object());
  scene.Step();
  auto& next = scene.CreateObject("next worker").AddComponent<JobWorker>();
  scene.Step();
  CurrencyController::CreditBalance(1);
  // The score carries over from the destroyed worker, 9 + 1. Had the old one stayed subscribed,
  // the credit would have counted twice and given 11.
  EXPECT_EQ(JobWorker::GetLeaderboardScore(), 10) << "a worker of a later scene does not count twice";
  EXPECT_EQ(JobWorker::instance.Get(), &next);
}

}  // namespace
