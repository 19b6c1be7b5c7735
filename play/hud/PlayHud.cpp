#include "play/hud/PlayHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "play/hud/ScoreNumber.h"

namespace {

constexpr float TOP_MARGIN = 14;   // UI units from the top of the screen
constexpr float CAPTION_HEIGHT = 14;
constexpr float NUMBER_HEIGHT = 30;

engine::UiText& Label(engine::Scene& scene, engine::GameObject& canvas, const char* name, float top, float height) {
  engine::GameObject& object = scene.CreateObject(name, &canvas);
  auto& place = engine::RectTransform::Of(object);
  place.SetAnchors({0.5f, 1}, {0.5f, 1});
  place.pivot = {0.5f, 1};
  place.sizeDelta = {200, height + 6};
  place.SetAnchoredPosition({0, -top});
  engine::UiText& text = object.AddComponent<engine::UiText>();
  text.height = height;
  text.style.outline = 3;
  text.style.outlineColor = engine::Color::Rgb(0x1B2530);
  return text;
}

}  // namespace

ScoreNumber& BuildPlayHud(engine::Scene& scene) {
  engine::GameObject& canvas = scene.CreateObject("PlayCanvas");
  canvas.AddComponent<engine::Canvas>();
  engine::UiText& caption = Label(scene, canvas, "ScoreCaption", TOP_MARGIN, CAPTION_HEIGHT);
  caption.text = "SCORE";
  caption.color = engine::Color::Rgb(0xFFD966);
  engine::UiText& number = Label(scene, canvas, "ScoreNumber", TOP_MARGIN + CAPTION_HEIGHT + 2, NUMBER_HEIGHT);
  ScoreNumber& counter = number.Object().AddComponent<ScoreNumber>();
  counter.label = &number;
  return counter;
}
