#pragma once
// Short messages, one at a time: each waits its turn in a queue, shows for its own time and
// then takes HIDE_SECONDS to go, so messages never overlap.
//
// The toast's children (background and message) are active only while a message is up. Its
// animator gets the bool "show": true while the message is up, false while it goes. The
// background is as wide as the text plus BACKGROUND_PADDING, at most the width of the
// toast's parent less SCREEN_MARGIN on each side; a longer message wraps (the message is
// a WrappedText) and the background grows a line height per extra line, up to MAX_LINES,
// beyond which the text is drawn smaller. This is kept so while the message is up, since
// text can only be measured once the canvas has been drawn.
#include <deque>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"

class Toast : public engine::Component {
 public:
  static constexpr float HIDE_SECONDS = 1.0f;
  static constexpr float BACKGROUND_PADDING = 30;
  static constexpr float SCREEN_MARGIN = 12;
  static constexpr int MAX_LINES = 3;
  static constexpr const char* SHOW_FLAG = "show";

  struct Message {
    std::string msg;
    float time = 0;  // seconds on screen
  };

  static inline engine::Ref<Toast> instance;

  engine::Ref<engine::RectTransform> backgroundTransform;
  engine::Ref<engine::RectTransform> messageTransform;  // carries the UiText
  engine::Ref<engine::Animator> anim;
  bool isShowing = false;
  std::deque<Message> queue;

  // Registers as instance; anim becomes the toast's own animator unless one was set.
  void Awake() override;
  void LateUpdate() override;

  // Queues the message for `time` seconds (less than 0 counts as 0) and shows the oldest
  // one when none is up.
  void ShowMessage(const std::string& msg, float time);
  // The message on screen, empty when none is.
  const std::string& ShownMessage() const { return shown_; }

 private:
  void ShowOldest();
  void Present(const Message& message);
  void HideStep();
  void CompleteStep();
  void SetChildrenActive(bool active);
  void FitBackground();

  std::string shown_;
  glm::vec2 lineBox_{0, 0};  // the background's size for one line, as built (before the first message)
};
