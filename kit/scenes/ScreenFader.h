#pragma once
// The fade to black and back used around scene changes. Its animator takes the triggers
// "fade_out" (into the state "ScreenFader_Out", ending black) and "fade_in"; the fade image
// is enabled from the start of a fade out to the end of a fade in, so it also keeps the
// pointer off the screen meanwhile.
//
// A scene load must call OnSceneLoaded() on the fader that survived it: a screen left
// black by GotoScene then fades back in.
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"

class ScreenFader : public engine::Component {
 public:
  static constexpr float DURATION = 0.37f;
  static constexpr const char* FADE_OUT_TRIGGER = "fade_out";
  static constexpr const char* FADE_IN_TRIGGER = "fade_in";
  static constexpr const char* OUT_STATE = "ScreenFader_Out";

  static inline engine::Ref<ScreenFader> instance;

  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::UiImage> fadeImage;

  // Registers as instance; anim and fadeImage become the object's own unless set.
  void Awake() override;

  // onComplete runs DURATION later, when set.
  void FadeOut(std::function<void()> onComplete = {});
  // DURATION later the fade image is disabled and onComplete runs, when set.
  void FadeIn(std::function<void()> onComplete = {});
  // Fades out, then has the game load the scene (DialogOutlet::LoadScene).
  void GotoScene(int sceneIndex);
  void OnSceneLoaded();
};
