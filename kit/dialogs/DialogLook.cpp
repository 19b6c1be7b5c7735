/*
 * Supplies the shared parts from which dialogs are assembled. Panel prepares the root and its
 * animator, and the other builders hang child nodes on that root. Title and Message work out their
 * places as fractions of the panel size, so they must be given the same size as Panel.
 */
#include "kit/dialogs/DialogLook.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace {

// Positions are offsets from the parent's centre, with y pointing up.
engine::RectTransform& Node(engine::GameObject& parent, const std::string& name, glm::vec2 size, glm::vec2 position) {
  engine::GameObject& object = parent.GetScene().CreateObject(name, &parent);
  engine::RectTransform& rect = engine::RectTransform::Of(object);
  rect.sizeDelta = size;
  rect.SetAnchoredPosition(position);
  return rect;
}

}  // namespace

void DialogLook::Panel(engine::GameObject& root, Dialog& dialog, const engine::Sprite& panel, glm::vec2 size) {
  engine::RectTransform::Of(root).sizeDelta = size;
  root.AddComponent<engine::UiImage>().sprite = panel;

  auto& animator = root.AddComponent<engine::Animator>();
  animator.AddState(engine::Animator::IDLE_STATE);
  animator.AddState("Show", ShowClip());
  // The dialog and the Hide state get the same clip, so the two cannot differ in length. The
  // pointer is handed over only after the state has read the clip through it.
  auto hide = std::make_shared<const engine::AnimationClip>(HideClip());
  animator.AddState("Hide", *hide);
  animator.AddTransition(engine::Animator::IDLE_STATE, "Show").OnTrigger(Dialog::SHOW_TRIGGER);
  animator.AddTransition("Show", engine::Animator::IDLE_STATE).AfterClip();
  // Hide is entered only from idle. A hide trigger set during the 0.3 second show finds no
  // transition until that clip has ended and the animator is idle again.
  animator.AddTransition(engine::Animator::IDLE_STATE, "Hide").OnTrigger(Dialog::HIDE_TRIGGER);
  dialog.anim = &animator;
  dialog.hidingAnimation = std::move(hide);
}

engine::UiText& DialogLook::Title(engine::GameObject& root, glm::vec2 size) {
  // The ribbon spans the top tenth of the panel picture, across its middle 72%.
  const float ribbonCentre = size.y / 2 - size.y * 0.058f;
  // For the 300 x 335 panel the centre is 167.5 - 19.43, about 148 units above the middle, and the
  // box is 186 x 30.15. Text too long for it shrinks.
  engine::UiText& title =
      Label(root, "Title", "", 23, {0, ribbonCentre}, {size.x * 0.62f, size.y * 0.09f}, engine::Color::Rgb(0x6A0E1E));
  title.autoShrink = true;
  return title;
}

// On the default panel the box is 244 x 154.1 with its centre 20.1 above the middle. It ends about
// 57 below the middle, which leaves some 110 units beneath it for the buttons.
WrappedText& DialogLook::Message(engine::GameObject& root, glm::vec2 size) {
  auto& message =
      Node(root, "Message", {size.x - 56, size.y * 0.46f}, {0, size.y * 0.06f}).Object().AddComponent<WrappedText>();
  message.height = 20;
  message.color = TEXT_COLOR;
  message.style.size = 40;
  message.style.weight = engine::FontWeight::Bold;
  message.style.shadowOffset = {0, 2};
  message.style.shadowColor = engine::Color::Rgb(0x140628, 0.6f);
  return message;
}

engine::Button& DialogLook::LabelledButton(engine::GameObject& parent, const std::string& name,
                                           const std::string& label, const engine::Sprite& face, glm::vec2 position,
                                           glm::vec2 size) {
  engine::GameObject& object = Node(parent, name, size, position).Object();
  object.AddComponent<engine::UiImage>().sprite = face;
  auto& button = object.AddComponent<engine::Button>();
  // The label sits a little above the middle: the button's lip takes its lower edge.
  Label(object, "Label", label, size.y * 0.42f, {0, size.y * 0.04f}, {size.x * 0.84f, size.y * 0.6f},
        engine::Color::Rgb(0x10301A).WithAlpha(0.85f))
      .autoShrink = true;
  return button;
}

engine::UiText& DialogLook::Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                                  float height, glm::vec2 position, glm::vec2 size, engine::Color outline) {
  auto& label = Node(parent, name, size, position).Object().AddComponent<engine::UiText>();
  label.text = text;
  label.height = height;
  label.color = engine::Color::White();
  label.style.size = 48;
  label.style.weight = engine::FontWeight::Bold;
  label.style.outline = 3;
  label.style.outlineColor = outline;
  label.style.shadowOffset = {0, 3};
  label.style.shadowColor = engine::Color::Rgb(0x000000, 0.35f);
  return label;
}

engine::AnimationClip DialogLook::ShowClip() {
  return engine::AnimationClip("show", SHOW_SECONDS)
      .Scale({{0, 0.55f}, {0.2f, 1.06f, engine::Ease::OutQuad}, {SHOW_SECONDS, 1, engine::Ease::InOutSine}})
      .Alpha({{0, 0}, {0.14f, 1, engine::Ease::OutQuad}});
}

// Begins at scale 1 and alpha 1, exactly where the show clip ends, so hiding starts without a
// jump.
engine::AnimationClip DialogLook::HideClip() {
  return engine::AnimationClip("hide", HIDE_SECONDS)
      .Scale({{0, 1}, {HIDE_SECONDS, 0.72f, engine::Ease::InQuad}})
      .Alpha({{0, 1}, {HIDE_SECONDS, 0, engine::Ease::InQuad}});
}
