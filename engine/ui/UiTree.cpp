/*
 * Carries a UiNodeState down the tree: Enter derives a node's state from its parent's, and Visit
 * passes the result to the visitor and then to the children. StateOf repeats the same steps along
 * a single path, so a lone query gets the same transforms and clips as a full walk. Values only
 * accumulate on the way down: matrices and tints multiply, clips shrink, and a false
 * blocksRaycasts stays false.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiClip.h"
#include "engine/ui/UiGroup.h"

namespace engine {
namespace {

bool IsRootCanvasNode(const GameObject& node) {
  const Canvas* canvas = node.GetComponent<Canvas>();
  return canvas && canvas->IsRoot();
}

// Rectangles that don't overlap give a size of 0 instead of a negative one, which WhollyClipped
// then recognises.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Visit(GameObject& node, const UiNodeState& above, bool isStart, const UiTree::Visitor& visit) {
  if (node.IsDestroyed() || !node.ActiveSelf()) return;
  // The start node is exempt, because a walk of a nested layer begins at the very canvas that
  // draws itself and would otherwise end here.
  if (!isStart)
    for (const Canvas* canvas : node.GetComponents<Canvas>()) {
      if (!canvas->Enabled() || !canvas->visible) return;
      if (canvas->DrawsItself()) return;  // a layer of its own
    }
  const UiNodeState state = UiTree::Enter(above, node);
  // Clips below can only shrink further, so an empty one rules out the whole subtree.
  if (state.WhollyClipped()) return;
  visit(node, state);
  // A copy: a visitor may reparent or create objects.
  const std::vector<GameObject*> children = node.Children();
  for (GameObject* child : children) Visit(*child, state, false, visit);
}

}  // namespace

glm::vec2 UiTree::Apply(const glm::mat3& m, glm::vec2 p) {
  const glm::vec3 r = m * glm::vec3(p, 1.0f);
  return {r.x, r.y};
}

Rect UiTree::Bounds(const glm::mat3& m, const Rect& rect) {
  // All four corners are needed because a rotation can make any of them the extreme: a 100 by 100
  // square turned by 45 degrees has a box about 141 wide.
  const glm::vec2 corners[4] = {Apply(m, rect.Min()), Apply(m, {rect.x, rect.y + rect.height}), Apply(m, rect.Max()),
                                Apply(m, {rect.x + rect.width, rect.y})};
  glm::vec2 lo = corners[0], hi = corners[0];
  for (const auto& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Canvas* UiTree::RootCanvasOf(const GameObject& object) {
  Canvas* root = nullptr;
  // Goes on to the top after a match, so the last canvas found, the outermost, wins.
  for (const GameObject* o = &object; o != nullptr; o = o->Parent())
    if (Canvas* c = o->GetComponent<Canvas>()) root = c;
  return root;
}

Rect UiTree::RectOf(const GameObject& object) {
  if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsRoot()) return canvas->CanvasRect();
  if (const RectTransform* rect = object.GetComponent<RectTransform>()) return rect->GetRect();
  return {};
}

glm::mat3 UiTree::LocalMatrix(const GameObject& object) {
  const glm::vec3& p = object.LocalPosition();
  // The turned x axis gives the angle in the plane: a quarter turn about z carries (1, 0) to (0,
  // 1), and atan2 returns 90 degrees in radians.
  const glm::vec3 x = object.LocalRotation() * glm::vec3(1, 0, 0);
  const glm::vec3& s = object.LocalScale();
  return Translate2D({p.x, p.y}) * Rotate2D(std::atan2(x.y, x.x)) * Scale2D({s.x, s.y});
}

UiNodeState UiTree::Enter(const UiNodeState& parent, GameObject& node) {
  UiNodeState state = parent;
  // Must come before LocalMatrix, which reads the local position that Sync updates.
  if (auto* rect = node.GetComponent<RectTransform>()) rect->Sync();
  const glm::mat3 local = IsRootCanvasNode(node) ? glm::mat3(1.0f) : LocalMatrix(node);
  state.toCanvas = parent.toCanvas * local;
  state.drawToCanvas = parent.drawToCanvas * local;
  for (const auto& component : node.Components()) {
    Component* c = component.get();
    if (!c->Enabled()) continue;
    if (auto* group = dynamic_cast<UiGroup*>(c)) {
      state.tint.a *= std::clamp(group->alpha, 0.0f, 1.0f);
      state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    } else if (auto* selectable = dynamic_cast<Selectable*>(c)) {
      // Only the drawing matrix takes the pressed scale. toCanvas stays as it was, so hit areas
      // and clip boxes don't move while a button is held.
      state.drawToCanvas = state.drawToCanvas * Scale2D(selectable->VisualScale());
      state.tint = state.tint * selectable->VisualTint();
    } else if (dynamic_cast<UiClip*>(c)) {
      // The clip is kept in root canvas units, so clips from nodes with different transforms can
      // be intersected directly.
      const Rect box = Bounds(state.toCanvas, RectOf(node));
      state.clip = state.clip ? Intersect(*state.clip, box) : box;
    }
  }
  return state;
}

std::optional<UiNodeState> UiTree::StateOf(GameObject& node) {
  const Canvas* root = RootCanvasOf(node);
  if (!root) return std::nullopt;
  // Gathered from the node up to its root canvas, then entered in reverse, since each state needs
  // its parent's first.
  std::vector<GameObject*> chain;
  for (GameObject* o = &node; o != nullptr; o = o->Parent()) {
    chain.push_back(o);
    if (o == &root->Object()) break;
  }
  UiNodeState state;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = Enter(state, **it);
  return state;
}

void UiTree::Walk(GameObject& start, const UiNodeState& above, const Visitor& visit) {
  Visit(start, above, true, visit);
}

}  // namespace engine
