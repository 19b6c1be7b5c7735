/*
 * Keeps a hand and its caption on a moving target. Each LateUpdate looks up the target's world
 * point, projects it to the screen, adds the tapping motion and converts the result into the
 * interface's coordinates. Without a target, camera or canvas, or under a dialog, both nodes are
 * hidden.
 */
#include "play/dialogs/GuideHand.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "chain/ChainOutlet.h"
#include "chain/SphereController.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "kit/dialogs/DialogController.h"
#include "shooter/BallShooter.h"

std::optional<glm::vec2> GuideHand::WorldTarget(Target target) {
  if (target == Target::Cannon) {
    const BallShooter* shooter = BallShooter::instance.Get();
    if (!shooter) return std::nullopt;
    return glm::vec2(shooter->Pivot().Position());
  }
  ChainOutlet* level = ChainOutlet::current;
  if (!level) return std::nullopt;
  // The first chain that has arrived and still has its lead ball is used; the others are passed
  // over.
  for (SphereController* chain : level->Chains()) {
    // A chain still rushing in has no place to point at yet.
    if (chain->spheres.empty() || engine::Time::time < chain->endSlowDownTime) continue;
    if (const Sphere* lead = chain->spheres.front().Get()) return glm::vec2(lead->Object().Position());
  }
  return std::nullopt;
}

void GuideHand::Reveal(bool shown) {
  for (engine::GameObject* node : {hand.Get(), caption.Get()})
    if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}

void GuideHand::Place(engine::GameObject& node, glm::vec2 screen) {
  engine::RectTransform& rect = engine::RectTransform::Of(node);
  const std::optional<glm::vec2> local = engine::RectTransform::Of(Object()).ScreenToLocal(screen);
  // The anchored position counts from the anchor, so the anchor's own place is taken off. If the
  // conversion fails, the node stays where it was.
  if (local) rect.SetAnchoredPosition(*local - rect.AnchorReference());
}

void GuideHand::LateUpdate() {
  const std::optional<glm::vec2> world = WorldTarget(target);
  const engine::Camera* camera = engine::Camera::Main(GetScene());
  const engine::Canvas* canvas = Object().GetComponentInParent<engine::Canvas>();
  const DialogController* dialogs = DialogController::instance.Get();
  // Hides the two nodes but not this object, so the check runs again next frame.
  if (!world || !camera || !canvas || (dialogs && dialogs->IsDialogShowing())) return Reveal(false);
  Reveal(true);

  const float scale = canvas->Scale();  // pixels per canvas unit
  // 30 degrees gives a wrist direction of about (0.5, 0.87), below right of the tip; 150 gives
  // (0.5, -0.87), above right.
  const float turn = glm::radians(angle);
  // From the fingertip towards the wrist, on the screen (y down).
  const glm::vec2 wrist{std::sin(turn), std::cos(turn)};
  const glm::vec2 tip = camera->WorldToScreen(*world);
  const float phase = static_cast<float>(std::fmod(engine::Time::time / TAP_PERIOD, 1.0));
  // Runs from 8 units back at phase 0 to 0 at phase 0.5, when the fingertip touches the target.
  const float back = TAP_REACH * 0.5f * (1 + std::cos(phase * 2 * std::numbers::pi_v<float>));
  if (engine::GameObject* picture = hand.Get()) {
    Place(*picture, tip + wrist * (back * scale));
    picture->SetRotationZ(angle);
  }
  if (engine::GameObject* words = caption.Get()) {
    const glm::vec2 half = engine::RectTransform::Of(*words).Size() * (0.5f * scale) + glm::vec2(EDGE_MARGIN * scale);
    const glm::vec2 screen = glm::vec2(engine::Screen::Size());
    glm::vec2 at = tip + wrist * (captionDistance * scale);
    // The inner max keeps the upper bound from falling below the lower one on a screen smaller
    // than the caption.
    at = glm::clamp(at, half, glm::max(half, screen - half));
    Place(*words, at);
  }
}
