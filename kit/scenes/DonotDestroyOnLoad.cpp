/*
 * Awake settles which copy stays: whichever runs first claims the static reference, and later
 * copies remove themselves.
 */
#include "kit/scenes/DonotDestroyOnLoad.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

void DonotDestroyOnLoad::Awake() {
  if (!instance) {
    instance = this;
    if (Object().Parent()) Object().SetParent(nullptr);
    Object().SetPersistent(true);
  } else if (instance.Get() != this) {
    GetScene().Destroy(Object());
  }
}
