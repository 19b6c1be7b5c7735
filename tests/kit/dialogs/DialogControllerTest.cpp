/*
 * Drives the dialog controller through showing, stacking, replacing and closing dialogs, with real
 * animations run in simulated time. The fixture builds the dialog layer over a field button, fills
 * the controller's template table with small dialogs and counts the opened and closed events. Most
 * tests open dialogs through Open, act on the controller, the back key or a button, then run time
 * forward before checking the stack and the current dialog. An engine::Ref to a dialog turns false
 * once the dialog is removed, which is how removal is observed. YesNoTest adds the question and
 * confirmation dialogs built from the game's own templates.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/BackKeyDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "kit/dialogs/DialogController.h"
#include "kit/dialogs/DialogLayer.h"
#include "kit/dialogs/DialogLook.h"
#include "kit/dialogs/DialogOverlay.h"
#include "kit/dialogs/OkDialog.h"
#include "kit/dialogs/YesNoDialog.h"
#include "looks/menus/DialogTemplates.h"
#include "tests/support/ArtTestSupport.h"
#include "tests/support/DialogTestSupport.h"

namespace frontendtest {
namespace {

// Counts the calls of the hook that runs after a dialog has been removed.
class CountingDialog : public Dialog {
 public:
  // Shared with the fixture, so the record can still be read after the dialog that wrote it is
  // gone.
  std::shared_ptr<std::vector<bool>> completes;  // one entry per call: removed by then
  void OnDialogCompleteClosed() override {
    Dialog::OnDialogCompleteClosed();
    completes->push_back(Object().IsDestroyed());
  }
};

// A dialog with the game's show and hide animations and no pictures.
template <class D = Dialog>
engine::Template Animated(std::function<void(D&)> extra = {}) {
  // The lambda keeps its own copy of extra, because the controller runs the template later, when a
  // dialog is made. extra runs after Panel and can therefore undo part of it, as Instant does with
  // the hide animation.
  return [extra](engine::GameObject& root) {
    D& dialog = root.AddComponent<D>();
    DialogLook::Panel(root, dialog, engine::Sprite{});
    if (extra) extra(dialog);
  };
}
// Shows with its animation but has no hide clip, so it closes at once.
engine::Template Instant() {
  return Animated<Dialog>([](Dialog& d) { d.hidingAnimation.reset(); });
}

// Fixture with a controller whose table is filled by hand. Types that are not assigned in SetUp,
// such as InviteFriends, have no template, and one test relies on that.
class DialogTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    AddAudio();
    // A control of the field, under the dialog layer.
    engine::GameObject& field = scene.CreateObject("FieldButton", &canvas->Object());
    // Large enough to lie under the dialogs, so a tap on it shows whether the overlay lets input
    // through.
    engine::RectTransform::Of(field).sizeDelta = {360, 640};
    field.AddComponent<engine::UiImage>();
    fieldSub = field.AddComponent<engine::Button>().onClick.Subscribe([this] { ++fieldClicks; });

    controller = &DialogLayer::Build(canvas->Object());
    overlay = controller->Object().FindChild("Overlay")->GetComponent<DialogOverlay>();
    controller->baseDialogs[static_cast<int>(DialogType::Pause)] = Animated();
    controller->baseDialogs[static_cast<int>(DialogType::Shop)] = Animated();
    controller->baseDialogs[static_cast<int>(DialogType::Complete)] = Animated();
    controller->baseDialogs[static_cast<int>(DialogType::Settings)] = Instant();
    // A bare Dialog without Panel, and so without an animator: the case where showing and closing
    // cannot wait for an animation.
    controller->baseDialogs[static_cast<int>(DialogType::Rate)] = [](engine::GameObject& root) {
      root.AddComponent<Dialog>();
    };
    // The vector is handed over when the dialog is built, before the removal hook can push to it.
    controller->baseDialogs[static_cast<int>(DialogType::QuitGame)] =
        Animated<CountingDialog>([this](CountingDialog& d) { d.completes = completes; });
    controller->baseDialogs[static_cast<int>(DialogType::YesNo)] = DialogTemplates::YesNo(Art());
    controller->baseDialogs[static_cast<int>(DialogType::Ok)] = DialogTemplates::Ok(Art());
    openedSub = controller->onDialogsOpened.Subscribe([this] { ++opened; });
    closedSub = controller->onDialogsClosed.Subscribe([this] { ++closed; });
    // Lets the new objects start before a test acts on them; the overlay, for one, is expected to
    // be hidden by then.
    Step();
  }

  // Shows a new dialog of `type` and lets its show animation finish.
  Dialog* Open(DialogType type, DialogShow option) {
    // The returned raw pointer is valid only while the dialog lives. Tests that look at it after a
    // close store it in an engine::Ref.
    Dialog* dialog = controller->GetDialog(type);
    controller->ShowDialog(dialog, option);
    Run(0.4f);
    return dialog;
  }
  std::size_t StackSize() const { return controller->dialogs.size(); }

  DialogController* controller = nullptr;
  DialogOverlay* overlay = nullptr;
  std::shared_ptr<std::vector<bool>> completes = std::make_shared<std::vector<bool>>();
  engine::Subscription openedSub, closedSub, fieldSub;
  int opened = 0, closed = 0, fieldClicks = 0;
};

TEST_F(DialogTest, ReplacingAnOpenShopClosesItAndTheStackEmptiesWhenThePauseCloses) {
  engine::Ref<Dialog> shop = Open(DialogType::Shop, DialogShow::REPLACE_CURRENT);
  ASSERT_TRUE(controller->IsDialogShowing(DialogType::Shop));

  controller->ShowDialog(DialogType::Pause, DialogShow::REPLACE_CURRENT);
  EXPECT_TRUE(controller->IsDialogShowing(DialogType::Pause));
  // Replacing does not remove the old dialog at once: it is already marked as not showing but
  // stays alive for its hide animation, while the new one is open beside it.
  ASSERT_TRUE(shop);
  EXPECT_FALSE(shop->isShowing) << "the shop is closing";
  Step();
  EXPECT_TRUE(shop->anim->IsInState("Hide")) << "and plays its hide animation";

  Run(DialogLook::HIDE_SECONDS + 0.1f);
  EXPECT_FALSE(shop) << "the shop is gone once its animation is over";
  EXPECT_TRUE(controller->IsDialogShowing(DialogType::Pause));
  // Another dialog is still open, so neither the closed event nor the overlay's disappearance may
  // come yet.
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(overlay->IsShown());

  // The shop's entry is left on the stack; closing the pause dialog must not try to show it.
  controller->CloseCurrentDialog();
  Run(0.5f);
  EXPECT_FALSE(controller->IsDialogShowing());
  EXPECT_EQ(StackSize(), 0u);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(overlay->IsShown());
}

// Traces the stack through a push and a pop: [pause], [pause, shop], back to [pause], then empty.
// Showing the pause dialog again must reuse its entry, otherwise the size would be 2 after the
// shop closes.
TEST_F(DialogTest, AStackedDialogHidesTheOneBelowWhichReturnsWithoutBeingPushedTwice) {
  engine::Ref<Dialog> pause = Open(DialogType::Pause, DialogShow::STACK);
  engine::Ref<Dialog> shop = Open(DialogType::Shop, DialogShow::STACK);
  // STACK deactivates the lower dialog's whole object, unlike OVER_CURRENT, which leaves it active
  // and showing.
  EXPECT_FALSE(pause->Object().ActiveSelf());
  EXPECT_FALSE(pause->isShowing);
  EXPECT_EQ(controller->current, shop.Get());
  EXPECT_EQ(StackSize(), 2u);

  controller->CloseCurrentDialog();
  Run(0.5f);
  EXPECT_FALSE(shop);
  ASSERT_TRUE(pause);
  EXPECT_TRUE(pause->Object().ActiveSelf());
  EXPECT_TRUE(pause->isShowing);
  EXPECT_TRUE(pause->IsIdle()) << "it played its show animation again";
  EXPECT_EQ(controller->current, pause.Get());
  EXPECT_EQ(StackSize(), 1u);
  // The closed event belongs to the whole stack: it stays at 0 while a dialog remains and becomes
  // 1 after the last one goes.
  EXPECT_EQ(closed, 0);

  controller->CloseCurrentDialog();
  Run(0.5f);
  EXPECT_FALSE(pause);
  EXPECT_EQ(StackSize(), 0u);
  EXPECT_EQ(closed, 1);
}

TEST_F(DialogTest, DontShowIfOthersShowingRefusesAndRemovesTheNewDialog) {
  engine::Ref<Dialog> pause = Open(DialogType::Pause, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  ASSERT_TRUE(controller->IsDialogShowing(DialogType::Pause)) << "with nothing open it shows";
  // Opening the pause dialog may itself count, so the later check compares with this value instead
  // of with zero.
  const int openedBefore = opened;

  engine::Ref<Dialog> refused = controller->GetDialog(DialogType::Shop);
  // Tries both routes: a dialog that already exists, and a type number without an option, which
  // must be refused in the same way when something is open.
  controller->ShowDialog(refused.Get(), DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  controller->ShowDialog(static_cast<int>(DialogType::Shop));
  Step();
  EXPECT_FALSE(refused);
  EXPECT_EQ(scene.Find("Shop"), nullptr) << "neither shop is left in the scene";
  EXPECT_EQ(controller->current, pause.Get());
  EXPECT_TRUE(pause->isShowing);
  EXPECT_EQ(StackSize(), 1u);
  EXPECT_EQ(opened, openedBefore);
}

// With OVER_CURRENT the lower dialog keeps showing, so closing the upper one only has to make it
// current again.
TEST_F(DialogTest, OverCurrentLeavesTheLowerDialogOpenAndCurrentAgainAfterwards) {
  engine::Ref<Dialog> pause = Open(DialogType::Pause, DialogShow::OVER_CURRENT);
  engine::Ref<Dialog> shop = Open(DialogType::Shop, DialogShow::OVER_CURRENT);
  EXPECT_TRUE(pause->Object().ActiveSelf());
  EXPECT_TRUE(pause->isShowing);
  EXPECT_EQ(StackSize(), 2u);

  controller->CloseCurrentDialog();
  Run(0.5f);
  EXPECT_EQ(controller->current, pause.Get());
  EXPECT_TRUE(pause->isShowing);
  EXPECT_EQ(StackSize(), 1u);
}

// The settings dialog has no hide clip, so replacing it finishes its close before the shop is
// pushed. The stack goes from [pause, settings] to [pause] and then to [pause, shop], with no
// stale entry as in the animated case.
TEST_F(DialogTest, ReplacingADialogThatClosesAtOnceShowsTheOneBelowItFirst) {
  engine::Ref<Dialog> pause = Open(DialogType::Pause, DialogShow::STACK);
  engine::Ref<Dialog> settings = Open(DialogType::Settings, DialogShow::STACK);
  ASSERT_FALSE(pause->Object().ActiveSelf());

  engine::Ref<Dialog> shop = Open(DialogType::Shop, DialogShow::REPLACE_CURRENT);
  EXPECT_FALSE(settings) << "no hide animation: removed at once";
  EXPECT_TRUE(pause->Object().ActiveSelf()) << "the dialog below came back before the shop opened";
  EXPECT_TRUE(pause->isShowing);
  EXPECT_EQ(controller->current, shop.Get());
  ASSERT_EQ(StackSize(), 2u);
  EXPECT_EQ(controller->dialogs[0], pause.Get());
  EXPECT_EQ(controller->dialogs[1], shop.Get());
  // The stack never stayed empty during the swap, so the closed event must not fire.
  EXPECT_EQ(closed, 0);

  controller->CloseCurrentDialog();
  Run(0.5f);
  EXPECT_EQ(controller->current, pause.Get());
}

TEST_F(DialogTest, TheBackKeyClosesOnlyTheTopDialogAndNeverTheResult) {
  int sceneBackPresses = 0;
  auto* keys = scene.FindObjectOfType<engine::BackKeyDispatcher>();
  ASSERT_NE(keys, nullptr) << "the controller makes sure there is one";
  // The fallback stands for the scene's own reaction to the back key. Its counter must stay at 0
  // as long as a dialog is there to take the press.
  keys->SetFallback(scene.CreateObject("SceneController"), [&] { ++sceneBackPresses; });

  engine::Ref<Dialog> pause = Open(DialogType::Pause, DialogShow::REPLACE_CURRENT);
  engine::Ref<Dialog> shop = Open(DialogType::Shop, DialogShow::OVER_CURRENT);
  PressBack();
  Run(0.5f);
  EXPECT_FALSE(shop);
  EXPECT_TRUE(pause) << "one press closes one dialog";
  EXPECT_TRUE(pause->isShowing);
  PressBack();
  Run(0.5f);
  EXPECT_FALSE(pause);
  EXPECT_EQ(sceneBackPresses, 0);

  // Complete uses the same Animated template as Pause, so the different reaction to the back key
  // cannot come from the template.
  engine::Ref<Dialog> result = Open(DialogType::Complete, DialogShow::REPLACE_CURRENT);
  PressBack();
  Run(0.5f);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->isShowing) << "the level result stays";
  EXPECT_EQ(sceneBackPresses, 0) << "and the press does not reach the scene behind it";

  // Only the back key is refused: closing the result directly still works and frees the key for
  // the scene.
  result->Close();
  Run(0.5f);
  PressBack();
  EXPECT_EQ(sceneBackPresses, 1) << "with no dialog open the scene gets the key";
}

TEST_F(DialogTest, ADialogShownAwayFromIdleDoesNotCountAsShowingAndCannotBeClosed) {
  engine::Ref<Dialog> pause = controller->GetDialog(DialogType::Pause);
  // Fires the show trigger by hand to move the animator out of idle, so that ShowDialog meets a
  // dialog that is already busy.
  pause->anim->SetTrigger(Dialog::SHOW_TRIGGER);
  Step();
  ASSERT_FALSE(pause->IsIdle());

  controller->ShowDialog(pause.Get(), DialogShow::REPLACE_CURRENT);
  EXPECT_FALSE(pause->isShowing);
  EXPECT_EQ(outlet.bannersShown, 1) << "the banner is asked for in every case";
  // Since isShowing never became true, Close returns without effect: the dialog survives and no
  // banner is closed.
  pause->Close();
  Run(0.5f);
  EXPECT_TRUE(pause) << "closing it did nothing";
  EXPECT_EQ(outlet.bannersClosed, 0);
}

TEST_F(DialogTest, ADialogWithoutAnAnimatorShowsAndClosesAtOnce) {
  engine::Ref<Dialog> rate = controller->GetDialog(DialogType::Rate);
  controller->ShowDialog(rate.Get(), DialogShow::REPLACE_CURRENT);
  EXPECT_TRUE(rate->isShowing);
  rate->Close();
  // Checked without a Step or Run in between, because with no animation to wait for the removal
  // happens inside Close.
  EXPECT_TRUE(rate->Object().IsDestroyed());
  EXPECT_FALSE(controller->IsDialogShowing());
  EXPECT_EQ(closed, 1);
}

TEST_F(DialogTest, TheBannerComesWithEveryShowAndGoesWithEveryRealClose) {
  engine::Ref<Dialog> pause = Open(DialogType::Pause, DialogShow::REPLACE_CURRENT);
  EXPECT_EQ(outlet.bannersShown, 1);
  pause->Close();
  // The second call arrives while the hide animation is still playing and must not close the
  // banner a second time.
  pause->Close();
  Run(0.5f);
  EXPECT_EQ(outlet.bannersClosed, 1);
}

TEST_F(DialogTest, TheRemovalHookRunsOnceAfterTheDialogHasBeenRemoved) {
  Dialog* quit = Open(DialogType::QuitGame, DialogShow::REPLACE_CURRENT);
  quit->Close();
  Run(0.5f);
  // One comparison covers both claims: a single entry means a single call, and true means the
  // object was already destroyed when the hook ran.
  EXPECT_EQ(*completes, std::vector<bool>{true});
}

TEST_F(DialogTest, CloseDialogClosesOnlyACurrentDialogOfThatType) {
  engine::Ref<Dialog> pause = Open(DialogType::Pause, DialogShow::REPLACE_CURRENT);
  // A type that is not the current one is ignored. With the matching type isShowing drops inside
  // the call, before the hide animation has run.
  controller->CloseDialog(DialogType::Shop);
  EXPECT_TRUE(pause->isShowing);
  controller->CloseDialog(DialogType::Pause);
  EXPECT_FALSE(pause->isShowing);
}

// Covers a known type without a template and numbers that match no dialog. All must be ignored
// without an opened event.
TEST_F(DialogTest, AMissingTemplateMakesNoDialogAndShowsNothing) {
  EXPECT_EQ(controller->GetDialog(DialogType::InviteFriends), nullptr);
  controller->ShowDialog(DialogType::InviteFriends, DialogShow::REPLACE_CURRENT);
  controller->ShowDialog(42);
  controller->ShowDialog(-1);
  Step();
  EXPECT_FALSE(controller->IsDialogShowing());
  EXPECT_EQ(opened, 0);
}

TEST_F(DialogTest, TheOverlayDimsTheFieldAndKeepsItsControlsUntouchedWhileADialogIsOpen) {
  engine::GameObject& fieldButton = *scene.Find("FieldButton");
  engine::UiImage& dim = *overlay->overlay;
  EXPECT_FALSE(overlay->IsShown());
  EXPECT_FALSE(dim.Enabled()) << "hidden when the scene starts";

  Open(DialogType::Pause, DialogShow::REPLACE_CURRENT);
  EXPECT_TRUE(dim.Enabled());
  EXPECT_NEAR(dim.tint.a, DialogLayer::OVERLAY_ALPHA, 1e-4);
  // The tap lands on the field button's place, but the overlay lies above it and takes the input.
  // The same tap counts once the overlay is disabled again.
  Tap(fieldButton);
  EXPECT_EQ(fieldClicks, 0);

  controller->CloseCurrentDialog();
  Run(0.6f);
  EXPECT_FALSE(dim.Enabled());
  Tap(fieldButton);
  EXPECT_EQ(fieldClicks, 1);
}

class YesNoTest : public DialogTest {
 protected:
  // Shows the question and waits for its show animation. The yes and no counters tell which answer
  // ran and how often.
  YesNoDialog* ShowQuestion(DialogShow option = DialogShow::STACK) {
    controller->ShowYesNoDialog(
        "Replay", "Do you want to replay the game ?", [this] { ++yes; }, [this] { ++no; }, option);
    // The dialog is read back from the controller, before time runs on. The cast gives null if
    // something else is current, so callers that inspect its texts assert it first.
    auto* dialog = dynamic_cast<YesNoDialog*>(controller->current.Get());
    Run(0.4f);
    return dialog;
  }
  engine::GameObject& ButtonOf(Dialog& dialog, const std::string& name) { return *dialog.Object().FindChild(name); }

  int yes = 0, no = 0;
};

TEST_F(YesNoTest, TheQuestionCarriesItsTextsAndATapOnYesAnswersOnceAndCloses) {
  engine::Ref<YesNoDialog> question = ShowQuestion();
  ASSERT_TRUE(question);
  EXPECT_EQ(question->title->text, "Replay");
  EXPECT_EQ(question->message->text, "Do you want to replay the game ?");

  // Counting from here leaves out clicks made while the dialog was opened.
  const int clicksBefore = Clicks();
  Tap(ButtonOf(*question, "Yes"));
  Tap(ButtonOf(*question, "Yes"));  // again while it shrinks away
  // The first tap has already started the close, so the second one may neither answer again nor
  // click again.
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 0);
  EXPECT_EQ(Clicks() - clicksBefore, 1);
  Run(0.5f);
  EXPECT_FALSE(question);
  EXPECT_FALSE(controller->IsDialogShowing());
}

TEST_F(YesNoTest, ATapOnNoRunsOnlyTheNoAnswer) {
  engine::Ref<YesNoDialog> question = ShowQuestion();
  Tap(ButtonOf(*question, "No"));
  EXPECT_EQ(yes, 0);
  EXPECT_EQ(no, 1);
  // Holds directly after the tap: the answer and the start of the close happen in the same press.
  EXPECT_FALSE(question->isShowing);
}

TEST_F(YesNoTest, TheOkDialogClicksAroundItsAnswer) {
  int ok = 0;
  controller->ShowOkDialog(
      "Shop", "Succesful", [&] { ++ok; }, DialogShow::REPLACE_CURRENT);
  engine::Ref<OkDialog> dialog = dynamic_cast<OkDialog*>(controller->current.Get());
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->message->text, "Succesful");
  Run(0.4f);
  const int clicksBefore = Clicks();
  Tap(ButtonOf(*dialog, "Ok"));
  EXPECT_EQ(ok, 1);
  // One tap gives two clicks here, against one for the question's Yes button, although the answer
  // itself still runs once.
  EXPECT_EQ(Clicks() - clicksBefore, 2);
  EXPECT_FALSE(dialog->isShowing);
}

}  // namespace
}  // namespace frontendtest
