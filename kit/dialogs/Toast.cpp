/*
 * Runs messages through a timed cycle: ShowMessage queues, ShowOldest takes the front one when the
 * slot is free, Present puts it up, HideStep starts the leaving animation and CompleteStep frees
 * the slot and asks for the next. The flag isShowing stays true from Present to CompleteStep, and
 * LateUpdate refits the background all that time.
 */
#include "kit/dialogs/Toast.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Timer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTree.h"
#include "kit/widgets/WrappedText.h"

void Toast::Awake() {
  instance = this;
  if (!anim) anim = GetComponent<engine::Animator>();
}

void Toast::LateUpdate() {
  if (isShowing) FitBackground();
}

void Toast::ShowMessage(const std::string& msg, float time) {
  queue.push_back({msg, std::max(time, 0.0f)});
  ShowOldest();
}

void Toast::ShowOldest() {
  if (queue.empty() || isShowing) return;
  // Copied, since pop_front destroys the queue's own element.
  const Message message = queue.front();
  queue.pop_front();
  Present(message);
}

void Toast::Present(const Message& message) {
  shown_ = message.msg;
  if (engine::UiText* text = messageTransform ? messageTransform->GetComponent<engine::UiText>() : nullptr)
    text->text = message.msg;
  FitBackground();
  SetChildrenActive(true);
  if (engine::Animator* animator = anim.Get()) animator->SetBool(SHOW_FLAG, true);
  engine::Timer::Schedule(*this, message.time, [this] { HideStep(); });
  isShowing = true;
}

void Toast::HideStep() {
  if (engine::Animator* animator = anim.Get()) animator->SetBool(SHOW_FLAG, false);
  // A message of 2 seconds holds the slot for 3: 2 on screen and 1 leaving.
  engine::Timer::Schedule(*this, HIDE_SECONDS, [this] { CompleteStep(); });
}

void Toast::CompleteStep() {
  SetChildrenActive(false);
  // Must be cleared before ShowOldest, which returns at once while it is set.
  isShowing = false;
  shown_.clear();
  ShowOldest();
}

void Toast::FitBackground() {
  engine::RectTransform* background = backgroundTransform.Get();
  if (!background) return;
  // Taken only while still unset, before SetSize below changes the background; a later reading
  // would include the growth of earlier messages.
  if (lineBox_.y == 0) lineBox_ = background->Size();
  engine::UiText* text = messageTransform ? messageTransform->GetComponent<engine::UiText>() : nullptr;
  const float oneLine = (text ? text->PreferredWidth() : 0) + BACKGROUND_PADDING;
  engine::GameObject* parent = Object().Parent();
  // A parent 360 wide leaves 360 - 24 = 336 for the background, and 306 for wrapped text.
  const float room = parent ? engine::RectTransform::Of(*parent).GetRect().width - 2 * SCREEN_MARGIN : oneLine;
  auto* wrapped = dynamic_cast<WrappedText*>(text);
  if (oneLine <= room || !wrapped) {
    // A single line; one that cannot wrap is drawn smaller to fit.
    const float width = std::min(oneLine, room);
    background->SetSize({width, lineBox_.y});
    if (text) {
      text->autoShrink = true;
      messageTransform->SetSize({width - (oneLine > room ? BACKGROUND_PADDING : 0), lineBox_.y});
    }
    return;
  }
  const engine::Canvas* canvas = engine::UiTree::RootCanvasOf(Object());
  engine::TextEngine* engine = canvas ? canvas->TextEngineInUse() : nullptr;
  const float textWidth = room - BACKGROUND_PADDING;
  const auto lines = WrappedText::WrapLines(wrapped->text, textWidth, [&](const std::string& piece) {
    // Measured at the style's size, then scaled to the drawn height; the size check also prevents
    // a division by zero.
    return engine && wrapped->style.size > 0
               ? engine->Measure(piece, wrapped->style).x * wrapped->height / wrapped->style.size
               : 0.0f;
  });
  const int shown = std::clamp(static_cast<int>(lines.size()), 1, MAX_LINES);
  // Three lines at height 20 and spacing 1 add 40.
  const float grow = wrapped->height * wrapped->lineSpacing * static_cast<float>(shown - 1);
  background->SetSize({room, lineBox_.y + grow});
  messageTransform->SetSize({textWidth, lineBox_.y + grow - BACKGROUND_PADDING / 2});
}

void Toast::SetChildrenActive(bool active) {
  for (engine::GameObject* child : Object().Children()) child->SetActive(active);
}
