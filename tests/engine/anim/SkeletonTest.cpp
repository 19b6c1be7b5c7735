/*
 * Drives Skeleton components through fixed time steps and checks which animation each track plays,
 * when queued entries take over, which events fire and what gets drawn. Most tests make a skeleton
 * with MakeSkeleton, set or queue animations on numbered tracks, advance the scene and compare
 * track times and the shared event log with exact frame counts. RecordingRig supplies the
 * animation lengths and records what a draw sees, while RecordingRenderer keeps the resulting
 * vertices. Tests that compare several cases build a local Scene per case and reset the global
 * clock first, because game time would otherwise carry over from one case to the next.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

using testing::AnimTest;

// Game time of one step. The expectations below rest on 30 steps making 0.5 s, so 60 steps make
// one second.
constexpr float FRAME = Time::FIXED_DELTA;

// A figure that knows four animations and, asked to draw, notes what each track plays and
// fills the unit square so the test can see where and in what colour it landed.
class RecordingRig : public SkeletonRig {
 public:
  struct Drawn {
    int track;
    std::string name;
    float time;
  };

  const std::vector<RigAnimation>& Animations() const override { return animations_; }
  void Draw(Painter& painter, const Skeleton& skeleton) override {
    // Keeps the record to the latest draw, so a test reads one entry per active track however
    // often it draws.
    drawn.clear();
    for (int track : skeleton.ActiveTracks()) {
      const TrackEntryPtr e = skeleton.Current(track);
      drawn.push_back({track, e->Name(), e->AnimationTime()});
    }
    painter.FillRect({0, 0, 1, 1}, Color::White());
  }

  std::vector<Drawn> drawn;

 private:
  // Lengths are in seconds and fall on whole steps: idle1 takes 60, ban1 and walk 30, trungdan 15.
  // The frame counts in the tests depend on these values.
  std::vector<RigAnimation> animations_ = {{"idle1", 1.0f}, {"ban1", 0.5f}, {"walk", 0.5f}, {"trungdan", 0.25f}};
};

// Keeps the vertices it is given.
class RecordingRenderer : public Renderer {
 public:
  glm::ivec2 OutputSize() const override { return {720, 1280}; }
  void BeginFrame(const Color&) override {}
  void DrawTriangles(const ImagePtr&, std::span<const Vertex> v, std::span<const int>, BlendMode) override {
    // Vertices pile up over successive calls, so a test that draws twice must clear them in
    // between.
    vertices.insert(vertices.end(), v.begin(), v.end());
  }
  void SetClip(const std::optional<PixelRect>&) override {}
  void EndFrame() override {}
  std::optional<Image> Capture() override { return std::nullopt; }

  std::vector<Vertex> vertices;
};

// Shares one rig and one event log between the skeletons of a test; the scene and the stepping
// come from AnimTest.
class SkeletonTest : public AnimTest {
 protected:
  // Subscribes before any animation is set, so the log also catches the first start. Entries read
  // "start 1 ban1" or "complete 1 ban1": kind, track, name.
  Skeleton& MakeSkeleton(const std::string& name = "cannon") {
    GameObject& o = scene.CreateObject(name);
    Skeleton& s = o.AddComponent<Skeleton>(rig);
    s.onStart.Subscribe(s, [this](int track, const std::string& n) {
      events.push_back("start " + std::to_string(track) + " " + n);
    });
    s.onComplete.Subscribe(s, [this](int track, const std::string& n) {
      events.push_back("complete " + std::to_string(track) + " " + n);
    });
    return s;
  }
  // Gives an empty string for an empty track, so a comparison with a name fails cleanly instead of
  // dereferencing null.
  static std::string Playing(const Skeleton& s, int track) {
    const TrackEntryPtr e = s.Current(track);
    return e ? e->Name() : "";
  }

  std::shared_ptr<RecordingRig> rig = std::make_shared<RecordingRig>();
  std::vector<std::string> events;
};

TEST_F(SkeletonTest, OneShotPlaysItsLengthCompletesOnceAndHoldsItsEnd) {
  Skeleton& s = MakeSkeleton();
  const TrackEntryPtr shot = s.SetAnimation(1, "ban1", false);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(s.Current(1), shot);
  EXPECT_FALSE(shot->Loop());
  EXPECT_EQ(shot->Duration(), 0.5f);
  // One step short of the end: 29 steps are about 0.483 s of the 0.5 s, and the 30th completes the
  // shot.
  Steps(29);
  EXPECT_NEAR(shot->TrackTime(), 29 * FRAME, 1e-5f);
  EXPECT_FALSE(shot->IsComplete());
  Steps(1);
  EXPECT_TRUE(shot->IsComplete());
  Steps(60);
  EXPECT_EQ(s.Current(1), shot) << "nothing queued: it stays, held at its end";
  EXPECT_FLOAT_EQ(shot->AnimationTime(), 0.5f);
  // The whole log is compared, so a second completion during the 60 steps spent held at the end
  // would fail here.
  EXPECT_EQ(events, (std::vector<std::string>{"start 1 ban1", "complete 1 ban1"}));
}

TEST_F(SkeletonTest, QueuedEntriesStartWhenThePreviousEntryEndsPlusTheirDelay) {
  struct Case {
    const char* what;
    bool loop;          // the first entry loops ("walk", 0.5 s) or plays once ("ban1", 0.5 s)
    int framesBeforeAdd;
    float delay;
    // A queued entry is due at the end of the pass in progress plus its delay. Added at step 40
    // (0.667 s), a 0.5 s loop is in its second pass, which ends at 1.0 s. Added exactly at step
    // 30, the first pass already counts as over, so 1.0 s again. A one-shot that has ended gives
    // no later boundary, so the entry is due at the moment it is added.
    float expectedStart;  // game time at which the queued entry is due
  };
  const std::vector<Case> cases = {
      {"loop, queued in its first pass", true, 10, 0, 0.5f},
      {"loop, queued in its first pass with a delay", true, 10, 0.25f, 0.75f},
      {"loop, queued in its second pass", true, 40, 0, 1.0f},
      {"loop, queued just as its first pass ends", true, 30, 0, 1.0f},
      {"one-shot, queued while it plays", false, 10, 0.25f, 0.75f},
      {"one-shot, queued after it ended", false, 40, 0, 40 * FRAME},
      {"negative delay counts as none", false, 10, -0.2f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // expectedStart is absolute game time, so the clock must begin at zero for each case.
    Time::Reset();
    Scene local;
    GameObject& o = local.CreateObject("boss");
    Skeleton& s = o.AddComponent<Skeleton>(rig);
    s.SetAnimation(0, c.loop ? "walk" : "ban1", c.loop);
    for (int i = 0; i < c.framesBeforeAdd; ++i) local.Step();
    const TrackEntryPtr hit = s.AddAnimation(0, "trungdan", false, c.delay);
    ASSERT_NE(hit, nullptr);
    EXPECT_FALSE(hit->HasStarted());
    // Runs to 1.5 s, half a second past the latest due time, and checks the steps before the
    // change as well as those after it.
    for (int frame = c.framesBeforeAdd + 1; frame <= 90; ++frame) {
      local.Step();
      // The epsilon absorbs rounding in the summed steps; without it a due time that falls on a
      // step could seem to come one frame late.
      const bool due = Time::time + Time::EPSILON >= c.expectedStart;
      ASSERT_EQ(Playing(s, 0), due ? "trungdan" : (c.loop ? "walk" : "ban1")) << "frame " << frame;
      if (due) {
        // Track time counts from the due time and runs on past the 0.25 s length of the hit, so it
        // keeps growing after the hit has ended.
        ASSERT_NEAR(hit->TrackTime(), Time::time - c.expectedStart, 1e-4) << "frame " << frame;
      }
    }
  }
}

TEST_F(SkeletonTest, ShotThenIdleLoopReportsEachStartAndCompletion) {
  Skeleton& s = MakeSkeleton();
  s.SetAnimation(1, "ban1", false);
  s.AddAnimation(1, "idle1", true, 0);
  EXPECT_EQ(s.Queued(1).size(), 1u);
  Steps(30);
  EXPECT_EQ(Playing(s, 1), "idle1");
  EXPECT_TRUE(s.Queued(1).empty());
  Steps(120);  // two passes of the idle loop
  // The order matters: the shot reports its completion before the queued idle reports its start.
  // The idle then completes once per 60-step pass and does not start again.
  EXPECT_EQ(events, (std::vector<std::string>{"start 1 ban1", "complete 1 ban1", "start 1 idle1", "complete 1 idle1",
                                              "complete 1 idle1"}));
  // AnimationTime is the position within a pass, so it is back at 0 after two full passes.
  EXPECT_NEAR(s.Current(1)->AnimationTime(), 0, 1e-4f);
}

TEST_F(SkeletonTest, SetAnimationReplacesTheEntryAndDropsTheQueue) {
  Skeleton& s = MakeSkeleton();
  s.SetAnimation(1, "ban1", false);
  s.AddAnimation(1, "idle1", true);
  Steps(10);
  const TrackEntryPtr hit = s.SetAnimation(1, "trungdan", false);
  EXPECT_TRUE(s.Queued(1).empty());
  // Well past the 15 steps of the hit. An idle left in the queue would have replaced it by now.
  Steps(60);
  EXPECT_EQ(s.Current(1), hit);
  EXPECT_TRUE(hit->IsComplete());
}

TEST_F(SkeletonTest, TracksPlayIndependently) {
  Skeleton& s = MakeSkeleton();
  const TrackEntryPtr idle = s.SetAnimation(0, "idle1", true);
  Steps(20);
  s.SetAnimation(1, "ban1", false);
  s.AddAnimation(1, "walk", true);
  // The shot began at step 20 and ends at step 50, so walk takes over on the last of these steps,
  // while track 0 has counted all 50.
  Steps(30);
  EXPECT_EQ(Playing(s, 0), "idle1");
  EXPECT_EQ(Playing(s, 1), "walk");
  EXPECT_NEAR(idle->TrackTime(), 50 * FRAME, 1e-5f);
  EXPECT_EQ(s.ActiveTracks(), (std::vector<int>{0, 1}));

  s.ClearTrack(1);
  Steps(1);
  EXPECT_EQ(s.Current(1), nullptr);
  EXPECT_EQ(s.Current(0), idle);
  EXPECT_NEAR(idle->TrackTime(), 51 * FRAME, 1e-5f);
  EXPECT_EQ(s.ActiveTracks(), (std::vector<int>{0}));
}

TEST_F(SkeletonTest, EntryOnAnEmptyTrackWaitsForItsDelay) {
  Skeleton& s = MakeSkeleton();
  const TrackEntryPtr e = s.AddAnimation(2, "walk", true, 0.5f);
  // The waiting entry is already current before it has started; HasStarted tells the two states
  // apart.
  EXPECT_EQ(s.Current(2), e);
  Steps(29);
  EXPECT_FALSE(e->HasStarted());
  EXPECT_EQ(e->TrackTime(), 0.0f);
  // Step 30 reaches the 0.5 s delay, and the start event fires then, not when the entry was added.
  Steps(1);
  EXPECT_TRUE(e->HasStarted());
  EXPECT_EQ(events, (std::vector<std::string>{"start 2 walk"}));
}

TEST_F(SkeletonTest, TimeScaleScalesTimesAndFlipChangesNone) {
  struct Case {
    float timeScale;
    int framesToComplete;  // -1: never
  };
  // The 0.5 s shot needs 30 steps divided by the scale: 15 at double speed, 60 at half. Zero and
  // negative scales never complete it.
  for (const Case& c : std::vector<Case>{{1, 30}, {2, 15}, {0.5f, 60}, {0, -1}, {-3, -1}}) {
    SCOPED_TRACE("timeScale " + std::to_string(c.timeScale));
    Time::Reset();
    Scene local;
    Skeleton& plain = local.CreateObject("plain").AddComponent<Skeleton>(rig);
    Skeleton& flipped = local.CreateObject("flipped").AddComponent<Skeleton>(rig);
    flipped.flipX = true;
    for (Skeleton* s : {&plain, &flipped}) {
      s->timeScale = c.timeScale;
      s->SetAnimation(0, "ban1", false);
    }
    for (int frame = 1; frame <= 120; ++frame) {
      local.Step();
      // With -1 this stays false for all 120 frames, so the same loop also checks the cases that
      // never complete.
      const bool complete = c.framesToComplete > 0 && frame >= c.framesToComplete;
      ASSERT_EQ(plain.Current(0)->IsComplete(), complete) << "frame " << frame;
      // Exact equality is intended: flipping must not enter the time arithmetic at all.
      ASSERT_EQ(flipped.Current(0)->TrackTime(), plain.Current(0)->TrackTime());
    }
  }
}

// Calls SetAnimation, then AddAnimation, from its LateUpdate on chosen frames: whether it
// runs before or after the skeleton's own LateUpdate depends on which was made first.
class Gunner : public Component {
 public:
  // Takes the Ref by reference because the Gunner may be made before the skeleton exists. The test
  // fills the Ref before the first step, and the Gunner first uses it on frame 5.
  explicit Gunner(Ref<Skeleton>& target) : target_(target) {}
  void LateUpdate() override {
    ++frame_;
    if (frame_ == 5) target_->SetAnimation(0, "walk", true);
    if (frame_ == 25) target_->AddAnimation(0, "trungdan", false, 0.1f);
  }

 private:
  Ref<Skeleton>& target_;
  int frame_ = 0;
};

TEST_F(SkeletonTest, TimesDoNotDependOnWhetherTheCallerRunsBeforeOrAfterTheSkeleton) {
  std::vector<std::vector<float>> timelines;
  for (bool callerFirst : {true, false}) {
    Time::Reset();
    Scene local;
    Ref<Skeleton> skeleton;
    GameObject& caller = local.CreateObject("caller");
    GameObject& boss = local.CreateObject("boss");
    if (callerFirst) caller.AddComponent<Gunner>(skeleton);
    // Assigned between the two possible places for the Gunner, so the order of creation is the one
    // thing that differs between the runs.
    skeleton = &boss.AddComponent<Skeleton>(rig);
    if (!callerFirst) caller.AddComponent<Gunner>(skeleton);
    std::vector<float> timeline;  // 100 + time while walking, 200 + time once hit
    for (int i = 0; i < 60; ++i) {
      local.Step();
      const TrackEntryPtr e = skeleton->Current(0);
      timeline.push_back(e ? (e->Name() == "walk" ? 100 : 200) + e->TrackTime() : -1.0f);
    }
    timelines.push_back(timeline);
  }
  // Compared without tolerance: the order of updates must not shift a time by even a rounding
  // error.
  EXPECT_EQ(timelines[0], timelines[1]);
  // Set on frame 5, walking 35 frames later, hit 0.1 s after the walk's first pass.
  EXPECT_NEAR(timelines[0][4], 100.0f, 1e-4f);
  // Index 39 is frame 40. The walk's first pass ended on frame 35, and the 0.1 s delay adds 6
  // frames, so the hit begins on frame 41, index 40, with a track time of 0.
  EXPECT_NEAR(timelines[0][39], 100 + 35 * FRAME, 1e-4f);
  EXPECT_NEAR(timelines[0][40], 200.0f, 1e-4f);
}

TEST_F(SkeletonTest, ListenersMayChainAnimations) {
  Skeleton& s = MakeSkeleton();
  s.onComplete.Subscribe(s, [&](int track, const std::string& name) {
    // Replaces the entry from inside its own completion event. The name check matters because the
    // idle loop also completes, and reacting to that would restart it at every pass.
    if (name == "trungdan") s.SetAnimation(track, "idle1", true);
  });
  s.SetAnimation(0, "trungdan", false);
  Steps(15);
  EXPECT_EQ(Playing(s, 0), "idle1");
  // The chained idle starts within the 15th step and gains no time from it.
  EXPECT_EQ(s.Current(0)->TrackTime(), 0.0f);
  Steps(60);
  // The idle completed a pass on this very step. A reading of 1.0 rather than 0 shows it was not
  // restarted.
  EXPECT_NEAR(s.Current(0)->TrackTime(), 1.0f, 1e-4f);
}

TEST_F(SkeletonTest, UnknownNamesAndBadTracksChangeNothing) {
  Skeleton& s = MakeSkeleton();
  const TrackEntryPtr walk = s.SetAnimation(0, "walk", true);
  Steps(10);
  EXPECT_EQ(s.SetAnimation(0, "dongbang7", false), nullptr);
  EXPECT_EQ(s.SetAnimation(0, "dongbang7", false), nullptr);  // logged the first time only
  EXPECT_EQ(s.AddAnimation(0, "hienra", false), nullptr);
  EXPECT_EQ(s.SetAnimation(-1, "walk", true), nullptr);
  EXPECT_EQ(s.Current(0), walk);
  EXPECT_TRUE(s.Queued(0).empty());
  Steps(5);
  // 10 steps before the rejected calls and 5 after: the walk went on without a restart or a gap.
  EXPECT_NEAR(walk->TrackTime(), 15 * FRAME, 1e-5f);

  // With no rig there are no known names, so setting an animation returns null, and stepping must
  // still work.
  Skeleton& bare = scene.CreateObject("bare").AddComponent<Skeleton>();
  EXPECT_EQ(bare.SetAnimation(0, "walk", true), nullptr);
  Steps(1);
  EXPECT_TRUE(bare.ActiveTracks().empty());

  // The new rig knows the same animations, yet the tracks are emptied rather than carried over.
  s.SetRig(std::make_shared<RecordingRig>());
  EXPECT_TRUE(s.ActiveTracks().empty()) << "a new figure starts from its setup pose";
}

TEST_F(SkeletonTest, DrawsThroughItsRigMirroredByFlipAndTinted) {
  Skeleton& s = MakeSkeleton();
  s.Object().SetPosition({2, 0, 0});
  s.tint = Color{1, 0.5f, 1, 1};
  s.animatedTint = Color{1, 1, 1, 0.5f};
  s.SetAnimation(0, "idle1", true);
  s.SetAnimation(1, "ban1", false);
  Steps(12);

  RecordingRenderer renderer;
  Painter painter(renderer);
  s.Draw(painter);
  ASSERT_EQ(rig->drawn.size(), 2u);
  EXPECT_EQ(rig->drawn[0].name, "idle1");
  EXPECT_NEAR(rig->drawn[0].time, 12 * FRAME, 1e-5f);
  EXPECT_EQ(rig->drawn[1].track, 1);
  EXPECT_EQ(rig->drawn[1].name, "ban1");
  ASSERT_FALSE(renderer.vertices.empty());
  float minX = 1e9f, maxX = -1e9f;
  for (const Vertex& v : renderer.vertices) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
    // The white fill is multiplied by both tints, channel by channel: green 1 * 0.5 * 1 = 0.5 and
    // alpha 1 * 1 * 0.5 = 0.5.
    EXPECT_EQ(v.color, (Color{1, 0.5f, 1, 0.5f}));
  }
  // The unit square runs from x = 0 to 1, so with the object at x = 2 it covers 2 to 3.
  EXPECT_NEAR(minX, 2, 1e-4f);
  EXPECT_NEAR(maxX, 3, 1e-4f);

  renderer.vertices.clear();
  s.flipX = true;
  s.Draw(painter);
  minX = 1e9f, maxX = -1e9f;
  for (const Vertex& v : renderer.vertices) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
  }
  // Flipping mirrors about the object's own position, not the square's centre, so the square now
  // covers 1 to 2.
  EXPECT_NEAR(minX, 1, 1e-4f);
  EXPECT_NEAR(maxX, 2, 1e-4f);

  renderer.vertices.clear();
  s.visible = false;
  s.Draw(painter);
  EXPECT_TRUE(renderer.vertices.empty());
}

}  // namespace
}  // namespace engine
