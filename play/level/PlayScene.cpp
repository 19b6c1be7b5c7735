#include "play/level/PlayScene.h"

#include "bosses/ObstacleTemplates.h"
#include "bosses/ProjectileTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/scenes/CUtils.h"
#include "kit/scenes/Tags.h"
#include "kit/store/GetCanonData.h"
#include "looks/art/ArtLibrary.h"
#include "looks/art/ShotPictures.h"
#include "play/dialogs/LevelDialogs.h"
#include "play/hud/Compliment.h"
#include "play/hud/HangKelvo.h"
#include "play/hud/PlayHud.h"
#include "play/items/RubyIncrease.h"
#include "play/items/TimePickup.h"
#include "play/level/BossLevelLink.h"
#include "play/level/Bound.h"
#include "play/level/MainController.h"
#include "play/level/MonoUtils.h"
#include "play/level/SafeField.h"
#include "play/level/UICamera.h"
#include "shooter/AimGuide.h"
#include "shooter/ShooterBuilder.h"

MainController& BuildPlayScene(engine::Scene& scene, const PlaySetup& setup) {
  engine::GameObject& camera = scene.CreateObject("Main Camera");
  camera.SetPosition({0, 0, -10});
  camera.AddComponent<engine::Camera>().backgroundColor = engine::Color::Rgb(0x1B2530);
  camera.AddComponent<UICamera>();

  const MonoUtils& utils = scene.CreateObject("MonoUtils").AddComponent<MonoUtils>(setup.art, setup.colliders);

  // The shooter before the chains (made at level start): it looks at the pointer before
  // the chains move in a frame, as the player saw them.
  BuildShooter(scene, setup.art);
  // The aim guide stops at the field's edge, under the HUD's bands.
  for (engine::GameObject* object : scene.Objects())
    if (AimGuide* guide = object->GetComponent<AimGuide>()) guide->field = [&scene] { return SafeField::World(scene); };
  engine::GameObject& bound = scene.CreateObject("Bound");
  bound.AddComponent<engine::BoxCollider>();
  bound.AddComponent<Bound>();
  const LevelDialogs dialogs = BuildLevelDialogs(scene, setup.art);
  BuildPlayHud(*dialogs.header);
  engine::GameObject& praise = scene.CreateObject("Compliment");
  praise.SetPosition({0, 1, -2});
  praise.AddComponent<Compliment>();

  engine::GameObject& holder = scene.CreateObject("SphereControllers");
  // The countdown finds the level controller by this name; the scene's controller carries
  // the game controller's tag, as on the other scenes.
  engine::GameObject& controller = scene.CreateObject("MainController");
  controller.SetTag(Tags::GAME_CONTROLLER);
  MainController& main = controller.AddComponent<MainController>();
  // A level's bosses reach the level through it.
  controller.AddComponent<BossLevelLink>();
  main.level = setup.level;
  main.levelFile = setup.levelFile;
  main.levelsDir = setup.levelsDir;
  main.trace = setup.trace;
  main.progress = dialogs.progress;
  main.timePickup = TimePickup::Template(setup.art, setup.colliders);
  main.sphereControllersObject = &holder;
  if (engine::ArtLibrary* art = setup.art)
    main.bossLooks = {[art](std::string_view kind) { return art->RigFor(kind); }, art->GetSprite("bar/frame"),
                      art->GetSprite("bar/fill")};
  // The projectiles a level's bosses and shooters fire, by name; drawn where there is art.
  ProjectileTemplates::PictureFor shotPicture;
  if (engine::ArtLibrary* art = setup.art)
    shotPicture = [art](std::string_view kind, std::string_view tag) {
      const std::string name = ShotPictures::NameFor(kind, tag);
      return name.empty() ? engine::Sprite{} : art->GetSprite(name);
    };
  ProjectileTemplates::Register(scene, shotPicture);
  // The obstacles a level places or spawns, by name.
  ObstacleTemplates::PictureFor obstaclePicture;
  if (engine::ArtLibrary* art = setup.art) obstaclePicture = [art](std::string_view name) { return art->GetSprite(name); };
  ObstacleTemplates::Register(scene, obstaclePicture);
  main.levelKinds = [art = setup.art, colliders = setup.colliders, pickup = main.timePickup](engine::GameObject& made,
                                                                                            const SceneObject& o) {
    if (o.kind == "TimePickup") pickup(made);
    if (o.kind == "RubyIncrease") RubyIncrease::Dress(made, art, colliders);
  };
  // What a level's bosses show where a hit lands ("explosion" in the level file).
  scene.RegisterTemplate(MonoUtils::BOSS_HIT, utils.Effect("fx/bosshit"));

  // The cannon skin of the level (the shooter follows it as it settles).
  scene.CreateObject("GetCanonData").AddComponent<GetCanonData>().level = setup.level;

  engine::GameObject& hole = scene.CreateObject("HangKelvo");
  hole.SetPosition({0, 0, MonoUtils::HOLE_Z});
  hole.AddComponent<engine::SpriteRenderer>();
  hole.AddComponent<HangKelvo>();
  return main;
}
