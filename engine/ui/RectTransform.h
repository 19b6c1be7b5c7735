#pragma once
// The layout rectangle of an interface node, with the usual anchor semantics:
//
//   parent rect  the parent's RectTransform rectangle, a root canvas's whole rectangle,
//                or an empty rectangle at the parent's origin for a plain object;
//   anchors      anchorMin/anchorMax are fractions of the parent rect (equal: a point;
//                apart: the node stretches with the parent);
//   size         parent size * (anchorMax - anchorMin) + sizeDelta;
//   pivot        the point of the node's own rect (fractions) that sits at its origin;
//   anchoredPosition  the pivot's offset from the anchor reference point, the point
//                of the anchor area at the pivot's fractions.
//
// The rect is in the node's own units with the pivot at the origin. The node's position
// is its GameObject's local position (UI units in the parent's space, the parent's pivot
// at the origin), which this keeps equal to reference point + anchoredPosition:
//   - a new RectTransform has anchoredPosition 0, so the first layout puts the object at
//     its anchor reference point whatever local position it had before;
//   - moving the GameObject afterwards (a tween, an animator, game code, Instantiate's
//     position for a template that set its anchored position) is adopted as the new
//     anchoredPosition the next time the layout is read;
//   - a parent that changes size moves the node with its anchors.
// Rotation and scale stay on the GameObject. On a root canvas's object the rect is the
// canvas's own (see Canvas) and the fields here have no effect.
#include <array>
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace engine {

class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 sizeDelta{100, 100};

  // The object's RectTransform, added when it has none.
  static RectTransform& Of(GameObject& object);
  // A new child of `parent` named `name`: a node of `size` at `position` from `anchor` of
  // the parent's rect (its centre by default).
  static RectTransform& Child(GameObject& parent, const std::string& name, glm::vec2 size, glm::vec2 position,
                              glm::vec2 anchor = {0.5f, 0.5f});

  glm::vec2 AnchoredPosition();
  void SetAnchoredPosition(glm::vec2 position);
  void SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  // Fills the parent: anchors at the corners, no size difference, no offset.
  void Stretch();

  glm::vec2 Size() const;
  // Changes sizeDelta so the size becomes this with the current anchors.
  void SetSize(glm::vec2 size);
  void SetWidth(float width);
  void SetHeight(float height);

  Rect GetRect() const;
  Rect ParentRect() const;
  // The anchor reference point in the parent's space.
  glm::vec2 AnchorReference() const;

  // Brings the GameObject's local position in line with the layout (adopting a direct
  // move first). Every query here does it; the canvas does it for every node it draws.
  void Sync();

  void Awake() override;

  // Corners of the rect, in the order bottom-left, top-left, top-right, bottom-right:
  // in root canvas units, in screen pixels (y down, for Screen::Size()) and in world
  // units (through the GameObject transforms; see Canvas on world consistency).
  // Outside a canvas the canvas and screen corners are the local ones.
  std::array<glm::vec2, 4> CanvasCorners();
  std::array<glm::vec2, 4> ScreenCorners();
  std::array<glm::vec3, 4> WorldCorners();
  // The screen box of the rect, x and y being its top-left corner in pixels.
  Rect ScreenRect();
  // A screen point in the node's own units; empty outside a canvas or for a node scaled
  // to nothing.
  std::optional<glm::vec2> ScreenToLocal(glm::vec2 screen);
  bool ContainsScreenPoint(glm::vec2 screen);

 private:
  bool DrivenByCanvas() const;
  void Begin();
  void Place(glm::vec2 reference);
  void SyncChain();

  glm::vec2 anchored_{0, 0};
  bool placed_ = false;         // the local position has been written by this layout
  glm::vec2 written_{0, 0};     // the local position it wrote
  glm::vec2 writtenRef_{0, 0};  // the reference point it was written against
};

}  // namespace engine
