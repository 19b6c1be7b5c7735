/*
 * Shows a badge and runs its animation flag for a limited time. OnAlertNotification sets both and
 * schedules OnAlertComplete, which clears the flag alone; the badge stays until
 * OnHideNotification.
 */
#include "kit/widgets/NotificationAlert.h"

#include "engine/core/Timer.h"

void NotificationAlert::Start() {
  if (!anim) anim = GetComponent<engine::Animator>();
  SetBadgeActive(IsNotificationAlertVisible());
}

void NotificationAlert::OnAlertNotification() {
  SetBadgeActive(true);
  if (engine::Animator* animator = anim.Get()) animator->SetBool(SHOW_FLAG, true);
  engine::Timer::Schedule(*this, showAnimationTime, [this] { OnAlertComplete(); });
}

void NotificationAlert::OnAlertComplete() {
  // Looked up again, as the animator may have gone during the wait.
  engine::Animator* animator = anim.Get();
  if (animator && animator->IsActiveAndEnabled()) animator->SetBool(SHOW_FLAG, false);
}

void NotificationAlert::OnHideNotification() { SetBadgeActive(false); }

void NotificationAlert::SetBadgeActive(bool active) {
  if (engine::GameObject* badge = notificationObj.Get()) badge->SetActive(active);
}
