/*
 * Pairs an animator trigger with a timer of DURATION; the timer, not the animator, decides when a
 * fade's callback runs. GotoScene hangs the scene load on the end of FadeOut, and OnSceneLoaded
 * starts the matching FadeIn.
 */
#include "kit/scenes/ScreenFader.h"

#include <spdlog/spdlog.h>

#include "engine/core/Timer.h"
#include "kit/outlets/DialogOutlet.h"

void ScreenFader::Awake() {
  instance = this;
  if (!anim) anim = GetComponent<engine::Animator>();
  if (!fadeImage) fadeImage = GetComponent<engine::UiImage>();
}

void ScreenFader::FadeOut(std::function<void()> onComplete) {
  // A fade asked for and not yet taken must not follow this one.
  if (engine::Animator* animator = anim.Get()) {
    animator->ResetTrigger(FADE_IN_TRIGGER);
    animator->SetTrigger(FADE_OUT_TRIGGER);
  }
  if (engine::UiImage* image = fadeImage.Get()) image->SetEnabled(true);
  engine::Timer::Schedule(*this, DURATION, [done = std::move(onComplete)] {
    if (done) done();
  });
}

void ScreenFader::FadeIn(std::function<void()> onComplete) {
  if (engine::Animator* animator = anim.Get()) {
    animator->ResetTrigger(FADE_OUT_TRIGGER);
    animator->SetTrigger(FADE_IN_TRIGGER);
  }
  engine::Timer::Schedule(*this, DURATION, [this, done = std::move(onComplete)] {
    // Disabled before the callback, so an onComplete that starts a new fade out keeps the image it
    // enables.
    if (engine::UiImage* image = fadeImage.Get()) image->SetEnabled(false);
    if (done) done();
  });
}

void ScreenFader::GotoScene(int sceneIndex) {
  // The outlet is looked up when the fade ends, not when the scene is asked for.
  FadeOut([sceneIndex] {
    if (DialogOutlet::current)
      DialogOutlet::current->LoadScene(sceneIndex);
    else
      spdlog::error("Nothing loads scenes here; scene {} was not loaded", sceneIndex);
  });
}

void ScreenFader::OnSceneLoaded() {
  const engine::Animator* animator = anim.Get();
  // A load with no fade before it finds another state and starts no fade in.
  if (animator && animator->IsInState(OUT_STATE)) FadeIn();
}
