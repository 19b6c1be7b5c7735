#pragma once
// The pieces the level's interface is drawn with, next to the dialogs' own (DialogLook):
// plain nodes, pictures, rounded plates, round picture buttons and count badges. Sizes and
// positions are in canvas units (360 x 640 on the design screen); a position is the
// node's centre relative to its anchor point (the parent's centre unless given).
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "looks/art/ArtLibrary.h"

class LevelLook {
 public:
  static constexpr engine::Color GOLD = engine::Color::Rgb(0xFFD966);
  static constexpr engine::Color PLATE = engine::Color::Rgb(0x1C0C34, 0.78f);
  static constexpr engine::Color RIM = engine::Color::Rgb(0xB89AF0, 0.9f);

  // The library's picture `name`, or none without a library (a level built without art).
  static engine::Sprite SpriteOf(engine::ArtLibrary* art, std::string_view name);
  static engine::RectTransform& Node(engine::GameObject& parent, const std::string& name, glm::vec2 size,
                                     glm::vec2 position, glm::vec2 anchor = {0.5f, 0.5f});
  // A picture that lets the pointer through (the field under it can still be aimed at).
  static engine::UiImage& Picture(engine::GameObject& parent, const std::string& name, const engine::Sprite& sprite,
                                  glm::vec2 size, glm::vec2 position);
  // A rounded plain rectangle with a light rim, letting the pointer through.
  static engine::UiImage& Plate(engine::GameObject& parent, const std::string& name, glm::vec2 size, glm::vec2 position,
                                engine::Color fill = PLATE, engine::Color rim = RIM);
  // A button that is a picture (a round icon), kept in proportion.
  static engine::Button& PictureButton(engine::GameObject& parent, const std::string& name,
                                       const engine::Sprite& sprite, glm::vec2 size, glm::vec2 position,
                                       glm::vec2 anchor = {0.5f, 0.5f});
  // A small round badge with a number label (the label is returned; its object is the
  // badge's child named "Number").
  static engine::UiText& Badge(engine::GameObject& parent, glm::vec2 position, float diameter = 20,
                               engine::Color fill = engine::Color::Rgb(0xE0303C));
  // A white ring (for gauges filled round it), `thickness` a share of its radius, with
  // soft edges; painted here, `pixels` wide.
  static engine::Sprite Ring(int pixels, float thickness);
  // A line of text in the game's style over a playing field: bold, with a dark outline.
  static engine::UiText& FieldText(engine::GameObject& parent, const std::string& name, const std::string& text,
                                   float height, glm::vec2 size, glm::vec2 position, glm::vec2 anchor = {0.5f, 0.5f});
};
