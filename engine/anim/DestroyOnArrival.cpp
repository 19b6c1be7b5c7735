/*
 * Hands the object to its scene for destruction once arrival is reported.
 */
#include "engine/anim/DestroyOnArrival.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

void DestroyOnArrival::OnMoveComplete() { GetScene().Destroy(Object()); }

}  // namespace engine
