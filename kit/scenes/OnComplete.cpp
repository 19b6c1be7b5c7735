/*
 * Destroys the whole object it sits on, not just itself.
 */
#include "kit/scenes/OnComplete.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

void OnComplete::OnMoveComplete() { GetScene().Destroy(Object()); }
