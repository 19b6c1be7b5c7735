/*
 * Runs a dialog from Show to its removal. BecomeShowing sets isShowing and claims the back key;
 * Close and Hide undo both. Close then waits for the hide clip, if it can play, before DoClose
 * reports and destroys, while Hide keeps the object for a later Show.
 */
#include "kit/dialogs/Dialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Timer.h"
#include "kit/outlets/DialogOutlet.h"
#include "kit/sound/Sound.h"

void Dialog::Awake() {
  if (!anim) anim = GetComponent<engine::Animator>();
}

void Dialog::Start() {
  completeClosed_ = onDialogCompleteClosed.Subscribe([this] { OnDialogCompleteClosed(); });
}

void Dialog::Show() {
  Object().SetActive(true);
  engine::Animator* animator = anim.Get();
  if (!animator) {
    BecomeShowing();
  } else if (animator->IsIdle()) {
    animator->SetTrigger(SHOW_TRIGGER);
    BecomeShowing();
  }
  if (DialogOutlet::current) DialogOutlet::current->ShowBannerAd();
}

void Dialog::Close() {
  if (!isShowing) return;
  // Cleared first, so a second Close during the animation cannot schedule another DoClose.
  isShowing = false;
  ReleaseBackKey();
  engine::Animator* animator = anim.Get();
  if (animator && animator->IsIdle() && hidingAnimation) {
    animator->SetTrigger(HIDE_TRIGGER);
    engine::Timer::Schedule(*this, hidingAnimation->Length(), [this] { DoClose(); });
  } else {
    DoClose();
  }
  if (DialogOutlet::current) DialogOutlet::current->CloseBannerAd();
}

void Dialog::OnDialogCompleteClosed() { completeClosed_.Cancel(); }

void Dialog::Hide() {
  Object().SetActive(false);
  isShowing = false;
  ReleaseBackKey();
}

bool Dialog::IsIdle() const {
  const engine::Animator* animator = anim.Get();
  // False without an animator, although such a dialog can still be shown and closed.
  return animator && animator->IsIdle();
}

void Dialog::OnCloseButtonClick() {
  if (!isShowing) return;
  // Raised before Close, so listeners still see the dialog as showing.
  onButtonCloseClicked.Invoke(*this);
  Sound::PlayButton(Sound::Button::Default);
  Close();
}

void Dialog::DoClose() {
  if (closed_) return;
  closed_ = true;
  // Listeners get the dialog before it is destroyed. The last event is a member of this dialog, so
  // the order relies on Destroy not freeing the object at once.
  onDialogClosed.Invoke(*this);
  GetScene().Destroy(Object());
  onDialogCompleteClosed.Invoke();
}

void Dialog::BecomeShowing() {
  isShowing = true;
  TakeBackKey();
  onDialogOpened.Invoke(*this);
}

void Dialog::TakeBackKey() {
  // An id of 0 means no claim is held. Without this test a repeated Show would push a second
  // handler and lose the first id.
  if (backKeyId_ != 0) return;
  if (!backKeys_) backKeys_ = GetScene().FindObjectOfType<engine::BackKeyDispatcher>();
  if (engine::BackKeyDispatcher* keys = backKeys_.Get()) backKeyId_ = keys->Push(*this, [this] { OnBackKey(); });
}

void Dialog::ReleaseBackKey() {
  if (backKeyId_ == 0) return;
  if (engine::BackKeyDispatcher* keys = backKeys_.Get()) keys->Pop(backKeyId_);
  backKeyId_ = 0;
}

void Dialog::OnBackKey() {
  if (dialogType != DialogType::Complete) Close();
}
