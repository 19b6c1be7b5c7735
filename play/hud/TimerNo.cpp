/*
 * Mirrors the ice bomb's remaining time in a bar by polling the bomb on every Update. The time
 * becomes a share from 0 to 1, and Show turns that into the fill and hides bar and frame at zero.
 * `timeBar` and `hearth` are static, so all bars share them and the one started last supplies the
 * image.
 */
#include "play/hud/TimerNo.h"

#include <algorithm>

#include "chain/UltimateIceBoom.h"
#include "play/level/LevelLook.h"

void TimerNo::Start() {
  timeBar = GetComponent<engine::UiImage>();
  // Needs `timeBar` set just before; it keeps the bar hidden until an Update finds time left.
  Show(0);
}

void TimerNo::Update() {
  const UltimateIceBoom* ice = UltimateIceBoom::instance.Get();
  hearth = ice ? ice->time : 0;
  maxHearth = ice ? ice->timeH : 0;
  // A bomb with no time has nothing left to show; one gone off has run below 0.
  Show(maxHearth > 0 ? std::clamp(hearth / maxHearth, 0.0f, 1.0f) : 0);
}

void TimerNo::Show(float fill) {
  const bool running = fill > 0;
  if (engine::UiImage* bar = timeBar.Get()) {
    bar->fillAmount = fill;
    bar->visible = running;
  }
  if (engine::GameObject* frame = back.Get()) frame->SetActive(running);
}

TimerNo& TimerNo::Build(engine::GameObject& parent, float width, glm::vec2 position) {
  constexpr float HEIGHT = 8;
  engine::UiImage& frame = LevelLook::Plate(parent, "FreezeBarBack", {width, HEIGHT}, position,
                                            engine::Color::Rgb(0x0A1A2E, 0.85f), engine::Color::Rgb(0xBFEFFF, 0.9f));
  // Four units smaller each way, so 2 units of the frame show on every side.
  engine::RectTransform& fill = LevelLook::Node(parent, "FreezeBar", {width - 4, HEIGHT - 4}, position);
  auto& image = fill.Object().AddComponent<engine::UiImage>();
  image.tint = engine::Color::Rgb(0x6FD8FF);
  image.filled = true;
  image.fillMethod = engine::FillMethod::Horizontal;
  image.raycastTarget = false;
  auto& bar = fill.Object().AddComponent<TimerNo>();
  bar.back = &frame.Object();
  return bar;
}
