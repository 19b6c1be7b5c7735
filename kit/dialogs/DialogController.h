#pragma once
// The scene's dialogs: makes them from the scene's template table, shows them under a
// DialogShow policy and keeps the stack of open ones, showing the one below again when the
// top one closes.
//
// ShowDialog(dialog, option):
//   1. With a dialog current: DONT_SHOW_IF_OTHERS_SHOWING removes the new dialog and stops;
//      REPLACE_CURRENT closes the current one; STACK hides it (it stays on the stack);
//      SHOW_PREVIOUS and OVER_CURRENT leave it open.
//   2. The new dialog becomes current.
//   3. Unless SHOW_PREVIOUS, the controller listens to its opening and closing and pushes it.
//   4. It is shown; onDialogsOpened follows.
// A current dialog that closes at once under REPLACE_CURRENT is popped before the new one
// is pushed (the one below it is shown again first, or onDialogsClosed runs). One that plays
// its hide animation reports its closing after the new one is current; its entry stays on
// the stack and counts as empty once the dialog is gone.
//
// When the current dialog closes: current empties, the top is popped together with the
// entries below it whose dialogs are gone, then the new top is shown again (SHOW_PREVIOUS)
// or, with nothing left, onDialogsClosed runs. A dialog that closes while not current
// changes nothing.
//
// The controller also makes sure the scene has a BackKeyDispatcher (the first one found,
// or one added to its own object), through which showing dialogs take the back key.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "kit/dialogs/Dialog.h"
#include "kit/dialogs/DialogShow.h"
#include "kit/dialogs/DialogType.h"

class OkDialog;

class DialogController : public engine::Component {
 public:
  static inline engine::Ref<DialogController> instance;

  engine::Ref<Dialog> current;
  // Index = DialogType value. Each builds a dialog object carrying a Dialog component.
  std::array<engine::Template, DIALOG_TYPE_COUNT> baseDialogs;
  engine::Event<> onDialogsOpened;
  engine::Event<> onDialogsClosed;
  // Bottom first. Entries of removed dialogs read as empty.
  std::vector<engine::Ref<Dialog>> dialogs;

  void Awake() override;

  // A new dialog of that type, not shown, made as a child of the controller's object and
  // centred on it. Null (with a message) when the scene has no template for the type or
  // the template makes no Dialog.
  Dialog* GetDialog(DialogType type);
  void ShowDialog(DialogType type, DialogShow option);
  void ShowDialog(int type);
  void ShowDialog(Dialog* dialog, DialogShow option);
  // A yes/no dialog with `title` and `content` written into its text objects (when it has
  // them) and the two answers set.
  void ShowYesNoDialog(const std::string& title, const std::string& content, std::function<void()> onYesListener,
                       std::function<void()> onNoListener, DialogShow option);
  // The same with one answer; the dialog shown, or null when the scene cannot make one.
  OkDialog* ShowOkDialog(const std::string& title, const std::string& content, std::function<void()> onOkListener,
                         DialogShow option);
  void CloseCurrentDialog();
  void CloseDialog(DialogType type);
  bool IsDialogShowing() const;
  bool IsDialogShowing(DialogType type) const;

  void OnOneDialogOpened(Dialog& dialog);
  void OnOneDialogClosed(Dialog& dialog);

 private:
  static void WriteTexts(Dialog& dialog, const std::string& title, const std::string& content);
};
