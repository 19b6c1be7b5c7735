// The figures of the turret, the launcher, the sentry and the swap buttons: which kinds get
// which, how they move, and that the turret's mount stays upright while its gun turns.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "chain/SceneObjects.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "looks/art/ArtLibrary.h"
#include "looks/art/FieldRigs.h"
#include "looks/art/TurretArt.h"
#include "tests/support/RecordingRenderer.h"

namespace engine {
namespace {

using test::RecordingRenderer;

TEST(FieldRigs, EachKindThatStandsInTheFieldHasItsFigureAndOthersNone) {
  ArtLibrary art;
  const auto turret = std::dynamic_pointer_cast<TurretRig>(art.RigFor("QuaySung"));
  const auto launcher = std::dynamic_pointer_cast<LauncherRig>(art.RigFor("PathedProjectileSpawner"));
  const auto left = std::dynamic_pointer_cast<SwapButtonRig>(art.RigFor("MoveCannonLeft"));
  const auto right = std::dynamic_pointer_cast<SwapButtonRig>(art.RigFor("MoveCannonRight"));
  ASSERT_TRUE(turret && launcher && left && right);
  EXPECT_NE(left, right);
  EXPECT_EQ(art.RigFor("QuaySung"), turret);  // shared, not made again
  int shooters = 0;
  for (const SceneKind& kind : SceneKinds::All()) {
    if (std::string_view(kind.family) != "shooter") continue;
    ++shooters;
    EXPECT_TRUE(std::dynamic_pointer_cast<SentryRig>(art.RigFor(kind.name))) << kind.name;
  }
  EXPECT_GT(shooters, 5);
  for (const char* none : {"Obstacle", "VaChamBong", "HealthBoss", "HienBoss", "quaysung", ""}) EXPECT_FALSE(art.RigFor(none)) << none;
}

TEST(FieldRigs, PosesFollowTheirClips) {
  ArtLibrary art;
  const auto turret = std::dynamic_pointer_cast<TurretRig>(art.RigFor("QuaySung"));
  // The shot kicks the gun back and flashes, then settles.
  EXPECT_GT(turret->PoseOf("shoot", 0.04f).kick, 0.03f);
  EXPECT_GT(turret->PoseOf("shoot", 0).flash, 0.9f);
  EXPECT_NEAR(turret->PoseOf("shoot", TurretRig::SHOOT_LENGTH).kick, 0, 1e-4);
  EXPECT_EQ(turret->PoseOf("shoot", TurretRig::SHOOT_LENGTH).flash, 0);
  // The launcher's light swells over each pass; only the passes after the first kick.
  const auto launcher = std::dynamic_pointer_cast<LauncherRig>(art.RigFor("PathedProjectileSpawner"));
  EXPECT_LT(launcher->PoseOf("charge", 0.1f).flash, launcher->PoseOf("charge", 0.9f).flash);
  EXPECT_EQ(launcher->PoseOf("charge", 0.02f).kick, 0);
  EXPECT_GT(launcher->PoseOf("charge", LauncherRig::CHARGE_LENGTH + 0.02f).kick, 0);
  // The sentry's eye glows at rest and flares as it fires, leaning to the side it fires.
  const auto sentry = std::dynamic_pointer_cast<SentryRig>(art.RigFor("SpriteBan"));
  const FieldPose rest = sentry->PoseOf("", 0);
  EXPECT_GT(rest.flash, 0.2f);
  EXPECT_GT(sentry->PoseOf("shoot", SentryRig::SHOOT_LENGTH * 0.3f).flash, rest.flash + 0.4f);
  EXPECT_LT(sentry->PoseOf("shoott", SentryRig::SHOOT_LENGTH * 0.3f).lean, -0.1f);
  EXPECT_GT(sentry->PoseOf("shootp", SentryRig::SHOOT_LENGTH * 0.3f).lean, 0.1f);
  // A pressed button is smaller and darker, and springs back to its size.
  const auto button = std::dynamic_pointer_cast<SwapButtonRig>(art.RigFor("MoveCannonLeft"));
  const FieldPose down = button->PoseOf("down", SwapButtonRig::DOWN_LENGTH * 2);
  EXPECT_FLOAT_EQ(down.scale, SwapButtonRig::PRESSED_SCALE);
  EXPECT_LT(down.tint.r, 0.8f);
  EXPECT_NEAR(button->PoseOf("up", SwapButtonRig::UP_LENGTH).scale, 1, 1e-4);
}

class FieldRigDrawTest : public ::testing::Test {
 protected:
  void SetUp() override { Time::Reset(); }

