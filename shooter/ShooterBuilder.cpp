#include "shooter/ShooterBuilder.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/scenes/Tags.h"
#include "looks/art/ArtLibrary.h"
#include "looks/art/CannonRig.h"
#include "shooter/AimGuide.h"
#include "shooter/BallShooter.h"
#include "shooter/Cannon.h"
#include "shooter/MoveCannon.h"
#include "shooter/UIEvent.h"

BallShooter& BuildShooter(engine::Scene& scene, engine::ArtLibrary* art) {
  engine::GameObject& pivot = scene.CreateObject("Cannon");
  pivot.SetTag(Tags::CANNON);  // what boss projectiles aim at and hit
  pivot.AddComponent<Cannon>();
  pivot.AddComponent<engine::CircleCollider>(Cannon::BODY_RADIUS);
  // Drawn only where there is art; headless, the face is still made and removed.
  scene.RegisterTemplate(Cannon::CRY_EMO, [art](engine::GameObject& face) {
    if (art) face.AddComponent<engine::SpriteRenderer>(art->GetSprite("cannon/cryface"));
  });

  engine::Skeleton* figure = nullptr;
  if (art) {
    engine::GameObject& body = scene.CreateObject("CannonFigure", &pivot);
    body.SetLocalPosition({0, 0, ShooterBuild::FIGURE_Z});
    figure = &body.AddComponent<engine::Skeleton>(art->Cannon());
  }

  // Made before the shooter, so a press on the cannon is known before the shooter looks
  // at the held pointer in the same frame.
  engine::GameObject& region = scene.CreateObject("CannonRegion", &pivot);
  region.AddComponent<engine::CircleCollider>(ShooterBuild::REGION_RADIUS);
  UIEvent& touch = region.AddComponent<UIEvent>();

  engine::GameObject& mouth = scene.CreateObject("CurrentPlace", &pivot);
  mouth.SetLocalPosition({engine::CannonRig::MouthOffset(), 0});
  engine::GameObject& back = scene.CreateObject("NextPlace", &pivot);
  back.SetLocalPosition({engine::CannonRig::NextBallOffset(), 0});

  BallShooter& shooter = scene.CreateObject("BallShooter", &pivot).AddComponent<BallShooter>();
  shooter.slots[BallShooter::CURRENT].transform = &mouth;
  shooter.slots[BallShooter::NEXT].transform = &back;
  shooter.uiEvent = &touch;
  shooter.skeletonAnimation = figure;

  // Apart from the pivot: its line is laid out in world units and never turns with it.
  scene.CreateObject("AimGuide").AddComponent<AimGuide>().SetPosition({0, 0, AimGuide::Z});

  // Only the touch region needs hiding: the aim guide already hides itself until a ball is
  // ready, and that is after the entrance.
  MoveCannon& entrance = pivot.AddComponent<MoveCannon>();
  entrance.a = &region;
  entrance.skeletonAnimation = figure;
  return shooter;
}
