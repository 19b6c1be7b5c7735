/*
 * Publishes this camera in the shared instance before the base class wakes.
 */
#include "play/level/UICamera.h"

void UICamera::Awake() {
  instance = this;
  CCamera::Awake();
}
