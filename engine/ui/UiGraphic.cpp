/*
 * Takes the rectangle from the graphic's object, so graphics on one object share it.
 */
#include "engine/ui/UiGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiTree.h"

namespace engine {

Rect UiGraphic::GetRect() const { return UiTree::RectOf(Object()); }

}  // namespace engine
