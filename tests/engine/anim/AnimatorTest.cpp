/*
 * Drives an Animator inside a stepped scene, from its state machine to the poses and tints it
 * writes to nodes and drawables. Setting a trigger or a bool does not change the state by itself;
 * the next step acts on it, so the tests alternate between setting and stepping. The first step in
 * a state shows it at time 0, so state time runs one frame behind the steps: a clip of 30 frames
 * ends on step 31. Most expected values follow from that offset.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "engine/anim/Animator.h"

namespace engine {
namespace {

using testing::AnimTest;
using testing::Probe;

constexpr float HALF_SECOND = 0.5f;  // 30 frames of 1/60 s

// Idle -show-> Show (0.5 s pop) -> back to Idle once the pop has played: the shape of the
// game's banners and dialogs.
Animator& MakeBanner(GameObject& o) {
  auto& anim = o.AddComponent<Animator>();
  // The first state added is the one an animator starts in, and IDLE_STATE is the same name as the
  // "Idle" used in the transitions below.
  anim.AddState(Animator::IDLE_STATE);
  anim.AddState("Show", AnimationClip("show", HALF_SECOND).Scale({{0, 0}, {HALF_SECOND, 1}}));
  anim.AddTransition("Idle", "Show").OnTrigger("show");
  anim.AddTransition("Show", "Idle").AfterClip();
  return anim;
}

class AnimatorTest : public AnimTest {
 protected:
  // Records the states entered and clips finished, in order.
  void Watch(Animator& anim) {
    anim.onStateEntered.Subscribe(anim, [this](const std::string& s) { log.push_back("enter " + s); });
    anim.onClipFinished.Subscribe(anim, [this](const std::string& s) { log.push_back("finish " + s); });
  }
  // Both events go into one list, so the tests can check their order against each other.
  std::vector<std::string> log;
};

TEST_F(AnimatorTest, TriggerFiresOnceAndIsConsumedByItsTransition) {
  GameObject& banner = scene.CreateObject("banner");
  Animator& anim = MakeBanner(banner);
  Watch(anim);
  // Before its first frame the animator already answers from its default state.
  EXPECT_TRUE(anim.IsIdle());
  EXPECT_EQ(anim.CurrentStateName(), "Idle");

  anim.SetTrigger("show");
  // This one step enters Idle, takes the trigger and shows the pop at time 0.
  Steps(1);
  EXPECT_TRUE(anim.IsInState("Show"));
  EXPECT_FALSE(anim.IsIdle());
  Steps(29);  // 29/60 s into the pop
  EXPECT_TRUE(anim.IsInState("Show"));
  EXPECT_NEAR(anim.NormalizedTime(), 29.0f / 30, 1e-4f);
  Steps(1);
  EXPECT_TRUE(anim.IsIdle());
  // Long enough for several more pops, had the trigger stayed set.
  Steps(120);
  EXPECT_TRUE(anim.IsIdle()) << "the trigger was used up by the first show";
  // The finish of a clip is told before the state it leads to is entered. Idle has no clip and so
  // reports no finish.
  EXPECT_EQ(log, (std::vector<std::string>{"enter Idle", "enter Show", "finish Show", "enter Idle"}));
}

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionNamesItAndResetTriggerClearsIt) {
  GameObject& o = scene.CreateObject("o");
  auto& anim = o.AddComponent<Animator>();
  anim.AddState("Intro", AnimationClip("intro", 0.25f));
  anim.AddState("Wait");
  anim.AddState("Go");
  anim.AddTransition("Intro", "Wait").AfterClip();
  anim.AddTransition("Wait", "Go").OnTrigger("go");
  anim.AddTransition("Go", "Wait").OnTrigger("back");

  anim.SetTrigger("go");  // nothing in Intro uses it: it waits
  // 0.25 s is 15 frames, plus the one at time 0. Step 16 is spent on leaving Intro, so the waiting
  // "go" is taken only in step 17.
  Steps(16);               // the intro plays its 0.25 s after the frame it is shown at 0
  EXPECT_TRUE(anim.IsInState("Wait"));
  Steps(1);
  EXPECT_TRUE(anim.IsInState("Go"));

  anim.SetTrigger("back");
  anim.ResetTrigger("back");
  // Go would leave on "back" in the first of these steps if the reset had not cleared it.
  Steps(10);
  EXPECT_TRUE(anim.IsInState("Go"));

  // Setting a trigger twice before it is used still fires one transition.
  anim.SetTrigger("back");
  anim.SetTrigger("back");
  Steps(1);
  EXPECT_TRUE(anim.IsInState("Wait"));
  Steps(5);
  EXPECT_TRUE(anim.IsInState("Wait"));
}

TEST_F(AnimatorTest, BoolsHoldStatesWhileTheyKeepTheirValue) {
  GameObject& toast = scene.CreateObject("toast");
  auto& anim = toast.AddComponent<Animator>();
  anim.AddState("Hidden");
  anim.AddState("Shown");
  anim.AddState("Alarm");
  anim.AddTransition("Hidden", "Shown").WhenBool("show", true);
  anim.AddTransition("Shown", "Hidden").WhenBool("show", false);
  anim.AddTransitionFromAny("Alarm").WhenBool("alarm", true);
  Watch(anim);

  // A bool that was never set reads as false.
  EXPECT_FALSE(anim.GetBool("show"));
  anim.SetBool("show", true);
  // The value can be read back at once, while the state changes only with a step.
  EXPECT_TRUE(anim.GetBool("show"));
  Steps(30);
  EXPECT_TRUE(anim.IsInState("Shown"));
  anim.SetBool("show", false);
  Steps(1);
  EXPECT_TRUE(anim.IsInState("Hidden"));

  // A transition from any state does not re-enter the state it leads to.
  anim.SetBool("alarm", true);
  Steps(30);
  EXPECT_TRUE(anim.IsInState("Alarm"));
  // "enter Alarm" is there once although the bool stayed true for 30 steps, each of which could
  // have taken the transition from any state again.
  EXPECT_EQ(log, (std::vector<std::string>{"enter Hidden", "enter Shown", "enter Hidden", "enter Alarm"}));
}

TEST_F(AnimatorTest, ExitTimeWaitsForThatShareOfTheClip) {
  GameObject& o = scene.CreateObject("o");
  auto& anim = o.AddComponent<Animator>();
  anim.AddState("Spin", AnimationClip("spin", HALF_SECOND, true));
  anim.AddState("Rest");
  anim.AddTransition("Spin", "Rest").AfterExitTime(2.5f);  // two and a half turns of the loop
  Watch(anim);
  // 2.5 turns of a 30-frame loop are 75 frames. Step 75 is at 74/30, just short of it, and step 76
  // reaches 75/30.
  Steps(75);
  EXPECT_TRUE(anim.IsInState("Spin"));
  // For a looping clip the normalized time goes on past 1 and does not wrap, which is what lets an
  // exit time ask for more than one turn.
  EXPECT_NEAR(anim.NormalizedTime(), 74.0f / 30, 1e-4f);
  Steps(1);
  EXPECT_TRUE(anim.IsInState("Rest"));
  EXPECT_EQ(anim.NormalizedTime(), 1.0f) << "a state without a clip counts as finished";
  // The loop reports a finish after each full turn, at frames 30 and 60; the state is left at 75,
  // before a third.
  EXPECT_EQ(log, (std::vector<std::string>{"enter Spin", "finish Spin", "finish Spin", "enter Rest"}));
}

TEST_F(AnimatorTest, PlaybackSpeedScalesStateTime) {
  struct Case {
    float animatorSpeed;
    float stateSpeed;
    int framesToFinish;  // -1: never
  };
  // Frame 1 shows the state at time 0, so a 0.5 s clip at normal speed ends on frame 31.
  const std::vector<Case> cases = {{1, 1, 31}, {2, 1, 16}, {1, 2, 16}, {0.5f, 1, 61}, {0, 1, -1}, {-1, 1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.animatorSpeed) + " x " + std::to_string(c.stateSpeed));
    // A scene for each case, so frame 1 is the first frame of its animator.
    Scene local;
    GameObject& o = local.CreateObject("o");
    auto& anim = o.AddComponent<Animator>();
    anim.AddState("Play", AnimationClip("play", HALF_SECOND), c.stateSpeed);
    anim.AddState("Done");
    anim.AddTransition("Play", "Done").AfterClip();
    anim.speed = c.animatorSpeed;
    // "Never" is watched for 240 frames, 4 seconds.
    const int limit = c.framesToFinish < 0 ? 240 : c.framesToFinish;
    for (int frame = 1; frame <= limit; ++frame) {
      local.Step();
      if (c.framesToFinish < 0 || frame <= c.framesToFinish) {
        // Checked on each frame, so finishing early fails as surely as finishing late.
        ASSERT_EQ(anim.IsInState("Done"), frame == c.framesToFinish) << "frame " << frame;
      }
    }
    if (c.framesToFinish < 0) {
      // Zero and negative speeds both hold the state at time 0; a negative one does not run it
      // backwards.
      EXPECT_EQ(anim.StateTime(), 0.0f);
    }
  }
}

TEST_F(AnimatorTest, FrozenAnimatorStillTakesTriggers) {
  GameObject& o = scene.CreateObject("o");
  Animator& anim = MakeBanner(o);
  anim.speed = 0;
  anim.SetTrigger("show");
  Steps(60);
  EXPECT_TRUE(anim.IsInState("Show"));
  EXPECT_EQ(anim.NormalizedTime(), 0.0f);
  // z stays 1 because a scale curve acts on x and y only.
  EXPECT_EQ(o.LocalScale(), glm::vec3(0, 0, 1)) << "held at the pop's first pose";
  anim.speed = 1;
  // 30 steps are enough here and not 31, since the frame at time 0 has already been shown.
  Steps(30);
  EXPECT_TRUE(anim.IsIdle());
}

TEST_F(AnimatorTest, DefaultStateCanBeChosenAndAnEmptyAnimatorIsHarmless) {
  GameObject& o = scene.CreateObject("o");
  auto& anim = o.AddComponent<Animator>();
  anim.AddState("ScreenFader_Out");
  anim.AddState("Idle");
  // Without a choice the first state added is the default, so this one is not idle even though it
  // has an Idle state.
  EXPECT_FALSE(anim.IsIdle());
  anim.SetDefaultState("Idle");
  // An unknown name is ignored and the earlier choice stays.
  anim.SetDefaultState("Missing");
  EXPECT_TRUE(anim.IsIdle());
  EXPECT_TRUE(anim.HasState("ScreenFader_Out"));

  GameObject& empty = scene.CreateObject("empty");
  auto& none = empty.AddComponent<Animator>();
  none.SetTrigger("show");
  Steps(3);
  // With no states there is no current one: its name is empty, and it does not count as idle.
  EXPECT_EQ(none.CurrentStateName(), "");
  EXPECT_FALSE(none.IsIdle());
  EXPECT_EQ(none.CurrentClip(), nullptr);
  EXPECT_TRUE(anim.IsIdle());
}

TEST_F(AnimatorTest, PosesAreOffsetsFromTheRestPoseAndOutsideMovesBecomeTheRest) {
  GameObject& o = scene.CreateObject("o");
  o.SetLocalPosition({3, 4, 1});
  o.SetLocalScale({2, 2, 2});
  o.SetRotationZ(30);
  auto& anim = o.AddComponent<Animator>();
  anim.AddState("Idle");
  anim.AddState("Wobble", AnimationClip("wobble", 1.0f)
                              .OffsetX({{0, 0}, {1, 1}})
                              .Scale({{0, 1}, {1, 1.5f}})
                              .RotationZ({{0, 0}, {1, 90}}));
  anim.AddTransition("Idle", "Wobble").OnTrigger("go");
  anim.AddTransition("Wobble", "Idle").AfterClip();
  anim.SetTrigger("go");
  Steps(31);  // 0.5 s into the wobble
  // Offsets and angles add to the rest pose and scales multiply it. Half way that is 3 + 0.5 for
  // x, 2 * 1.25 = 2.5 for the scale and 30 + 45 = 75 for the angle.
  EXPECT_NEAR(o.LocalPosition().x, 3.5f, 1e-4f);
  EXPECT_FLOAT_EQ(o.LocalPosition().y, 4);
  EXPECT_FLOAT_EQ(o.LocalPosition().z, 1);
  EXPECT_NEAR(o.LocalScale().x, 2.5f, 1e-4f);
  EXPECT_NEAR(o.LocalScale().y, 2.5f, 1e-4f);
  EXPECT_FLOAT_EQ(o.LocalScale().z, 2);
  EXPECT_NEAR(o.RotationZ(), 75, 1e-2f);

  // Layout (or a tween) moves the node mid-animation: the animation carries on from there.
  o.SetLocalPosition({10, 0, 0});
  Steps(15);  // 0.75 s
  // The 10 is taken as the rest itself, not as a posed value, so at 0.75 s the whole offset is
  // added to it: 10 + 0.75.
  EXPECT_NEAR(o.LocalPosition().x, 10.75f, 1e-4f);
  EXPECT_NEAR(o.LocalPosition().y, 0, 1e-6f);

  Steps(15);  // the wobble is over: back at rest
  EXPECT_TRUE(anim.IsIdle());
  // The rest it returns to is the position set mid-way, not the one it had when the clip began.
  EXPECT_EQ(o.LocalPosition(), glm::vec3(10, 0, 0));
  EXPECT_NEAR(o.LocalScale().x, 2, 1e-6f);
  EXPECT_NEAR(o.RotationZ(), 30, 1e-3f);
}

TEST_F(AnimatorTest, AlphaAndColourReachEveryDrawableBelowAndMultiplyDownTheTree) {
  GameObject& dialog = scene.CreateObject("dialog");
  GameObject& panel = scene.CreateObject("Panel", &dialog);
  GameObject& title = scene.CreateObject("Title", &panel);
  GameObject& button = scene.CreateObject("Button", &dialog);
  Probe& dialogArt = dialog.AddComponent<Probe>();
  Probe& panelArt = panel.AddComponent<Probe>();
  Probe& titleArt = title.AddComponent<Probe>();
  Probe& buttonArt = button.AddComponent<Probe>();
  titleArt.tint = Color::Rgb(0x00FF00);
  button.SetActive(false);  // hidden drawables are kept right for when they are shown

  auto& anim = dialog.AddComponent<Animator>();
  anim.AddState("Fade", AnimationClip("fade", 1.0f)
                            .Alpha({{0, 0}, {1, 1}})
                            .Alpha({{0, 0.5f}}, "Panel/Title")
                            .Tint({{0, Color::Rgb(0xFF0000)}}, "Panel"));
  Steps(31);  // 0.5 s
  EXPECT_NEAR(dialogArt.animatedTint.a, 0.5f, 1e-4f);
  EXPECT_EQ(dialogArt.animatedTint.g, 1.0f);
  EXPECT_NEAR(panelArt.animatedTint.a, 0.5f, 1e-4f);
  EXPECT_EQ(panelArt.animatedTint.g, 0.0f) << "the panel is tinted red";
  // The root's fade of 0.5 times the title's own alpha curve of 0.5.
  EXPECT_NEAR(titleArt.animatedTint.a, 0.25f, 1e-4f);
  EXPECT_EQ(titleArt.animatedTint.r, 1.0f);
  EXPECT_EQ(titleArt.animatedTint.g, 0.0f) << "the red of the panel above";
  // The button is inactive and still gets the root's fade.
  EXPECT_NEAR(buttonArt.animatedTint.a, 0.5f, 1e-4f);
  // The drawable's own colour is left to it; the two multiply when it is drawn.
  EXPECT_EQ(titleArt.tint, Color::Rgb(0x00FF00));
  EXPECT_NEAR(titleArt.EffectiveTint().a, 0.25f, 1e-4f);
  // The title's own green of 1 times the animated green of 0.
  EXPECT_EQ(titleArt.EffectiveTint().g, 0.0f);
}

TEST_F(AnimatorTest, NestedAnimatorsMultiplyWhicheverRunsFirst) {
  for (bool innerFirst : {true, false}) {
    SCOPED_TRACE(innerFirst ? "inner animator made first" : "outer animator made first");
    Scene local;
    GameObject& dialog = local.CreateObject("dialog");
    GameObject& star = local.CreateObject("Star", &dialog);
    Probe& starArt = star.AddComponent<Probe>();
    // Each animator halves the alpha, so the star ends at 0.5 * 0.5 whichever of the two updates
    // first.
    auto half = [](GameObject& o) {
      o.AddComponent<Animator>().AddState("Dim", AnimationClip("dim", 1.0f, true).Alpha({{0, 0.5f}}));
    };
    if (innerFirst) half(star);
    half(dialog);
    if (!innerFirst) half(star);
    // More than one frame, since a factor multiplied onto the last frame's result would sink below
    // 0.25.
    for (int i = 0; i < 3; ++i) local.Step();
    EXPECT_FLOAT_EQ(starArt.animatedTint.a, 0.25f);
  }
}

TEST_F(AnimatorTest, AnimatorsWithoutColourCurvesLeaveTintsAlone) {
  GameObject& pusher = scene.CreateObject("pusher");
  Probe& art = pusher.AddComponent<Probe>();
  art.animatedTint = Color{1, 1, 1, 0.3f};  // a flash set by other code
  pusher.AddComponent<Animator>().AddState("Roll", AnimationClip("roll", 1.0f, true).RotationZ({{0, 0}, {1, 360}}));
  Steps(10);
  // With no colour or alpha curve the animator must not write the tint at all; even writing a
  // neutral white would wipe out the flash.
  EXPECT_FLOAT_EQ(art.animatedTint.a, 0.3f);
}

TEST_F(AnimatorTest, StatesWithoutAClipLeaveNodesAtRestAndCrossFadesBlend) {
  GameObject& o = scene.CreateObject("o");
  o.SetLocalPosition({1, 0, 0});
  auto& anim = o.AddComponent<Animator>();
  // A single key holds for the whole clip: the rest x of 1 with an offset of -1 stands at 0.
  anim.AddState("Left", AnimationClip("left", 1.0f, true).OffsetX({{0, -1}}));
  anim.AddState("Right", AnimationClip("right", 1.0f, true).OffsetX({{0, 1}}));
  anim.AddState("Rest");
  anim.AddTransition("Left", "Right").OnTrigger("flip").CrossFade(HALF_SECOND);
  anim.AddTransition("Right", "Rest").OnTrigger("stop");
  Steps(2);
  EXPECT_FLOAT_EQ(o.LocalPosition().x, 0);

  anim.SetTrigger("flip");
  Steps(1);
  EXPECT_TRUE(anim.IsInState("Right")) << "the new state is current as the fade begins";
  EXPECT_TRUE(anim.IsInTransition());
  // The fade's first frame gives the new state no weight yet, so the node is still in the Left
  // pose.
  EXPECT_NEAR(o.LocalPosition().x, 0, 1e-5f);
  Steps(15);
  EXPECT_NEAR(o.LocalPosition().x, 1, 1e-4f);  // halfway from -1 to +1 around the rest x of 1
  Steps(15);
  EXPECT_FALSE(anim.IsInTransition());
  EXPECT_NEAR(o.LocalPosition().x, 2, 1e-5f);

  anim.SetTrigger("stop");
  // This transition has no cross-fade, so one step is enough to cut from the Right pose to the
  // rest.
  Steps(1);
  EXPECT_FLOAT_EQ(o.LocalPosition().x, 1);
}

TEST_F(AnimatorTest, DisablingPutsNodesAtRestAndRestartsFromTheDefaultState) {
  GameObject& dialog = scene.CreateObject("dialog");
  Probe& art = dialog.AddComponent<Probe>();
  auto& anim = dialog.AddComponent<Animator>();
  anim.AddState("Idle");
  anim.AddState("Hide", AnimationClip("hide", 1.0f).Scale({{0, 1}, {1, 0}}).Alpha({{0, 1}, {1, 0}}));
  anim.AddTransition("Idle", "Hide").OnTrigger("hide");
  anim.SetTrigger("hide");
  Steps(31);
  ASSERT_NEAR(dialog.LocalScale().x, 0.5f, 1e-4f);
  anim.SetTrigger("hide");  // waits: nothing leaves Hide on it
  anim.SetBool("kept", true);

  dialog.SetActive(false);  // a stacked dialog is hidden
  // No step is run in between: hiding the object restores the nodes and tints and goes back to the
  // default state at once.
  EXPECT_EQ(dialog.LocalScale(), glm::vec3(1));
  EXPECT_EQ(art.animatedTint, Color::White());
  EXPECT_TRUE(anim.IsIdle());
  // Bools outlive the restart, while waiting triggers are dropped.
  EXPECT_TRUE(anim.GetBool("kept"));

  dialog.SetActive(true);
  Steps(5);
  EXPECT_TRUE(anim.IsIdle()) << "the trigger set before hiding was dropped";
  EXPECT_EQ(dialog.LocalScale(), glm::vec3(1));
}

TEST_F(AnimatorTest, BrokenSetUpsAreReportedAndSkipped) {
  GameObject& o = scene.CreateObject("o");
  auto& anim = o.AddComponent<Animator>();
  anim.AddState("Idle");
  anim.AddState("Idle", AnimationClip("twin", 1.0f).OffsetX({{0, 5}}));  // ignored
  anim.AddState("Show", AnimationClip("show", 1.0f).OffsetY({{0, 2}}, "Later/Child"));
  // The target does not exist, so this transition is left out. It must not use up the trigger,
  // which the next transition also waits for.
  anim.AddTransition("Idle", "Nowhere").OnTrigger("show");
  anim.AddTransition("Idle", "Show").OnTrigger("show");
  anim.SetTrigger("show");
  Steps(2);
  EXPECT_TRUE(anim.IsInState("Show"));
  // The second "Idle" would have moved x to 5 if it had replaced the first.
  EXPECT_FLOAT_EQ(o.LocalPosition().x, 0);

  // A child built after the animator started is found once it exists.
  GameObject& later = scene.CreateObject("Later", &o);
  GameObject& child = scene.CreateObject("Child", &later);
  child.SetLocalPosition({0, 1, 0});
  Steps(1);
  // The child's own y of 1 is its rest, and the curve adds 2.
  EXPECT_FLOAT_EQ(child.LocalPosition().y, 3);

  scene.Destroy(later);
  Steps(2);  // the destroyed child is let go without harm
  EXPECT_TRUE(anim.IsInState("Show"));
}

TEST_F(AnimatorTest, ListenersMaySetTriggersAndDestroyTheObject) {
  GameObject& banner = scene.CreateObject("banner");
  Animator& anim = MakeBanner(banner);
  int shows = 0;
  anim.onStateEntered.Subscribe(anim, [&](const std::string& s) {
    // The trigger is set while the animator is still reporting the state. The first Idle and the
    // Idle after the first show each ask for a show, and then the count of 2 ends it.
    if (s == "Idle" && shows < 2) anim.SetTrigger("show");
    if (s == "Show") ++shows;
  });
  Steps(200);
  EXPECT_EQ(shows, 2);
  EXPECT_TRUE(anim.IsIdle());

  // The object goes while its own animator is raising the event, so the rest of that step has to
  // cope with being destroyed.
  anim.onClipFinished.Subscribe(anim, [&](const std::string&) { scene.Destroy(banner); });
  anim.SetTrigger("show");
  Steps(40);
  // The banner was the only object in the scene.
  EXPECT_EQ(scene.ObjectCount(), 0u);
}

}  // namespace
}  // namespace engine
