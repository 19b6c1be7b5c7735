/*
 * Keeps the charge of the ultimate ball and shows it. AddExplosion raises `value` and Onclick
 * spends it; neither touches the visuals, because Update copies `value` to the ring and the
 * animator's flag. Start empties the gauge and connects the button that Build put on the same
 * object.
 */
#include "play/hud/UltiMate.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "looks/art/ArtLibrary.h"
#include "play/dialogs/LevelDialogsOutlet.h"
#include "play/level/LevelLook.h"

void UltiMate::Awake() {
  instance = this;
  // Looks for an animator only when none was assigned, so one set beforehand is kept.
  if (!anim) anim = GetComponent<engine::Animator>();
}

void UltiMate::OnDestroy() {
  if (instance == this) instance.Reset();
}

void UltiMate::Start() {
  value = 0;
  max = MAX;
  if (auto* button = GetComponent<engine::Button>()) button->onClick.Subscribe(*this, [this] { Onclick(); });
}

void UltiMate::Update() {
  // The test of `max` avoids a division by zero and leaves the ring empty instead.
  if (engine::UiImage* ring = ultimate.Get()) ring->fillAmount = max > 0 ? std::clamp(value / max, 0.0f, 1.0f) : 0;
  if (engine::Animator* animator = anim.Get()) animator->SetBool(FULL_FLAG, value >= max);
}

void UltiMate::Onclick() {
  if (value < max) return;
  // Emptied before the ball is asked for, so a second tap straight after finds the gauge below
  // full and does nothing.
  value = 0;
  if (LevelDialogsOutlet* level = LevelDialogsOutlet::current) level->CreateUltimate();
}

void UltiMate::AddExplosion(int points) {
  // Without this a negative score would drain the gauge.
  if (points <= 0) return;
  // A group of four scores 4 x 5 x 13 = 260 points and adds 78. From 950 that would make 1028, but
  // the gauge stops at 1000 and the excess is lost.
  value = std::min(max, value + FILL_PER_POINT * static_cast<float>(points));
}

UltiMate& UltiMate::Build(engine::GameObject& parent, engine::ArtLibrary* art, float diameter, glm::vec2 position) {
  engine::RectTransform& root = LevelLook::Node(parent, "UltiMate", {diameter, diameter}, position, {1, 0});
  engine::GameObject& object = root.Object();
  // The dark dish catches the tap; the ring fills over it and the ball sits in the middle.
  auto& dish = object.AddComponent<engine::UiImage>();
  dish.tint = engine::Color::Rgb(0x1C0C34, 0.85f);
  dish.cornerRadius = diameter / 2;
  object.AddComponent<engine::Button>();

  // The gold ring fills clockwise from the top round the ball.
  engine::RectTransform& glowRect = LevelLook::Node(object, "Glow", {diameter + 10, diameter + 10}, {0, 0});
  auto& glow = glowRect.Object().AddComponent<engine::UiImage>();
  glow.tint = engine::Color::Rgb(0xFFE27A);
  glow.cornerRadius = (diameter + 10) / 2;
  // The glow and the ring lie over the dish, so both refuse raycasts and leave the tap to the
  // object with the button.
  glow.raycastTarget = false;
  engine::RectTransform& ringRect = LevelLook::Node(object, "Ring", {diameter, diameter}, {0, 0});
  auto& ring = ringRect.Object().AddComponent<engine::UiImage>();
  if (art) ring.sprite = LevelLook::Ring(128, 0.16f);
  ring.tint = engine::Color::Rgb(0xFFC233);
  ring.filled = true;
  ring.fillMethod = engine::FillMethod::Radial360;
  ring.fillAmount = 0;
  ring.raycastTarget = false;
  const engine::Sprite ball = art ? art->GetSprite("ball/ultimate") : engine::Sprite{};
  LevelLook::Picture(object, "Ball", ball, {diameter * 0.78f, diameter * 0.78f}, {0, 0});

  auto& animator = object.AddComponent<engine::Animator>();
  // At rest the glow is out; full, it breathes and the gauge swells.
  animator.AddState(engine::Animator::IDLE_STATE, engine::AnimationClip("gauge_idle", 0).Alpha({{0, 0}}, "Glow"));
  // Swell and glow peak together at 0.4 s and are back at their first values at 0.8 s, so the loop
  // repeats without a jump.
  animator.AddState(
      FULL_STATE,
      engine::AnimationClip("glass", 0.8f, true)
          .Scale({{0, 1}, {0.4f, 1.12f, engine::Ease::InOutSine}, {0.8f, 1, engine::Ease::InOutSine}})
          .Alpha({{0, 0}, {0.4f, 0.55f, engine::Ease::InOutSine}, {0.8f, 0, engine::Ease::InOutSine}}, "Glow"));
  // The two transitions test the same flag in opposite ways, so spending the charge is enough to
  // bring the gauge back to rest.
  animator.AddTransition(engine::Animator::IDLE_STATE, FULL_STATE).WhenBool(FULL_FLAG, true);
  animator.AddTransition(FULL_STATE, engine::Animator::IDLE_STATE).WhenBool(FULL_FLAG, false);

  auto& gauge = object.AddComponent<UltiMate>();
  gauge.ultimate = &ring;
  gauge.anim = &animator;
  return gauge;
}
