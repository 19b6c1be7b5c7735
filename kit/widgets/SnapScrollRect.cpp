/*
 * Pages are evenly spaced scroll positions from 0 to 1, computed in Awake. The end of a drag or an
 * arrow call picks an index, Glide records it as the target of that axis, and Update moves the
 * view there over the next frames unless a new drag cancels it. SetPage places the view at once.
 * Indicators, name and event follow the index when it is chosen, not when the glide arrives. The
 * axes have their own targets but share the page positions and indicators.
 */
#include "kit/widgets/SnapScrollRect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "kit/sound/Sound.h"

void SnapScrollRect::Awake() {
  if (!scroll) scroll = GetComponent<engine::ScrollRect>();
  // At least one page keeps screens - 1 from going negative, which the clamps below need as their
  // upper bound.
  screens = std::max(screens, 1);
  points.assign(static_cast<std::size_t>(screens), 0.0f);
  if (screens > 1) {
    // Five screens give steps of 0.25, so the last page sits at 1. A single page stays at 0 and
    // avoids dividing by zero.
    stepSize = 1.0f / static_cast<float>(screens - 1);
    for (int k = 0; k < screens; ++k) points[static_cast<std::size_t>(k)] = static_cast<float>(k) * stepSize;
  }
}

float SnapScrollRect::Position(bool isHorizontal) {
  engine::ScrollRect* view = scroll.Get();
  if (!view) return 0;
  return isHorizontal ? view->HorizontalNormalizedPosition() : view->VerticalNormalizedPosition();
}

void SnapScrollRect::Update() {
  engine::ScrollRect* view = scroll.Get();
  if (!view) return;
  // The share of the remaining distance covered this frame: elasticity 0.1, speed 10 and 0.02
  // seconds give 0.02, so the glide slows as it nears the page.
  const float t = view->elasticity * static_cast<float>(speed) * engine::Time::deltaTime;
  if (LerpH) {
    const float at = std::lerp(view->HorizontalNormalizedPosition(), targetH, t);
    // Moving by a share of the rest may never land exactly, so the last bit is closed in one step.
    const bool arrived = std::fabs(at - targetH) < ARRIVED;
    view->SetHorizontalNormalizedPosition(arrived ? targetH : at);
    if (arrived) LerpH = false;
  }
  if (LerpV) {
    const float at = std::lerp(view->VerticalNormalizedPosition(), targetV, t);
    const bool arrived = std::fabs(at - targetV) < ARRIVED;
    view->SetVerticalNormalizedPosition(arrived ? targetV : at);
    if (arrived) LerpV = false;
  }
}

void SnapScrollRect::OnDrag(const engine::PointerEvent&) {
  LerpH = false;
  LerpV = false;
}

int SnapScrollRect::FlingSteps(float velocity) {
  // The root is cut to a whole number before the division: 399 gives 19 and one step, 400 gives 20
  // and two. A positive velocity steps towards page 0.
  const int steps = static_cast<int>(std::sqrt(std::fabs(velocity))) / 10;
  return velocity > 0 ? -steps : steps;
}

void SnapScrollRect::OnEndDrag(const engine::PointerEvent&) {
  engine::ScrollRect* view = scroll.Get();
  if (!view) return;
  // Nearest to page 2 of 5, a velocity of -900 asks for page 2 + 3, which is clamped to 4.
  const glm::vec2 velocity = view->Velocity();
  if (view->horizontal && snapInHorizontal)
    Glide(true, std::clamp(FindNearest(Position(true), points) + FlingSteps(velocity.x), 0, screens - 1));
  if (view->vertical && snapInVertical)
    Glide(false, std::clamp(FindNearest(Position(false), points) + FlingSteps(velocity.y), 0, screens - 1));
}

void SnapScrollRect::Glide(bool isHorizontal, int index) {
  const float target = points.empty() ? 0 : points[static_cast<std::size_t>(index)];
  if (isHorizontal) {
    indexH = index;
    targetH = target;
  } else {
    indexV = index;
    targetV = target;
  }
  UpdateIndicator(isHorizontal);
  (isHorizontal ? LerpH : LerpV) = true;
}

void SnapScrollRect::NextPage(bool isHorizontal) {
  Sound::PlayButton(Sound::Button::Default);
  // Counts from the chosen page, not from where the view stands, so two quick presses move two
  // pages.
  Glide(isHorizontal, std::min((isHorizontal ? indexH : indexV) + 1, screens - 1));
}

void SnapScrollRect::PreviousPage(bool isHorizontal) {
  Sound::PlayButton(Sound::Button::Default);
  Glide(isHorizontal, std::max((isHorizontal ? indexH : indexV) - 1, 0));
}

void SnapScrollRect::SetPage(int pageIndex, bool isHorizontal) {
  const int index = std::clamp(pageIndex, 0, screens - 1);
  const float target = points.empty() ? 0 : points[static_cast<std::size_t>(index)];
  if (engine::ScrollRect* view = scroll.Get()) {
    if (isHorizontal)
      view->SetHorizontalNormalizedPosition(target);
    else
      view->SetVerticalNormalizedPosition(target);
  }
  if (isHorizontal) {
    indexH = index;
    targetH = target;
    LerpH = false;
  } else {
    indexV = index;
    targetV = target;
    LerpV = false;
  }
  UpdateIndicator(isHorizontal);
}

int SnapScrollRect::FindNearest(float f, const std::vector<float>& array) {
  int best = 0;
  // Any finite distance beats this start value; an empty array gives 0.
  float distance = INFINITY;
  for (std::size_t i = 0; i < array.size(); ++i) {
    const float d = std::fabs(array[i] - f);
    if (d < distance) {
      distance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

void SnapScrollRect::UpdateIndicator(bool isHorizontal) {
  const int k = isHorizontal ? indexH : indexV;
  for (std::size_t i = 0; i < indicators.size(); ++i)
    if (engine::GameObject* indicator = indicators[i].Get()) indicator->SetActive(static_cast<int>(i) == k);
  if (engine::UiText* name = tabName.Get()) name->text = tabNamePrefix + std::to_string(k + 1);
  onPageChanged.Invoke(k);
}
