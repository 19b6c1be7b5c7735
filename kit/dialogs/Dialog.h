#pragma once
// The base of every dialog. A dialog plays the "show" animation when shown and the "hide"
// animation when closed, and removes itself once the hide animation is over.
//
// Its animator needs a state named "Idle" (the dialog at rest on screen, and the default
// state), a transition from Idle on the trigger "show" that comes back to Idle, and, when
// hidingAnimation is set, one from Idle on the trigger "hide" into a state that plays that
// clip. A dialog is only shown from Idle: shown while its animator is elsewhere it does not
// count as showing, and closing it then does nothing. A dialog without an animator shows
// and closes at once.
//
// The back key: a showing dialog takes the presses of the scene's BackKeyDispatcher, so a
// press goes to the topmost showing dialog only and never falls through to what is behind
// it. It closes the dialog, except the level result (Complete), which keeps the press and
// stays.
//
// Buttons of a dialog act only while it is showing, so a second tap during the hide
// animation does not run an answer twice.
#include <cstdint>
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/BackKeyDispatcher.h"
#include "engine/ui/UiText.h"
#include "kit/dialogs/DialogType.h"

class Dialog : public engine::Component {
 public:
  static constexpr const char* SHOW_TRIGGER = "show";
  static constexpr const char* HIDE_TRIGGER = "hide";

  engine::Ref<engine::Animator> anim;
  // The hide clip; its length is how long the dialog stays after Close().
  std::shared_ptr<const engine::AnimationClip> hidingAnimation;
  engine::Ref<engine::UiText> title;
  engine::Ref<engine::UiText> message;
  engine::Event<Dialog&> onDialogOpened;
  engine::Event<Dialog&> onDialogClosed;
  // After the dialog has been removed.
  engine::Event<> onDialogCompleteClosed;
  engine::Event<Dialog&> onButtonCloseClicked;
  DialogType dialogType = DialogType::QuitGame;
  bool isShowing = false;

  // Creation step: anim becomes the dialog's own animator unless one was set.
  void Awake() override;
  // First-frame step: OnDialogCompleteClosed() is called from onDialogCompleteClosed.
  void Start() override;
  // Makes the dialog active; from Idle plays "show", counts as showing and reports
  // onDialogOpened. The banner advert is asked for in every case.
  virtual void Show();
  // Nothing unless showing. Plays "hide" and removes the dialog after the clip when it
  // can, otherwise removes it at once; the banner advert is closed.
  virtual void Close();
  // Runs once, after the dialog has been removed; the base stops listening.
  virtual void OnDialogCompleteClosed();

  // Inactive and not showing, but alive (a dialog stacked under another).
  void Hide();
  // The animator rests in "Idle".
  bool IsIdle() const;
  // The close button: reports onButtonCloseClicked, clicks and closes.
  void OnCloseButtonClick();

 protected:
  // Reports onDialogClosed, removes the dialog, reports onDialogCompleteClosed.
  void DoClose();

 private:
  void BecomeShowing();
  void TakeBackKey();
  void ReleaseBackKey();
  void OnBackKey();

  engine::Subscription completeClosed_;
  engine::Ref<engine::BackKeyDispatcher> backKeys_;
  std::uint64_t backKeyId_ = 0;
  bool closed_ = false;
};
