/*
 * Creates the objects of the dialog layer, the toast and the screen fader in code and gives them
 * their components. Nodes made later under the same parent are drawn over earlier ones, so the
 * order of creation is part of the layout. The toast and the fader are driven through animator
 * states: their classes supply the flag and trigger names, and the transitions set up here answer
 * them.
 */
#include "kit/dialogs/DialogLayer.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "kit/dialogs/DialogLook.h"
#include "kit/dialogs/DialogOverlay.h"
#include "kit/widgets/WrappedText.h"

namespace {

// A node that fills its parent.
engine::GameObject& Filling(engine::GameObject& parent, const std::string& name) {
  engine::GameObject& object = parent.GetScene().CreateObject(name, &parent);
  engine::RectTransform::Of(object).Stretch();
  return object;
}

}  // namespace

DialogController& DialogLayer::Build(engine::GameObject& canvas) {
  engine::GameObject& layer = Filling(canvas, "Dialogs");
  auto& controller = layer.AddComponent<DialogController>();
  // The overlay is made while the layer has no other child, so dialogs the controller adds later
  // are drawn over it.
  engine::GameObject& dim = Filling(layer, "Overlay");
  // DialogOverlay takes the alpha of this image as its full dim level when it wakes, so the image
  // and its tint are put in place first.
  dim.AddComponent<engine::UiImage>().tint = engine::Color::Rgb(0x0A0418, OVERLAY_ALPHA);
  dim.AddComponent<DialogOverlay>();
  return controller;
}

// On the 640-unit design height the default y of -235 puts the toast's centre 320 - 235 = 85 units
// above the bottom edge.
Toast& DialogLayer::AddToast(engine::GameObject& canvas, float y) {
  engine::GameObject& object = canvas.GetScene().CreateObject("Toast", &canvas);
  auto& place = engine::RectTransform::Of(object);
  place.sizeDelta = {340, 46};
  place.SetAnchoredPosition({0, y});

  engine::GameObject& background = object.GetScene().CreateObject("Background", &object);
  auto& backgroundRect = engine::RectTransform::Of(background);
  backgroundRect.sizeDelta = {120, 46};
  // A light rim around a dark plate.
  auto& rim = background.AddComponent<engine::UiImage>();
  rim.tint = engine::Color::Rgb(0xB89AF0, 0.9f);
  // Half the height of 46, which gives the rim fully round ends.
  rim.cornerRadius = 23;
  rim.raycastTarget = false;
  engine::GameObject& fill = Filling(background, "Plate");
  // On a stretched node this is a difference from the parent's size: inside 120 x 46 the plate is
  // 115 x 41, leaving 2.5 units of rim on each side at whatever size the background has.
  engine::RectTransform::Of(fill).sizeDelta = {-5, -5};
  auto& plate = fill.AddComponent<engine::UiImage>();
  plate.tint = engine::Color::Rgb(0x1C0C34, 0.94f);
  plate.cornerRadius = 21;
  plate.raycastTarget = false;

  engine::GameObject& message = object.GetScene().CreateObject("Message", &object);
  auto& messageRect = engine::RectTransform::Of(message);
  messageRect.sizeDelta = {340, 46};
  auto& text = message.AddComponent<WrappedText>();
  text.height = 18;
  text.lineSpacing = 1.15f;
  text.color = DialogLook::TEXT_COLOR;
  text.style.size = 40;
  text.style.weight = engine::FontWeight::Bold;

  auto& animator = object.AddComponent<engine::Animator>();
  // Hidden stays clear: the children are still up for a moment after the fade.
  animator.AddState("Hidden", engine::AnimationClip("toast_hidden", 0).Alpha({{0, 0}}));
  animator.AddState("Shown", engine::AnimationClip("toast_in", 0.25f)
                                 .Alpha({{0, 0}, {0.2f, 1, engine::Ease::OutQuad}})
                                 .Scale({{0, 0.8f}, {0.25f, 1, engine::Ease::OutBack}}));
  animator.AddState("Hiding",
                    engine::AnimationClip("toast_out", 0.4f).Alpha({{0, 1}, {0.4f, 0, engine::Ease::InQuad}}));
  animator.AddTransition("Hidden", "Shown").WhenBool(Toast::SHOW_FLAG, true);
  // A message that arrives during the 0.4 second fade goes straight back to Shown without passing
  // through Hidden.
  animator.AddTransition("Hiding", "Shown").WhenBool(Toast::SHOW_FLAG, true);
  animator.AddTransition("Shown", "Hiding").WhenBool(Toast::SHOW_FLAG, false);
  animator.AddTransition("Hiding", "Hidden").AfterClip();

  auto& toast = object.AddComponent<Toast>();
  toast.backgroundTransform = &backgroundRect;
  toast.messageTransform = &messageRect;
  background.SetActive(false);
  message.SetActive(false);
  return toast;
}

ScreenFader& DialogLayer::AddScreenFader(engine::Scene& scene) {
  engine::GameObject& root = scene.CreateObject("ScreenFader");
  root.AddComponent<engine::Canvas>().sortingOrder = FADER_SORTING_ORDER;
  engine::GameObject& object = Filling(root, "Fade");
  auto& image = object.AddComponent<engine::UiImage>();
  image.tint = engine::Color::Black();
  image.SetEnabled(false);

  auto& animator = object.AddComponent<engine::Animator>();
  animator.AddState("ScreenFader_Idle", engine::AnimationClip("fader_idle", 0).Alpha({{0, 0}}));
  animator.AddState(
      ScreenFader::OUT_STATE,
      engine::AnimationClip("fade_out", ScreenFader::DURATION).Alpha({{0, 0}, {ScreenFader::DURATION, 1}}));
  // Starts at the alpha where the fade to black ended, so the screen does not jump between the
  // two.
  animator.AddState(
      "ScreenFader_In",
      engine::AnimationClip("fade_in", ScreenFader::DURATION).Alpha({{0, 1}, {ScreenFader::DURATION, 0}}));
  // Neither fade has a transition at the end of its clip, so a finished fade is left only by a
  // trigger.
  animator.AddTransitionFromAny(ScreenFader::OUT_STATE).OnTrigger(ScreenFader::FADE_OUT_TRIGGER);
  animator.AddTransitionFromAny("ScreenFader_In").OnTrigger(ScreenFader::FADE_IN_TRIGGER);
  return object.AddComponent<ScreenFader>();
}
