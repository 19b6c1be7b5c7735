/*
 * Builds the two text objects of the score display under a header and returns the counter that
 * sits on the number's object. Label makes both with the same outline and box width; the caption's
 * text is set once here, while the counter is handed the number text.
 */
#include "play/hud/PlayHud.h"

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "play/hud/ScoreNumber.h"

namespace {

// Centres from the header's middle, in canvas units: left of the star bar.
constexpr glm::vec2 SCORE_CAPTION{-62, 11};
constexpr float SCORE_CAPTION_HEIGHT = 9;
constexpr glm::vec2 NUMBER{-62, -5};
constexpr float NUMBER_HEIGHT = 18;
// Centred at x -62, a box this wide runs from -112 to -12, so it ends short of the header's
// middle.
constexpr float WIDTH = 100;

engine::UiText& Label(engine::GameObject& header, const char* name, glm::vec2 at, float height) {
  engine::GameObject& object = header.GetScene().CreateObject(name, &header);
  auto& place = engine::RectTransform::Of(object);
  place.sizeDelta = {WIDTH, height + 4};
  place.SetAnchoredPosition(at);
  engine::UiText& text = object.AddComponent<engine::UiText>();
  text.height = height;
  text.style.outline = 3;
  text.style.outlineColor = engine::Color::Rgb(0x1B2530);
  return text;
}

}  // namespace

ScoreNumber& BuildPlayHud(engine::GameObject& header) {
  engine::UiText& caption = Label(header, "ScoreCaption", SCORE_CAPTION, SCORE_CAPTION_HEIGHT);
  caption.text = "SCORE";
  caption.color = engine::Color::Rgb(0xFFD966);
  engine::UiText& number = Label(header, "ScoreNumber", NUMBER, NUMBER_HEIGHT);
  ScoreNumber& counter = number.Object().AddComponent<ScoreNumber>();
  counter.label = &number;
  return counter;
}
