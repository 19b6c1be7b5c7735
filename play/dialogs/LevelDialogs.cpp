#include "play/dialogs/LevelDialogs.h"

#include <string>

#include "engine/ui/BackKeyDispatcher.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "kit/dialogs/DialogLayer.h"
#include "kit/dialogs/Toast.h"
#include "kit/fitting/Footerinmain.h"
#include "kit/fitting/Headerinmain.h"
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
#include "play/level/SafeField.h"

namespace {

constexpr float BOOSTER_SIZE = 36;
constexpr float GAUGE_SIZE = 34;  // its glow, 10 wider, stays in the footer
constexpr float PAUSE_SIZE = 36;
constexpr float EDGE_GAP = 6;
// In the header, from its middle: the star bar right of the score and, under it, the
// freeze bar.
constexpr glm::vec2 STAR_BAR{48, 3};
constexpr float STAR_BAR_WIDTH = 120;
constexpr glm::vec2 FREEZE_BAR{48, -15};
constexpr float FREEZE_BAR_WIDTH = 100;
constexpr engine::Color BAND_TINT = engine::Color::Rgb(0x120822, 0.55f);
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

// A band across the whole width of the screen, `height` tall, at the top or the bottom;
// its placing rule moves it on tall screens. Its plate lets the pointer through.
engine::GameObject& Band(engine::GameObject& hud, const char* name, float height, bool top) {
  engine::RectTransform& band = LevelLook::Node(hud, name, {0, height}, {0, top ? -height / 2 : height / 2});
  band.SetAnchors({0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f});
  band.sizeDelta = {0, height};
  engine::GameObject& object = band.Object();
  auto& plate = object.AddComponent<engine::UiImage>();
  plate.tint = BAND_TINT;
  plate.raycastTarget = false;
  if (top)
    object.AddComponent<Headerinmain>();
  else
    object.AddComponent<Footerinmain>();
  return object;
}

void BuildHud(engine::GameObject& hud, engine::ArtLibrary* art, LevelDialogs& built) {
  engine::GameObject& header = Band(hud, SafeField::HEADER, LevelDialogs::HEADER_HEIGHT, true);
  built.header = &header;
  built.progress = &CProgress::Build(header, art, STAR_BAR_WIDTH, STAR_BAR);
  built.freezeBar = &TimerNo::Build(header, FREEZE_BAR_WIDTH, FREEZE_BAR);

  engine::Button& pause = LevelLook::PictureButton(
      header, "PauseButton", art ? art->GetSprite("icon/pause") : engine::Sprite{}, {PAUSE_SIZE, PAUSE_SIZE},
      {-PAUSE_SIZE / 2 - EDGE_GAP, 0}, {1, 0.5f});
  pause.onClick.Subscribe(pause, [] {
    Sound::PlayButton(Sound::Button::Default);
    ShowPause();
    AnalyticsOutlet::LogEvent("main", "click", "pause");
  });
  built.pauseButton = &pause;

  // Three boosters left of the cannon, two right of it, then the gauge in the corner.
  engine::GameObject& footer = Band(hud, SafeField::FOOTER, LevelDialogs::FOOTER_HEIGHT, false);
  built.footer = &footer;
  constexpr float X[FooterBooster::BOOSTER_COUNT] = {22, 60, 98, -102, -64};
  constexpr float MIDDLE = LevelDialogs::FOOTER_HEIGHT / 2;
  for (int id = 0; id < FooterBooster::BOOSTER_COUNT; ++id) {
    const glm::vec2 corner = id < 3 ? glm::vec2{0, 0} : glm::vec2{1, 0};
    built.boosters[static_cast<std::size_t>(id)] =
        &FooterBooster::Build(footer, art, id, BOOSTER_SIZE, {X[id], MIDDLE}, corner);
  }
  built.ultimate = &UltiMate::Build(footer, art, GAUGE_SIZE, {-24, MIDDLE});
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
  engine::GameObject* header = scene.Find(SafeField::HEADER);
  if (!header) {
    engine::GameObject& hud = scene.CreateObject(LevelDialogs::HUD_NAME);
    hud.AddComponent<engine::Canvas>().sortingOrder = LevelDialogs::HUD_SORTING_ORDER;
    header = &Band(hud, SafeField::HEADER, LevelDialogs::HEADER_HEIGHT, true);
  }
  return TimerCountdown::Build(*header, seconds, winOrLose);
}
