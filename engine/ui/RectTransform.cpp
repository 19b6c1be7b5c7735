/*
 * Computes an interface node's rectangle from its parent's whenever it is asked for, and keeps the
 * object's local position in step with the anchors. Place records the position it wrote and the
 * reference point it used; Sync compares the object with that record to tell an outside move from
 * its own, then places the node again. Size and GetRect only calculate, while the corner and point
 * queries carry the rectangle into canvas, screen or world space.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTree.h"

namespace engine {

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
  return object.AddComponent<RectTransform>();
}

RectTransform& RectTransform::Child(GameObject& parent, const std::string& name, glm::vec2 size, glm::vec2 position,
                                    glm::vec2 anchor) {
  RectTransform& rect = Of(parent.GetScene().CreateObject(name, &parent));
  rect.SetAnchors(anchor, anchor);
  rect.sizeDelta = size;
  // Comes after SetAnchors because it places the object at once, against a reference point read
  // from the anchors.
  rect.SetAnchoredPosition(position);
  return rect;
}

bool RectTransform::DrivenByCanvas() const {
  const Canvas* canvas = GetComponent<Canvas>();
  return canvas && canvas->IsRoot();
}

glm::vec2 RectTransform::AnchoredPosition() {
  Sync();
  return anchored_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  if (DrivenByCanvas()) return;
  // Replaces the offset without a Sync first, so an outside move not yet adopted is dropped.
  anchored_ = position;
  Place(AnchorReference());
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  SetAnchoredPosition({0, 0});
}

Rect RectTransform::ParentRect() const {
  const GameObject* parent = Object().Parent();
  return parent ? UiTree::RectOf(*parent) : Rect{};
}

glm::vec2 RectTransform::Size() const {
  if (DrivenByCanvas()) return GetComponent<Canvas>()->Size();
  // A parent 400 wide with anchors at 0.25 and 0.75 and a sizeDelta of 20 gives 400 * 0.5 + 20 =
  // 220.
  return ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta;
}

void RectTransform::SetSize(glm::vec2 size) { sizeDelta = size - ParentRect().Size() * (anchorMax - anchorMin); }

void RectTransform::SetWidth(float width) { SetSize({width, Size().y}); }

void RectTransform::SetHeight(float height) { SetSize({Size().x, height}); }

Rect RectTransform::GetRect() const {
  if (DrivenByCanvas()) return GetComponent<Canvas>()->CanvasRect();
  const glm::vec2 size = Size();
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference() const {
  const Rect parent = ParentRect();
  const glm::vec2 at = anchorMin + (anchorMax - anchorMin) * pivot;
  return parent.Min() + parent.Size() * at;
}

void RectTransform::Awake() {
  // A position set before Awake has already set placed_ through Place; Begin would reset it to 0.
  if (!placed_) Begin();
}

void RectTransform::Begin() {
  // A new layout starts at anchoredPosition 0 whatever the object's local position was:
  // the local position counts as written, so only later moves are adopted.
  placed_ = true;
  anchored_ = {0, 0};
  written_ = glm::vec2(Object().LocalPosition());
  writtenRef_ = AnchorReference();
}

void RectTransform::Sync() {
  if (DrivenByCanvas()) return;
  if (!placed_) Begin();
  const glm::vec2 local(Object().LocalPosition());
  // A position this layout did not write was set from outside: keep it, as an offset
  // from the reference point it was measured against.
  if (local != written_) anchored_ = local - writtenRef_;
  // With 50 written against reference 40, a tween to 70 makes the offset 30; if the parent has
  // since changed so that the reference is 60, the node lands at 90.
  Place(AnchorReference());
}

void RectTransform::Place(glm::vec2 reference) {
  placed_ = true;
  writtenRef_ = reference;
  written_ = reference + anchored_;
  const glm::vec3& local = Object().LocalPosition();
  if (local.x != written_.x || local.y != written_.y) Object().SetLocalPosition({written_, local.z});
}

void RectTransform::SyncChain() {
  // TransformPoint goes through the ancestors' transforms, so their positions are brought up to
  // date first; the climb ends at the first parent without a RectTransform.
  if (GameObject* parent = Object().Parent())
    if (auto* above = parent->GetComponent<RectTransform>()) above->SyncChain();
  Sync();
}

std::array<glm::vec2, 4> RectTransform::CanvasCorners() {
  const Rect r = GetRect();
  std::array<glm::vec2, 4> corners{glm::vec2{r.x, r.y}, glm::vec2{r.x, r.y + r.height}, r.Max(),
                                   glm::vec2{r.x + r.width, r.y}};
  const auto state = UiTree::StateOf(Object());
  if (!state) {
    Sync();
    return corners;
  }
  for (auto& c : corners) c = UiTree::Apply(state->toCanvas, c);
  return corners;
}

std::array<glm::vec2, 4> RectTransform::ScreenCorners() {
  auto corners = CanvasCorners();
  if (const Canvas* root = UiTree::RootCanvasOf(Object()))
    for (auto& c : corners) c = root->CanvasToScreen(c);
  return corners;
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() {
  SyncChain();
  const Rect r = GetRect();
  const glm::vec2 local[4] = {{r.x, r.y}, {r.x, r.y + r.height}, r.Max(), {r.x + r.width, r.y}};
  std::array<glm::vec3, 4> corners;
  for (int i = 0; i < 4; ++i) corners[i] = Object().TransformPoint({local[i], 0});
  return corners;
}

Rect RectTransform::ScreenRect() {
  const auto corners = ScreenCorners();
  // Rotation can make any corner the extreme one, so all four are compared.
  glm::vec2 lo = corners[0], hi = corners[0];
  for (const auto& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::optional<glm::vec2> RectTransform::ScreenToLocal(glm::vec2 screen) {
  const Canvas* root = UiTree::RootCanvasOf(Object());
  const auto state = UiTree::StateOf(Object());
  if (!root || !state) return std::nullopt;
  // A node scaled to 0 along an axis has determinant 0 and no inverse.
  if (std::abs(glm::determinant(state->toCanvas)) < 1e-12f) return std::nullopt;
  return UiTree::Apply(glm::inverse(state->toCanvas), root->ScreenToCanvas(screen));
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) {
  const auto local = ScreenToLocal(screen);
  // Tested in the node's own units, so a rotated node is hit by its true shape rather than by its
  // ScreenRect box.
  return local && GetRect().Contains(*local);
}

}  // namespace engine