  // The batches that drew the picture `name`.
  std::vector<RecordingRenderer::Batch> Drawn(Skeleton& skeleton, const std::string& name) {
    RecordingRenderer renderer;
    Painter painter(renderer);
    skeleton.Draw(painter);
    std::vector<RecordingRenderer::Batch> found;
    for (const auto& b : renderer.batches)
      if (b.image == art.GetSprite(name).image) found.push_back(b);
    return found;
  }
  // The direction of a drawn quad's bottom edge (its first two corners).
  static glm::vec2 Edge(const RecordingRenderer::Batch& b) { return glm::normalize(b.vertices[1].position - b.vertices[0].position); }

  ArtLibrary art;
  Scene scene;
};

TEST_F(FieldRigDrawTest, TheTurretsMountStaysUprightWhileItsGunTurnsAndFlashesAtTheMuzzle) {
  GameObject& turret = scene.CreateObject("Turret");
  turret.SetPosition({1, 1, 0});
  Skeleton& skeleton = turret.AddComponent<Skeleton>(art.RigFor("QuaySung"));
  scene.Step();
  const glm::vec2 upright = Edge(Drawn(skeleton, "turret/mount").at(0));
  const glm::vec2 gunAtRest = Edge(Drawn(skeleton, "turret/gun").at(0));
  turret.SetRotationZ(60);
  skeleton.SetAnimation(0, "shoot", false);
  scene.Step();
  const glm::vec2 mount = Edge(Drawn(skeleton, "turret/mount").at(0));
  const glm::vec2 gun = Edge(Drawn(skeleton, "turret/gun").at(0));
  EXPECT_NEAR(mount.x, upright.x, 1e-3);
  EXPECT_NEAR(mount.y, upright.y, 1e-3);
  EXPECT_NEAR(glm::dot(gun, gunAtRest), std::cos(glm::radians(60.0f)), 1e-3);
  // The flash is drawn with light, around the muzzle, which turned with the gun.
  const auto flash = Drawn(skeleton, "turret/flash");
  ASSERT_EQ(flash.size(), 1u);
  EXPECT_EQ(flash[0].blend, BlendMode::Additive);
  glm::vec2 centre(0);
  for (const Vertex& v : flash[0].vertices) centre += v.position / static_cast<float>(flash[0].vertices.size());
  const glm::vec3 muzzle = turret.TransformPoint({0, TurretArt::MUZZLE_Y, 0});
  EXPECT_LT(glm::length(centre - glm::vec2(muzzle)), TurretArt::FLASH_SIZE);
  EXPECT_GT(glm::length(centre - glm::vec2(turret.Position())), glm::length(glm::vec2(muzzle) - glm::vec2(turret.Position())) * 0.8f);
}

TEST_F(FieldRigDrawTest, TheSentryDrawsItsGlowingEyeEvenWithNothingPlaying) {
  Skeleton& skeleton = scene.CreateObject("Sentry").AddComponent<Skeleton>(art.RigFor("SpriteBan"));
  scene.Step();
  EXPECT_EQ(Drawn(skeleton, "sentry").size(), 1u);
  const auto eye = Drawn(skeleton, "sentry/eye");
  ASSERT_EQ(eye.size(), 1u);
  EXPECT_EQ(eye[0].blend, BlendMode::Additive);
}

}  // namespace
}  // namespace engine
