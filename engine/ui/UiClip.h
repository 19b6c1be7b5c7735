#pragma once
// Clips everything below its object to the object's rectangle: nothing outside is drawn
// and nothing outside can be hit. A scroll view's viewport carries one. Nested clips
// intersect; the clip is the rectangle's axis-aligned box on the canvas.
#include "engine/core/Component.h"

namespace engine {

class UiClip : public Component {};

}  // namespace engine
