#pragma once
// A badge that draws the eye to something new. Shown with OnAlertNotification(): the badge
// appears, the animator's bool "show" is set for showAnimationTime seconds, then cleared.
// A derived badge says in IsNotificationAlertVisible() whether it starts visible.
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class NotificationAlert : public engine::Component {
 public:
  enum class Type : std::int32_t { taskComplete = 0 };
  static constexpr const char* SHOW_FLAG = "show";

  engine::Ref<engine::GameObject> notificationObj;
  engine::Ref<engine::Animator> anim;
  Type alertType = Type::taskComplete;
  float showAnimationTime = 5;

  // anim becomes the object's own animator unless set; the badge is active exactly when
  // IsNotificationAlertVisible().
  void Start() override;

  virtual bool IsNotificationAlertVisible() { return false; }
  void OnAlertNotification();
  // Clears "show" when the animator is active and enabled.
  void OnAlertComplete();
  void OnHideNotification();

 private:
  void SetBadgeActive(bool active);
};
