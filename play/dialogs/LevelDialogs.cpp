#include "play/dialogs/LevelDialogs.h"

#include <string>

#include "engine/ui/BackKeyDispatcher.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "kit/dialogs/DialogLayer.h"
#include "kit/dialogs/Toast.h"
#include "kit/outlets/AnalyticsOutlet.h"
#include "kit/scenes/ScreenFader.h"
#include "kit/sound/Sound.h"
#include "looks/art/ArtLibrary.h"
#include "looks/menus/DialogTemplates.h"
#include "play/dialogs/CompleteDialog.h"
#include "play/dialogs/LevelDialogsOutlet.h"
#include "play/dialogs/PauseDialog.h"
#include "play/dialogs/QuitGameDialog.h"
#include "play/dialogs/ShopDialog.h"
#include "play/dialogs/VideoBack.h"
#include "play/level/LevelLook.h"

namespace {

constexpr float BOOSTER_SIZE = 40;
constexpr float BOOSTER_Y = 26;  // centre above the bottom edge
constexpr float GAUGE_SIZE = 46;
constexpr float TOP_BAR_HEIGHT = 100;
constexpr float TOAST_TEXT_HEIGHT = 14;

void ShowPause() {
  if (DialogController* dialogs = DialogController::instance.Get())
    dialogs->ShowDialog(DialogType::Pause, DialogShow::REPLACE_CURRENT);
}

// The dialog made by `inner`, reporting its opening and closing to the play's trace.
engine::Template Traced(engine::Template inner, DialogType type) {
  return [inner = std::move(inner), type](engine::GameObject& root) {
    inner(root);
    Dialog* dialog = root.GetComponent<Dialog>();
    if (!dialog) return;
    const std::string name(DialogTypeName(type));
    dialog->onDialogOpened.Subscribe(*dialog, [name](Dialog&) {
      if (LevelDialogsOutlet* level = LevelDialogsOutlet::current) level->Trace("dialog_open", {{"type", name}});
    });
    dialog->onDialogClosed.Subscribe(*dialog, [name](Dialog&) {
      if (LevelDialogsOutlet* level = LevelDialogsOutlet::current) level->Trace("dialog_close", {{"type", name}});
    });
  };
}

void BuildHud(engine::GameObject& hud, engine::ArtLibrary* art, LevelDialogs& built) {
  // Under the score counter at the top of the screen.
  engine::GameObject& top = LevelLook::Node(hud, "TopBar", {engine::Canvas::DESIGN_WIDTH, TOP_BAR_HEIGHT},
                                            {0, -TOP_BAR_HEIGHT / 2}, {0.5f, 1})
                                .Object();
  built.progress = &CProgress::Build(top, art, 150, {0, TOP_BAR_HEIGHT / 2 - 78});
  built.freezeBar = &TimerNo::Build(top, 120, {0, TOP_BAR_HEIGHT / 2 - 96});

  engine::Button& pause = LevelLook::PictureButton(
      hud, "PauseButton", art ? art->GetSprite("icon/pause") : engine::Sprite{}, {42, 42}, {-28, -28}, {1, 1});
  pause.onClick.Subscribe(pause, [] {
    Sound::PlayButton(Sound::Button::Default);
    ShowPause();
    AnalyticsOutlet::LogEvent("main", "click", "pause");
  });
  built.pauseButton = &pause;

  // Three boosters left of the cannon, two right of it, then the gauge in the corner.
  constexpr float X[FooterBooster::BOOSTER_COUNT] = {24, 66, 108, -112, -70};
  for (int id = 0; id < FooterBooster::BOOSTER_COUNT; ++id) {
    const glm::vec2 corner = id < 3 ? glm::vec2{0, 0} : glm::vec2{1, 0};
    built.boosters[static_cast<std::size_t>(id)] =
        &FooterBooster::Build(hud, art, id, BOOSTER_SIZE, {X[id], BOOSTER_Y}, corner);
  }
  built.ultimate = &UltiMate::Build(hud, art, GAUGE_SIZE, {-26, BOOSTER_Y + 1});
  built.guides = &GuideController::Build(hud, art);
}

void BuildDialogLayer(engine::Scene& scene, engine::ArtLibrary* art, LevelDialogs& built) {
  engine::GameObject& canvas = scene.CreateObject("LevelDialogs");
  canvas.AddComponent<engine::Canvas>().sortingOrder = LevelDialogs::DIALOG_SORTING_ORDER;
  DialogController& controller = DialogLayer::Build(canvas);
  auto put = [&controller](DialogType type, engine::Template made) {
    controller.baseDialogs[static_cast<std::size_t>(type)] = Traced(std::move(made), type);
  };
  put(DialogType::QuitGame, QuitGameDialog::Template(art));
  put(DialogType::Pause, PauseDialog::Template(art));
  put(DialogType::Shop, ShopDialog::Template(art));
  put(DialogType::PromoteQuit, VideoBack::Template(art));
  put(DialogType::Complete, CompleteDialog::Template(art));
  // A message with one button (why a level could not start); it needs the pictures.
  if (art) put(DialogType::Ok, DialogTemplates::Ok(*art));
  Toast& toast = DialogLayer::AddToast(canvas);
  // The shop's and the offer's longest message fits the screen's width at this height.
  if (engine::UiText* message =
          toast.messageTransform ? toast.messageTransform->GetComponent<engine::UiText>() : nullptr)
    message->height = TOAST_TEXT_HEIGHT;
  if (!scene.FindObjectOfType<ScreenFader>()) DialogLayer::AddScreenFader(scene);
  built.dialogs = &controller;

  // With no dialog open the back key comes here: a level still being played pauses.
  if (auto* keys = scene.FindObjectOfType<engine::BackKeyDispatcher>())
    keys->SetFallback(controller, [] {
      const LevelDialogsOutlet* level = LevelDialogsOutlet::current;
      if (level && !level->IsLevelCompleted()) ShowPause();
    });
}

}  // namespace

LevelDialogs BuildLevelDialogs(engine::Scene& scene, engine::ArtLibrary* art) {
  LevelDialogs built;
  if (!scene.FindObjectOfType<engine::EventSystem>())
    scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
  engine::GameObject& hud = scene.CreateObject(LevelDialogs::HUD_NAME);
  hud.AddComponent<engine::Canvas>().sortingOrder = LevelDialogs::HUD_SORTING_ORDER;
  built.hud = &hud;
  BuildHud(hud, art, built);
  BuildDialogLayer(scene, art, built);
  return built;
}

TimerCountdown& AddLevelCountdown(engine::Scene& scene, int seconds, bool winOrLose) {
  engine::GameObject* hud = scene.Find(LevelDialogs::HUD_NAME);
  if (!hud) {
    hud = &scene.CreateObject(LevelDialogs::HUD_NAME);
    hud->AddComponent<engine::Canvas>().sortingOrder = LevelDialogs::HUD_SORTING_ORDER;
  }
  return TimerCountdown::Build(*hud, seconds, winOrLose);
}
