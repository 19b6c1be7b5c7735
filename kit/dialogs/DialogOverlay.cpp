/*
 * Dims the screen in answer to the controller's two events. Both handlers flip shown_ and hand the
 * change of alpha to FadeTo, which replaces any fade still running.
 */
#include "kit/dialogs/DialogOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Tween.h"
#include "kit/dialogs/DialogController.h"

void DialogOverlay::Awake() {
  if (!overlay) overlay = GetComponent<engine::UiImage>();
  if (engine::UiImage* image = overlay.Get()) dimAlpha_ = image->tint.a;
}

void DialogOverlay::Start() {
  DialogController* controller = DialogController::instance.Get();
  if (controller) {
    opened_ = controller->onDialogsOpened.Subscribe([this] { ShowOverlay(); });
    closed_ = controller->onDialogsClosed.Subscribe([this] { HideOverlay(); });
  }
  engine::UiImage* image = overlay.Get();
  if (!image) return;
  engine::Tween::StopAll(*this);
  // A dialog opened before the subscriptions above has already sent its event, so the controller
  // is asked directly.
  shown_ = controller && controller->IsDialogShowing();
  image->SetEnabled(shown_);
  image->raycastTarget = shown_;
  image->tint.a = shown_ ? dimAlpha_ : 0;
}

void DialogOverlay::ShowOverlay() {
  engine::UiImage* image = overlay.Get();
  // The opened event comes for each dialog shown, so a second one on the stack must not restart
  // the fade.
  if (!image || shown_) return;
  shown_ = true;
  image->SetEnabled(true);
  image->raycastTarget = true;
  FadeTo(dimAlpha_, true);
}

void DialogOverlay::HideOverlay() {
  engine::UiImage* image = overlay.Get();
  if (!image || !shown_) return;
  shown_ = false;
  // Taps pass through at once, while the image stays enabled until the fade completes.
  image->raycastTarget = false;
  FadeTo(0, false);
}

void DialogOverlay::FadeTo(float alpha, bool enabledAfter) {
  engine::Tween::StopAll(*this);
  engine::Ref<engine::UiImage> image = overlay;
  const float from = image->tint.a;
  // Time is proportional to the distance left: with a dim level of 0.62, a fade turned round at
  // 0.31 takes 0.1 seconds. The lower bound avoids dividing by zero.
  const float seconds = FADE_SECONDS * std::abs(alpha - from) / std::max(dimAlpha_, 0.01f);
  engine::Tween::Value(*this, from, alpha, seconds,
                       [image](float a) {
                         if (engine::UiImage* target = image.Get()) target->tint.a = a;
                       })
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([image, enabledAfter] {
        if (engine::UiImage* target = image.Get()) target->SetEnabled(enabledAfter);
      });
}
