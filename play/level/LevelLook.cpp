/*
 * Builds interface pieces as child objects of a given parent, and paints one sprite, the ring, in
 * code. The builders start from Node, which places the rectangle, and then add the image, text or
 * button to its object. They return references to the new component, so a caller can go on
 * adjusting it, and keep no state between calls.
 */
#include "play/level/LevelLook.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "kit/dialogs/DialogLook.h"

engine::Sprite LevelLook::SpriteOf(engine::ArtLibrary* art, std::string_view name) {
  return art ? art->GetSprite(name) : engine::Sprite{};
}

engine::RectTransform& LevelLook::Node(engine::GameObject& parent, const std::string& name, glm::vec2 size,
                                       glm::vec2 position, glm::vec2 anchor) {
  return engine::RectTransform::Child(parent, name, size, position, anchor);
}

engine::UiImage& LevelLook::Picture(engine::GameObject& parent, const std::string& name, const engine::Sprite& sprite,
                                    glm::vec2 size, glm::vec2 position) {
  auto& image = Node(parent, name, size, position).Object().AddComponent<engine::UiImage>();
  image.sprite = sprite;
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

engine::UiImage& LevelLook::Plate(engine::GameObject& parent, const std::string& name, glm::vec2 size,
                                  glm::vec2 position, engine::Color fill, engine::Color rim) {
  // Half the shorter side rounds the ends fully: a square plate becomes a circle, which Badge
  // relies on.
  const float radius = std::min(size.x, size.y) / 2;
  engine::RectTransform& outer = Node(parent, name, size, position);
  auto& border = outer.Object().AddComponent<engine::UiImage>();
  border.tint = rim;
  border.cornerRadius = radius;
  border.raycastTarget = false;
  engine::GameObject& inside = parent.GetScene().CreateObject("Fill", &outer.Object());
  auto& insideRect = engine::RectTransform::Of(inside);
  insideRect.Stretch();
  // The fill is 4 units smaller than the border each way, leaving a rim 2 wide; its radius is 2
  // less to match. A plate of 20 x 20 with radius 10 gets a fill of 16 x 16 with radius 8.
  insideRect.sizeDelta = {-4, -4};
  auto& face = inside.AddComponent<engine::UiImage>();
  face.tint = fill;
  face.cornerRadius = radius - 2;
  face.raycastTarget = false;
  return border;
}

engine::Button& LevelLook::PictureButton(engine::GameObject& parent, const std::string& name,
                                         const engine::Sprite& sprite, glm::vec2 size, glm::vec2 position,
                                         glm::vec2 anchor) {
  engine::GameObject& object = Node(parent, name, size, position, anchor).Object();
  auto& image = object.AddComponent<engine::UiImage>();
  image.sprite = sprite;
  // raycastTarget is not switched off here as it is in Picture, since a button has to receive the
  // pointer.
  image.preserveAspect = true;
  return object.AddComponent<engine::Button>();
}

engine::UiText& LevelLook::Badge(engine::GameObject& parent, glm::vec2 position, float diameter, engine::Color fill) {
  engine::UiImage& plate = Plate(parent, "Badge", {diameter, diameter}, position, fill, engine::Color::Rgb(0xFFF6E0));
  // The label is wider than the plate so that longer numbers have room: a diameter of 20 gives
  // text 12.4 high in a box 32 wide.
  engine::UiText& number = DialogLook::Label(plate.Object(), "Number", "", diameter * 0.62f, {0, 0},
                                             {diameter * 1.6f, diameter}, engine::Color::Rgb(0x3A0610));
  number.style.outline = 2;
  return number;
}

engine::UiText& LevelLook::FieldText(engine::GameObject& parent, const std::string& name, const std::string& text,
                                     float height, glm::vec2 size, glm::vec2 position, glm::vec2 anchor) {
  auto& label = Node(parent, name, size, position, anchor).Object().AddComponent<engine::UiText>();
  label.text = text;
  label.height = height;
  label.style.size = 48;
  label.style.weight = engine::FontWeight::Bold;
  label.style.outline = 3;
  label.style.outlineColor = engine::Color::Rgb(0x1B1030);
  label.style.shadowOffset = {0, 2};
  label.style.shadowColor = engine::Color::Rgb(0x000000, 0.4f);
  return label;
}

engine::Sprite LevelLook::Ring(int pixels, float thickness) {
  auto image = std::make_shared<engine::Image>(pixels, pixels);
  const float radius = pixels / 2.0f;
  const float inner = radius * (1 - thickness);
  for (int y = 0; y < pixels; ++y) {
    for (int x = 0; x < pixels; ++x) {
      // Measured from the pixel's centre, hence the half, so the ring comes out symmetric. With 64
      // pixels and thickness 0.25 the ring runs from 24 to 32: a distance of 28 is fully covered,
      // 31.5 only half.
      const float d = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
      // A pixel's worth of fade on both edges keeps the ring smooth at any size.
      const float coverage = std::clamp(radius - d, 0.0f, 1.0f) * std::clamp(d - inner, 0.0f, 1.0f);
      // Colour stays pure white and only alpha carries the shape, so a tint can colour the ring
      // evenly up to its soft edges.
      if (coverage > 0) image->Set(x, y, engine::Color(1, 1, 1, coverage));
    }
  }
  engine::Sprite sprite;
  sprite.name = "level/ring";
  sprite.image = std::move(image);
  return sprite;
}
