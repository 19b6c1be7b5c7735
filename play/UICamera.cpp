/*
 * Points instance at this camera before running the base CCamera::Awake.
 */
#include "play/UICamera.h"

void UICamera::Awake() {
  instance = this;
  CCamera::Awake();
}
