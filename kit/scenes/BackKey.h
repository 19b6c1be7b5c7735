#pragma once
// The back key for the scene's own handlers (the quit question on the home screen, a
// "back" navigation): they get the presses that no showing dialog takes, through the
// fallback of the scene's BackKeyDispatcher. A press that closes a dialog is therefore
// never also taken by the screen behind it, even when the dialog is gone at once. The
// scene has one such handler at a time: the one set last.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/BackKeyDispatcher.h"

class BackKey {
 public:
  // The scene's dispatcher; one is added to `host`'s object when the scene has none.
  static engine::BackKeyDispatcher& DispatcherFor(engine::Component& host);
  // `handler` runs on the presses no dialog takes, while `owner` is in the scene.
  static void OnUnclaimedPress(engine::Component& owner, std::function<void()> handler);
};
