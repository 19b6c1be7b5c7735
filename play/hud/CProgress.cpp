/*
 * Turns a score into a bar width and a set of reached targets. Redraw does both from the stored
 * score, and Start, SetCurrent and SetTargets all end in it; Redraw sets the reached flags, while
 * Start and SetTargets clear them. Build makes the frame, fill and star objects and wires them
 * into the component. Start then measures the fill and puts the score back to 0, so a score has to
 * be set after Start to count.
 */
#include "play/hud/CProgress.h"

#include <algorithm>
#include <string>

#include "engine/core/Ease.h"
#include "engine/core/Tween.h"
#include "engine/ui/UiImage.h"
#include "looks/art/ArtLibrary.h"
#include "play/level/LevelLook.h"

namespace {

constexpr float BAR_HEIGHT = 12;
constexpr float PROGRESS_STAR_SIZE = 24;
constexpr float STAR_POP_SECONDS = 0.3f;

}  // namespace

void CProgress::Start() {
  if (!rectransform) rectransform = GetComponent<engine::RectTransform>();
  // Measured before Redraw below narrows the bar, since later widths are shares of this one.
  if (engine::RectTransform* bar = rectransform.Get()) maxWidth = bar->Size().x;
  reachTargets.assign(targetsPercent.size(), false);
  for (const auto& star : stars)
    if (engine::GameObject* lit = star.Get()) lit->SetActive(false);
  PlaceStars();
  current_ = 0;
  Redraw();
}

void CProgress::SetCurrent(float value) {
  current_ = value;
  Redraw();
}

int CProgress::GetReachedTarget() const {
  return static_cast<int>(std::count(reachTargets.begin(), reachTargets.end(), true));
}

void CProgress::SetTargets(std::vector<float> fractions) {
  targetsPercent = std::move(fractions);
  reachTargets.assign(targetsPercent.size(), false);
  for (const auto& star : stars)
    if (engine::GameObject* lit = star.Get()) lit->SetActive(false);
  PlaceStars();
  // The score is kept, so targets it has already passed light again at once.
  Redraw();
}

void CProgress::Redraw() {
  // With a maximum of 0 there is no share to work out, so the division is skipped and the bar and
  // stars stay as they are.
  if (maxProgress == 0) return;
  // A score of 650 out of 1000 gives 0.65, which fills 65% of the bar and reaches the default
  // targets 0.3 and 0.6.
  const float ratio = std::clamp(current_ / maxProgress, 0.0f, 1.0f);
  if (engine::RectTransform* bar = rectransform.Get()) bar->SetWidth(ratio * maxWidth);
  // Targets set after the first frame count as not reached yet.
  reachTargets.resize(targetsPercent.size(), false);
  for (std::size_t i = 0; i < targetsPercent.size(); ++i) {
    if (reachTargets[i] || targetsPercent[i] > ratio) continue;
    reachTargets[i] = true;
    // A target without a star still counts, because its flag is set first.
    if (i >= stars.size()) continue;
    if (engine::GameObject* lit = stars[i].Get()) {
      lit->SetActive(true);
      lit->SetLocalScale(0.3f);
      engine::Tween::Scale(*lit, glm::vec3(1), STAR_POP_SECONDS).SetEase(engine::Ease::OutBack);
    }
  }
}

void CProgress::PlaceStars() {
  engine::RectTransform* bar = rectransform.Get();
  if (!bar) return;
  // The bar's pivot is on its left edge, so its anchored x is that edge whatever its present
  // width.
  const float left = bar->AnchoredPosition().x;
  for (std::size_t i = 0; i < starSlots.size() && i < targetsPercent.size(); ++i)
    if (engine::RectTransform* slot = starSlots[i].Get())
      slot->SetAnchoredPosition({left + targetsPercent[i] * maxWidth, slot->AnchoredPosition().y});
}

CProgress& CProgress::Build(engine::GameObject& parent, engine::ArtLibrary* art, float width, glm::vec2 position) {
  engine::UiImage& frame =
      LevelLook::Plate(parent, "ScoreBar", {width, BAR_HEIGHT}, position, engine::Color::Rgb(0x160A2A, 0.85f));
  engine::GameObject& root = frame.Object();

  // The bar grows to the right from the frame's inner left edge.
  constexpr float INSET = 3;
  engine::RectTransform& fill =
      LevelLook::Node(root, "Progress", {width - 2 * INSET, BAR_HEIGHT - 2 * INSET}, {INSET, 0}, {0, 0.5f});
  fill.pivot = {0, 0.5f};
  auto& fillImage = fill.Object().AddComponent<engine::UiImage>();
  fillImage.tint = engine::Color::Rgb(0xFFC233);
  // Half the fill's height of 6, so its ends are round.
  fillImage.cornerRadius = (BAR_HEIGHT - 2 * INSET) / 2;
  fillImage.raycastTarget = false;

  auto& progress = root.AddComponent<CProgress>();
  progress.rectransform = &fill;
  const engine::Sprite empty = art ? art->GetSprite("ui/star/empty") : engine::Sprite{};
  const engine::Sprite full = art ? art->GetSprite("ui/star/full") : engine::Sprite{};
  for (std::size_t i = 0; i < DEFAULT_TARGETS.size(); ++i) {
    engine::RectTransform& slot =
        LevelLook::Node(root, "Star" + std::to_string(i + 1), {PROGRESS_STAR_SIZE, PROGRESS_STAR_SIZE}, {0, 0}, {0, 0.5f});
    LevelLook::Picture(slot.Object(), "Unlit", empty, {PROGRESS_STAR_SIZE, PROGRESS_STAR_SIZE}, {0, 0});
    engine::UiImage& lit = LevelLook::Picture(slot.Object(), "Lit", full, {PROGRESS_STAR_SIZE, PROGRESS_STAR_SIZE}, {0, 0});
    progress.starSlots.emplace_back(&slot);
    progress.stars.emplace_back(&lit.Object());
  }
  return progress;
}
