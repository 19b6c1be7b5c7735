/*
 * Tests two skeleton rigs at two levels. Plain tests ask a rig directly for a length or a pose,
 * passing the animation name and the time themselves, so they need neither scene nor clock.
 * Fixture tests hang the rig on a Skeleton in a scene, and there the order matters: set the
 * animation, step the scene, then draw into a recorder and inspect the batches. Light is told from
 * solid pictures by its additive blend mode. Tests that keep their own handle on the rig can also
 * compare its pose with what was drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "looks/art/CannonArt.h"
#include "looks/art/CannonRig.h"
#include "looks/art/PusherRig.h"
#include "tests/support/RecordingRenderer.h"

namespace engine {
namespace {

using test::RecordingRenderer;

TEST(CannonRig, KnowsEveryAnimationOfEverySkin) {
  const CannonRig rig;
  // Skins count from 1 and the number is part of the name, as in "ban1". That is why "ban0", one
  // past SKINS and a bare "idle" must all give no length.
  for (int skin = 1; skin <= CannonRig::SKINS; ++skin)
    for (const char* kind : {"ban", "idle", "begin", "dongbang", "cantshoot"}) {
      const std::string name = kind + std::to_string(skin);
      // ASSERT rather than EXPECT: the next line dereferences the result, which must not happen
      // when the name is unknown.
      ASSERT_TRUE(rig.LengthOf(name)) << name;
      EXPECT_GT(*rig.LengthOf(name), 0) << name;
    }
  EXPECT_FALSE(rig.LengthOf("ban0"));
  EXPECT_FALSE(rig.LengthOf("ban" + std::to_string(CannonRig::SKINS + 1)));
  EXPECT_FALSE(rig.LengthOf("idle"));
}

TEST(CannonRig, PosesFollowTheAnimation) {
  const CannonRig rig;
  // The shot kicks the barrel back and flashes, then settles.
  EXPECT_GT(rig.PoseOf("ban2", 0.05f).recoil, 0.05f);
  EXPECT_GT(rig.PoseOf("ban2", 0.0f).flash, 0.9f);
  EXPECT_NEAR(rig.PoseOf("ban2", CannonRig::SHOT_LENGTH).recoil, 0, 1e-4);
  // The flash must be exactly zero at the end, while the recoil may keep a rounding error.
  EXPECT_EQ(rig.PoseOf("ban2", CannonRig::SHOT_LENGTH).flash, 0);
  // The entrance grows from nothing to full size.
  EXPECT_LT(rig.PoseOf("begin1", 0).scale, 0.1f);
  EXPECT_NEAR(rig.PoseOf("begin1", CannonRig::BEGIN_LENGTH).scale, 1, 1e-3);
  // Frozen: iced over and cold blue in the middle, clear again at the end.
  const auto frozen = rig.PoseOf("dongbang3", CannonRig::FROZEN_LENGTH / 2);
  EXPECT_GT(frozen.frost, 0.9f);
  EXPECT_GT(frozen.tint.b, frozen.tint.r);
  EXPECT_NEAR(rig.PoseOf("dongbang3", CannonRig::FROZEN_LENGTH).frost, 0, 1e-4);
  // Blocked: shakes and flushes red.
  bool shook = false, reddened = false;
  // A shake swings through zero, so single samples prove little; one sample beyond 0.01 to either
  // side is enough.
  for (float t = 0; t < CannonRig::BLOCKED_LENGTH / 2; t += 0.01f) {
    const auto p = rig.PoseOf("cantshoot4", t);
    shook |= std::fabs(p.offset.x) > 0.01f;
    reddened |= p.tint.g < 0.7f && p.tint.r > 0.99f;
  }
  EXPECT_TRUE(shook);
  EXPECT_TRUE(reddened);
  // Each name draws its own skin; an unknown one the default skin at rest.
  EXPECT_EQ(rig.PoseOf("idle4", 0.3f).skin, 4);
  // The 7 must not be read as a skin when the word before it is no known animation.
  EXPECT_EQ(rig.PoseOf("wobble7", 0.3f).skin, rig.DefaultSkin());
  EXPECT_EQ(rig.PoseOf("wobble7", 0.3f).recoil, 0);
}

TEST(CannonRig, TheMouthHasRoomForABall) {
  // The current ball sits ahead of the next, with a ball's width between their centres.
  EXPECT_GT(CannonRig::MouthOffset().y - CannonRig::NextBallOffset().y, 0.52f);
  EXPECT_EQ(CannonRig::MouthOffset().x, 0);
}

class RigDrawTest : public ::testing::Test {
 protected:
  // The clock is static and outlives each test, so it is reset to give every test the same start.
  void SetUp() override { Time::Reset(); }

  // The object is created in the fixture's scene, so the returned reference is good for the whole
  // test.
  Skeleton& Make(std::shared_ptr<SkeletonRig> rig) {
    GameObject& o = scene.CreateObject("Rig");
    return o.AddComponent<Skeleton>(std::move(rig));
  }

  // Returns the batches by value because the recorder is gone when the function ends.
  std::vector<RecordingRenderer::Batch> DrawOnce(Skeleton& skeleton) {
    RecordingRenderer renderer;
    Painter painter(renderer);
    skeleton.Draw(painter);
    return renderer.batches;
  }

  Scene scene;
};

TEST_F(RigDrawTest, TheCannonDrawsTheSkinItsAnimationNames) {
  auto rig = std::make_shared<CannonRig>();
  Skeleton& skeleton = Make(rig);
  skeleton.SetAnimation(1, "idle2", true);
  scene.Step();
  const auto skin2 = DrawOnce(skeleton);
  skeleton.SetAnimation(1, "idle3", true);
  scene.Step();
  const auto skin3 = DrawOnce(skeleton);
  ASSERT_FALSE(skin2.empty());
  ASSERT_EQ(skin2.size(), skin3.size());
  // Compares pictures by address. As sets, order and repeats do not count, and one differing
  // picture is enough.
  std::set<const Image*> pictures2, pictures3;
  for (const auto& b : skin2) pictures2.insert(b.image.get());
  for (const auto& b : skin3) pictures3.insert(b.image.get());
  EXPECT_NE(pictures2, pictures3);
  EXPECT_EQ(rig->PoseFor(skeleton).skin, 3);
}

// The highest point (local units, barrel up) of what one batch drew.
float Top(const RecordingRenderer::Batch& batch) {
  // Starts below any real vertex; a batch without vertices would return this value.
  float top = -1e9f;
  for (const Vertex& v : batch.vertices) top = std::max(top, v.position.y);
  return top;
}

TEST_F(RigDrawTest, TheShotFlashesBrightAheadOfTheMuzzle) {
  Skeleton& skeleton = Make(std::make_shared<CannonRig>());
  skeleton.SetAnimation(1, "ban1", false);
  scene.Step();
  const auto batches = DrawOnce(skeleton);
  std::vector<RecordingRenderer::Batch> light;
  for (const auto& b : batches)
    if (b.blend == BlendMode::Additive) light.push_back(b);
  // One step into the shot the flash is the only light, so loading lights must not show yet. The
  // ASSERT also guards the front() calls below.
  ASSERT_EQ(light.size(), 1u);
  // Reaching past the muzzle, at full strength.
  EXPECT_GT(Top(light.front()), CannonArt::MUZZLE_Y + 0.3f);
  for (const Vertex& v : light.front().vertices) EXPECT_NEAR(v.color.a, 1, 1e-4);
}

TEST_F(RigDrawTest, TheBarrelReachesPastTheLoadedBall) {
  Skeleton& skeleton = Make(std::make_shared<CannonRig>());
  skeleton.SetAnimation(1, "idle1", true);
  scene.Step();
  float reach = -1e9f;
  for (const auto& b : DrawOnce(skeleton))
    if (b.image && b.image->Width() > 0) {
      const Image& image = *b.image;
      // The lowest row (the picture's top is its largest y) with an opaque pixel on the centre line.
      for (int y = 0; y < image.Height(); ++y)
        if (image.Data()[(static_cast<std::size_t>(y) * image.Width() + image.Width() / 2) * 4 + 3] > 200) {
          // The scan runs from row 0 and stops at the first hit. Row 0 lies half of WORLD_SIZE
          // above the centre, and every PIXELS_PER_UNIT rows further down take off one unit.
          const float units = CannonArt::WORLD_SIZE / 2 - static_cast<float>(y) / CannonArt::PIXELS_PER_UNIT;
          reach = std::max(reach, units);
          break;
        }
    }
  // The ball in the chamber ends at MOUTH_Y + a ball's radius; the barrel goes on beyond it.
  EXPECT_GT(reach, CannonRig::MouthOffset().y + 0.26f + 0.15f);
}

TEST(CannonRig, LoadsDuringTheShotAndOnlyThen) {
  const CannonRig rig;
  EXPECT_LT(rig.PoseOf("idle1", 0.3f).load, 0);
  EXPECT_LT(rig.PoseOf("ban1", CannonRig::SHOT_LENGTH).load, 0);
  float previous = -1;
  // Stops short of SHOT_LENGTH on purpose: there the load is negative again, which would break the
  // rule that it never falls. Starting at -1 lets a negative first sample pass.
  for (float t = 0; t < CannonRig::SHOT_LENGTH; t += 0.01f) {
    const float load = rig.PoseOf("ban1", t).load;
    EXPECT_GE(load, previous);  // the ring only fills
    EXPECT_LE(load, 1);
    previous = load;
  }
  EXPECT_GT(previous, 0.9f);
}

TEST_F(RigDrawTest, LoadingLightsShowMidShotAndNotAtRest) {
  auto rig = std::make_shared<CannonRig>();
  Skeleton& skeleton = Make(rig);
  skeleton.SetAnimation(1, "idle2", true);
  scene.Step();
  auto additive = [](const std::vector<RecordingRenderer::Batch>& batches) {
    int n = 0;
    for (const auto& b : batches) n += b.blend == BlendMode::Additive;
    return n;
  };
  EXPECT_EQ(additive(DrawOnce(skeleton)), 0);
  skeleton.SetAnimation(1, "ban2", false);
  for (int i = 0; i < 12; ++i) scene.Step();  // past the flash, into the loading
  const auto batches = DrawOnce(skeleton);
  EXPECT_GT(additive(batches), 0);
  // The flash is additive too, so the count above cannot tell the two apart; the load value shows
  // that the ring is filling.
  EXPECT_GT(rig->PoseFor(skeleton).load, 0.2f);
}

TEST(PusherRig, PushRunsTheTracksAndIdleBlinks) {
  const PusherRig rig;
  EXPECT_TRUE(rig.LengthOf("push"));
  EXPECT_TRUE(rig.LengthOf("idle"));
  std::set<int> frames;
  bool puffed = false;
  for (float t = 0; t < PusherRig::PUSH_LENGTH; t += 0.02f) {
    const auto pose = rig.PoseOf("push", t);
    frames.insert(pose.treadFrame);
    puffed |= pose.exhaust >= 0;
    EXPECT_GE(pose.treadFrame, 0);
    EXPECT_LT(pose.treadFrame, PusherRig::TREAD_FRAMES);
  }
  // With every frame inside 0 to TREAD_FRAMES - 1, a set of this size means that each frame was
  // shown at least once.
  EXPECT_EQ(frames.size(), static_cast<std::size_t>(PusherRig::TREAD_FRAMES));
  EXPECT_TRUE(puffed);
  bool blinked = false, open = false;
  for (float t = 0; t < PusherRig::IDLE_LENGTH; t += 0.02f) {
    const auto pose = rig.PoseOf("idle", t);
    (pose.eyesClosed ? blinked : open) = true;
    // A negative exhaust means no puff, so idling must never smoke.
    EXPECT_LT(pose.exhaust, 0);
  }
  EXPECT_TRUE(blinked);
  EXPECT_TRUE(open);
}

TEST_F(RigDrawTest, ThePusherDrawsTreadsBodyAndEyes) {
  Skeleton& skeleton = Make(std::make_shared<PusherRig>());
  skeleton.SetAnimation(0, "idle", true);
  scene.Step();
  const auto batches = DrawOnce(skeleton);
  ASSERT_EQ(batches.size(), 3u);
  for (const auto& b : batches) EXPECT_TRUE(b.image);
}

}  // namespace
}  // namespace engine
