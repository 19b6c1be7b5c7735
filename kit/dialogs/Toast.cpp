#include "kit/dialogs/Toast.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Timer.h"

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
  engine::Timer::Schedule(*this, HIDE_SECONDS, [this] { CompleteStep(); });
}

void Toast::CompleteStep() {
  SetChildrenActive(false);
  isShowing = false;
  shown_.clear();
  ShowOldest();
}

void Toast::FitBackground() {
  engine::RectTransform* background = backgroundTransform.Get();
  if (!background) return;
  const engine::UiText* text = messageTransform ? messageTransform->GetComponent<engine::UiText>() : nullptr;
  background->SetWidth((text ? text->PreferredWidth() : 0) + BACKGROUND_PADDING);
}

void Toast::SetChildrenActive(bool active) {
  for (engine::GameObject* child : Object().Children()) child->SetActive(active);
}
