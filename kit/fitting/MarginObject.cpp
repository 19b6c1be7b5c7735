/*
 * Places its object once in world coordinates whose origin is the field's centre: a left margin of
 * 0.5 on a half-width of 1.8 gives x = -1.3.
 */
#include "kit/fitting/MarginObject.h"

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "kit/outlets/UiCameraOutlet.h"

void MarginObject::Start() {
  const UiCameraView view = UiCameraOutlet::CurrentView();
  glm::vec3 position = Object().Position();
  if (isMarginLeft) position.x = marginLeft - view.width;
  // With both sides chosen, right overrides left, as bottom overrides top.
  if (isMarginRight) position.x = view.width - marginRight;
  if (isMarginTop) position.y = view.height - marginTop;
  if (isMarginBottom) position.y = marginBottom - view.height;
  Object().SetPosition(position);
}
