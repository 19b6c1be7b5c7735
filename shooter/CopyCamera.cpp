/*
 * Mirrors one camera's zoom onto another, leaving it unchanged while either reference is empty.
 */
#include "shooter/CopyCamera.h"

void CopyCamera::Start() { cam = GetComponent<engine::Camera>(); }

void CopyCamera::Update() {
  engine::Camera* own = cam.Get();
  const engine::Camera* followed = target.Get();
  if (copySize && own && followed) own->orthographicSize = followed->orthographicSize;
}
