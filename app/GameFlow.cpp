/*
 * Sets up the services that outlive a scene and gives SceneLoader one builder function for each
 * scene index. The builders run when their scene is loaded, which can be long after BuildGame has
 * returned, so they hold copies of the paths and the menu setup; the art library and the trace are
 * held as bare pointers. The home and map builders make their own camera through AddMenuCamera,
 * and the front end reaches the current one through UiCameraAdapter. The first load comes last,
 * when the services and builders are in place.
 */
#include "app/GameFlow.h"

#include "app/OnlineServices.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "kit/dialogs/DialogController.h"
#include "kit/dialogs/DialogLayer.h"
#include "kit/outlets/UiCameraOutlet.h"
#include "kit/scenes/DonotDestroyOnLoad.h"
#include "kit/scenes/JobWorker.h"
#include "kit/scenes/SceneLoader.h"
#include "kit/store/LevelController.h"
#include "looks/menus/ColorBlindAid.h"
#include "play/dialogs/LevelDialogs.h"
#include "play/dialogs/QuitGameDialog.h"
#include "play/dialogs/ShopDialog.h"
#include "play/level/PlayScene.h"
#include "play/level/UICamera.h"
#include "screens/home/HomeScene.h"
#include "screens/map/MapScene.h"

namespace app {
namespace {

constexpr engine::Color MENU_BACKGROUND = engine::Color::Rgb(0x140A24);

// The front end reads the scene's UICamera.
class UiCameraAdapter : public UiCameraOutlet {
 public:
  // The camera is looked up at each call, because a scene load replaces it. Without a camera the
  // view has its default values.
  UiCameraView View() const override {
    const UICamera* camera = UICamera::instance.Get();
    if (!camera) return {};
    return {camera->width, camera->height, camera->virtualWidth, camera->virtualHeight, camera->landscape};
  }
  // Null while there is no camera, so a caller must test the result before subscribing.
  engine::Event<>* ScreenSizeChanged() override {
    UICamera* camera = UICamera::instance.Get();
    return camera ? &camera->onScreenSizeChanged : nullptr;
  }
};

// A static object, so the pointer kept in UiCameraOutlet::current stays valid from one scene to
// the next.
UiCameraAdapter& Adapter() {
  static UiCameraAdapter adapter;
  return adapter;
}

// The camera of a menu scene. Its usable field is the design width and the whole visible
// height, so that tall phones get more map and wide screens get side covers.
void AddMenuCamera(engine::Scene& scene) {
  engine::GameObject& object = scene.CreateObject("Main Camera");
  object.SetPosition({0, 0, -10});
  object.AddComponent<engine::Camera>().backgroundColor = MENU_BACKGROUND;
  auto& camera = object.AddComponent<UICamera>();
  // Subscribed before the camera wakes, so its first update is followed too.
  camera.onScreenSizeChanged.Subscribe(camera, [c = &camera] { c->height = c->virtualHeight / 200; });
}

// The default way to quit: it puts a quit event in SDL's queue and returns, leaving the ending to
// whatever handles that event.
void QuitByEvent() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  if (SDL_PushEvent(&event) < 0) spdlog::warn("Could not ask the game to quit: {}", SDL_GetError());
}

engine::GameObject& PersistentObject(engine::Scene& scene, engine::GameObject* given) {
  if (given) return *given;
  if (engine::GameObject* audio = scene.Find("Audio")) return *audio;
  return scene.CreateObject("Services");
}

}  // namespace

void BuildGame(engine::Scene& scene, const GameContext& context) {
  UiCameraOutlet::current = &Adapter();
  ColorBlindAid::Apply();

  engine::GameObject& services = PersistentObject(scene, context.persistent);
  services.AddComponent<DonotDestroyOnLoad>();
  // A worker that exists already is kept; a second one is not added.
  if (!JobWorker::instance) services.AddComponent<JobWorker>();
  StartOnlineServices(services, context.online.value_or(OnlineSetup{}));
  ScreenFader& fader = DialogLayer::AddScreenFader(scene);
  // The fader's parent object is moved under the services, so the fader survives scene loads along
  // with them.
  fader.Object().Parent()->SetParent(&services, false);

  auto& loader = services.AddComponent<SceneLoader>();
  OnlineServices::AddTo(services, context.art, context.instantAdverts);
  loader.quit = context.quit ? context.quit : QuitByEvent;
  // The loader is looked up when the player quits rather than captured here, so the call does
  // nothing once the loader is gone.
  QuitGameDialog::quitApplication = [] {
    if (SceneLoader* game = SceneLoader::instance.Get()) game->Quit();
  };
  // One setup for both menu scenes, each builder keeping its own copy. The dialog templates are
  // placed by the number of their DialogType.
  MenuSceneSetup menu;
  menu.art = context.art;
  menu.dialogs[static_cast<std::size_t>(DialogType::QuitGame)] = QuitGameDialog::Template(context.art);
  menu.dialogs[static_cast<std::size_t>(DialogType::Shop)] = ShopDialog::Template(context.art);
  const std::filesystem::path levelsDir = context.levelsDir;
  engine::ArtLibrary* art = context.art;
  loader.builders[SceneLoader::HOME_SCENE] = [menu](engine::Scene& s) {
    // One template, so that every part wakes once the camera and the whole screen exist.
    s.Instantiate(
        [&s, &menu](engine::GameObject&) {
          AddMenuCamera(s);
          HomeScene::Build(s, menu);
        },
        glm::vec3(0), glm::quat(1, 0, 0, 0), nullptr, "Scene0");
  };
  loader.builders[SceneLoader::MAP_SCENE] = [menu, levelsDir](engine::Scene& s) {
    s.Instantiate(
        [&s, &menu, &levelsDir](engine::GameObject&) {
          AddMenuCamera(s);
          MapScene::Build(s, menu, levelsDir);
        },
        glm::vec3(0), glm::quat(1, 0, 0, 0), nullptr, "Scene1");
  };
  const std::optional<std::filesystem::path> levelFile = context.levelFile;
  PlayTrace* trace = context.trace;
  loader.builders[SceneLoader::PLAY_SCENE] = [levelsDir, levelFile, art, trace](engine::Scene& s) {
    PlaySetup setup;
    // Read at each load of the scene, not once in BuildGame, so a level chosen on the map in
    // between is the one that plays.
    setup.level = LevelController::GetCurrentLevel();
    setup.levelFile = levelFile;
    setup.trace = trace;
    setup.levelsDir = levelsDir;
    setup.art = art;
    BuildPlayScene(s, setup);
    // The level's dialogs, unless the play scene came with them.
    const DialogController* dialogs = DialogController::instance.Get();
    // The instance can still point to a controller whose object is already destroyed; that counts
    // as having no dialogs.
    if (!dialogs || dialogs->Object().IsDestroyed()) BuildLevelDialogs(s, art);
  };
  // Stored before LoadNow, because the play scene's builder reads the current level from there.
  // With a level file alone the stored level stays as it was, though the game still starts in the
  // play scene.
  if (context.startLevel) LevelController::SetCurrentLevel(*context.startLevel);
  const bool straightToPlay = context.startLevel || context.levelFile;
  loader.LoadNow(straightToPlay ? SceneLoader::PLAY_SCENE : SceneLoader::HOME_SCENE);
}

}  // namespace app
