/*
 * Scrolls a content rectangle under a viewport by changing its anchored position. OnBeginDrag
 * records where pointer and content started, OnDrag places the content relative to those, and
 * LateUpdate measures the drag's speed and, once the drag has ended, continues it as a fling or a
 * spring back to the edge. ComputeBounds gives both rectangles in viewport units for the edge,
 * wheel and normalized calculations; its result is a snapshot, so it has to be called again after
 * the content moves.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiClip.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

// Distances past an edge up to this count as being at it, so rounding does not start a return.
constexpr float EDGE_SLACK = 0.001f;
constexpr float REST_SPEED = 1.0f;  // units per second below which motion stops

// How far an over-stretched drag shows: it grows ever slower, never past the viewport.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // With a viewport of 100, a pull of 100 shows as about 35.5 and one of 1000 as about 84.6.
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring step towards `target`, never overshooting it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  // Close to exp(-x), 0.368 at x = 1, and never above 1 for a positive step, so a long frame
  // cannot make the spring grow.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True when the step has reached or passed the target from the side it started on.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = 0;
  }
  return output;
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* v = viewport.Get()) return v;
  return GetComponent<RectTransform>();
}

bool ScrollRect::ComputeBounds(Bounds& view, Bounds& contentBounds) const {
  RectTransform* port = Viewport();
  RectTransform* moved = content.Get();
  if (!port || !moved) return false;
  // Content units to viewport units, through every object between them.
  glm::mat3 toView(1.0f);
  const GameObject* o = &moved->Object();
  for (; o != nullptr && o != &port->Object(); o = o->Parent()) {
    if (auto* rect = o->GetComponent<RectTransform>()) rect->Sync();
    // The walk goes upwards, so each parent's matrix is applied after those below it.
    toView = UiTree::LocalMatrix(*o) * toView;
  }
  if (o == nullptr) {
    // LateUpdate comes here every frame and would otherwise repeat the error each time.
    if (!warned_) {
      spdlog::error("Scroll view '{}': its content '{}' is not inside its viewport; it does not scroll",
                    Object().Name(), moved->Object().Name());
      warned_ = true;
    }
    return false;
  }
  const Rect viewRect = port->GetRect();
  view = {viewRect.Min(), viewRect.Max()};
  const Rect box = UiTree::Bounds(toView, moved->GetRect());
  glm::vec2 size = box.Size(), center = box.Center();
  // Content smaller than the viewport behaves as if it were the viewport's size, held
  // where its pivot says (a list with its pivot at the top stays at the top).
  const glm::vec2 viewSize = view.Size();
  for (int axis = 0; axis < 2; ++axis)
    if (size[axis] < viewSize[axis]) {
      // A list 100 tall with its pivot at the top, lying at the top of a view from -150 to 150,
      // has its centre at 100; taking off 200 * 0.5 gives 0, and the padded box fills the view
      // exactly.
      center[axis] -= (viewSize[axis] - size[axis]) * (moved->pivot[axis] - 0.5f);
      size[axis] = viewSize[axis];
    }
  contentBounds = {center - size / 2.0f, center + size / 2.0f};
  return true;
}

glm::vec2 ScrollRect::CalculateOffset(const Bounds& view, const Bounds& contentBounds, glm::vec2 delta) const {
  if (movementType == ScrollMovement::Unrestricted) return {0, 0};
  return EdgeOffset(view, contentBounds, delta);
}

glm::vec2 ScrollRect::EdgeOffset(const Bounds& view, const Bounds& contentBounds, glm::vec2 delta) const {
  glm::vec2 offset{0, 0};
  const bool axes[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!axes[axis]) continue;
    const float minOffset = view.min[axis] - (contentBounds.min[axis] + delta[axis]);
    const float maxOffset = view.max[axis] - (contentBounds.max[axis] + delta[axis]);
    // For a view of -150 to 150 and content of -350 to 150, a delta of -30 leaves the top at 120
    // and gives 30; a delta of 250 lifts the bottom to -100 and gives -50. ComputeBounds makes the
    // content at least as large as the view, so both edges cannot fail at once.
    if (minOffset < -EDGE_SLACK)
      offset[axis] = minOffset;
    else if (maxOffset > EDGE_SLACK)
      offset[axis] = maxOffset;
  }
  return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
  RectTransform* moved = content.Get();
  if (!moved) return;
  const glm::vec2 current = moved->AnchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) moved->SetAnchoredPosition(position);
}

// Checks only that the point can be mapped, not that it lies inside the rectangle, so a drag
// continues when the pointer leaves the viewport.
bool ScrollRect::PointerInViewport(glm::vec2 screen, glm::vec2& local) const {
  RectTransform* port = Viewport();
  if (!port) return false;
  const auto point = port->ScreenToLocal(screen);
  if (!point) return false;
  local = *point;
  return true;
}

void ScrollRect::OnInitializePotentialDrag(const PointerEvent&) { StopMovement(); }

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  if (!IsActiveAndEnabled() || !content || !PointerInViewport(event.position, pointerStart_)) return;
  StopMovement();
  contentStart_ = content->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  glm::vec2 local;
  Bounds view, bounds;
  if (!dragging_ || !PointerInViewport(event.position, local) || !ComputeBounds(view, bounds)) return;
  const glm::vec2 current = content->AnchoredPosition();
  // Counted from the start of the drag, not from the last event, so edge corrections do not add
  // up.
  glm::vec2 position = contentStart_ + (local - pointerStart_);
  const glm::vec2 offset = CalculateOffset(view, bounds, position - current);
  // Puts the content at the edge first; Elastic then lets part of the excess show again, about
  // 35.5 units for a pull 100 past the edge of a 100 unit view.
  position += offset;
  if (movementType == ScrollMovement::Elastic)
    for (int axis = 0; axis < 2; ++axis)
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], view.Size()[axis]);
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::OnScroll(const PointerEvent& event) {
  Bounds view, bounds;
  // Success here also means content is set, which the lines below rely on.
  if (dragging_ || !IsActiveAndEnabled() || !ComputeBounds(view, bounds)) return;
  const float distance = event.scroll * scrollStep;
  // Showing more of the top moves the content down; more of the left moves it right.
  const glm::vec2 delta = vertical ? glm::vec2(0, -distance) : glm::vec2(horizontal ? distance : 0, 0);
  // Held at the edges: the offset is measured as if the movement were clamped.
  const glm::vec2 position = content->AnchoredPosition() + delta + EdgeOffset(view, bounds, delta);
  StopMovement();
  SetContentPosition(position);
}

void ScrollRect::Start() {
  if (!clipViewport) return;
  if (RectTransform* port = Viewport(); port && !port->GetComponent<UiClip>())
    port->Object().AddComponent<UiClip>();
}

void ScrollRect::LateUpdate() {
  Bounds view, bounds;
  if (!ComputeBounds(view, bounds)) return;
  const float dt = Time::deltaTime;
  const glm::vec2 start = content->AnchoredPosition();
  const glm::vec2 offset = CalculateOffset(view, bounds, {0, 0});
  const bool axes[2] = {horizontal, vertical};
  // During a drag the pointer alone decides the position, so neither spring nor fling runs.
  if (!dragging_ && dt > 0 && (offset != glm::vec2(0, 0) || velocity_ != glm::vec2(0, 0))) {
    glm::vec2 position = start;
    for (int axis = 0; axis < 2; ++axis) {
      if (!axes[axis]) {
        velocity_[axis] = 0;
        continue;
      }
      // The spring takes over the fling's velocity, so a fast fling runs past the edge before it
      // is pulled back.
      if (movementType == ScrollMovement::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
        velocity_[axis] = std::fabs(speed) < REST_SPEED ? 0 : speed;
      } else if (inertia) {
        // The power makes the decay independent of frame rate: at 0.135, two steps of half a
        // second each keep about 0.367, together 0.135.
        velocity_[axis] *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
        if (std::fabs(velocity_[axis]) < REST_SPEED) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    // Also brings content back after a resize has left it past an edge, even without inertia.
    if (movementType == ScrollMovement::Clamped) position += CalculateOffset(view, bounds, position - start);
    SetContentPosition(position);
  }
  const glm::vec2 now = content->AnchoredPosition();
  if (dragging_ && inertia && dt > 0 && hasPrevious_) {
    // The finger's speed, smoothed over a few frames, becomes the fling on release.
    const glm::vec2 measured = (now - prevPosition_) / dt;
    // A 0.02 s frame takes in 20% of the difference. A finger held still measures 0, so the
    // velocity fades before release.
    velocity_ = velocity_ + (measured - velocity_) * std::min(1.0f, dt * 10);
  }
  ComputeBounds(view, bounds);
  if (!hasPrevious_ || now != prevPosition_ || !(view == prevView_) || !(bounds == prevContent_)) {
    const bool notify = hasPrevious_;
    hasPrevious_ = true;
    prevPosition_ = now;
    prevView_ = view;
    prevContent_ = bounds;
    // The state is stored before this call, so a handler that moves the content causes another
    // notification next frame.
    if (notify) onValueChanged.Invoke(NormalizedPosition());
  }
}

void ScrollRect::OnDisable() {
  // A drag left on would keep blocking the wheel and the spring after the view is enabled again.
  dragging_ = false;
  velocity_ = {0, 0};
}

float ScrollRect::NormalizedAxis(int axis) {
  Bounds view, bounds;
  if (!ComputeBounds(view, bounds)) return 0;
  const float hidden = bounds.Size()[axis] - view.Size()[axis];
  if (hidden <= EDGE_SLACK) return view.min[axis] > bounds.min[axis] + EDGE_SLACK ? 1.0f : 0.0f;
  return (view.min[axis] - bounds.min[axis]) / hidden;
}

glm::vec2 ScrollRect::NormalizedPosition() { return {NormalizedAxis(0), NormalizedAxis(1)}; }

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  SetNormalizedAxis(0, position.x);
  SetNormalizedAxis(1, position.y);
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
  Bounds view, bounds;
  if (!ComputeBounds(view, bounds)) return;
  const float hidden = bounds.Size()[axis] - view.Size()[axis];
  // With 200 hidden, a view minimum of -150 and a value of 0.25, the content's minimum goes to
  // -200.
  const float wantedMin = view.min[axis] - value * hidden;
  glm::vec2 position = content->AnchoredPosition();
  position[axis] += wantedMin - bounds.min[axis];
  // Bypasses SetContentPosition, so this also moves an axis that is locked against scrolling.
  content->SetAnchoredPosition(position);
  velocity_[axis] = 0;
}

}  // namespace engine
