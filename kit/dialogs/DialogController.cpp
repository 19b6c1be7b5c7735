/*
 * Creates dialogs from the scene's templates and tracks the current one. Every ShowDialog overload
 * ends in the one taking a Dialog, which settles what becomes of the current dialog, subscribes to
 * the new one and shows it. The dialogs list is a stack, newest last: when the current dialog
 * closes, OnOneDialogClosed drops it and shows the one below, or reports that all are closed.
 * Entries are checked with Live before reuse, since a replaced dialog can be destroyed while still
 * listed.
 */
#include "kit/dialogs/DialogController.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/ui/BackKeyDispatcher.h"
#include "kit/dialogs/OkDialog.h"
#include "kit/dialogs/YesNoDialog.h"

namespace {

// The dialog, unless it has left the scene or is about to.
Dialog* Live(const engine::Ref<Dialog>& ref) {
  Dialog* dialog = ref.Get();
  return dialog && !dialog->Object().IsDestroyed() ? dialog : nullptr;
}

}  // namespace

void DialogController::Awake() {
  instance = this;
  // A dialog looks for the scene's dispatcher when it is shown, so one has to exist by then.
  if (!GetScene().FindObjectOfType<engine::BackKeyDispatcher>()) Object().AddComponent<engine::BackKeyDispatcher>();
}

Dialog* DialogController::GetDialog(DialogType type) {
  const auto index = static_cast<std::size_t>(type);
  // The type's number is the index into baseDialogs, so the templates must follow the enum's
  // order. A list that is too short or an empty slot gives null.
  if (index >= baseDialogs.size() || !baseDialogs[index]) {
    spdlog::error("This scene has no dialog template for {} ({})", DialogTypeName(type), index);
    return nullptr;
  }
  engine::GameObject& made = GetScene().Instantiate(baseDialogs[index], Object().Position(), Object().Rotation(),
                                                    &Object(), std::string(DialogTypeName(type)));
  Dialog* dialog = made.GetComponent<Dialog>();
  if (!dialog) {
    spdlog::error("The dialog template for {} made no Dialog on its object", DialogTypeName(type));
    GetScene().Destroy(made);
    return nullptr;
  }
  // Overrides whatever the template set, because CloseDialog and IsDialogShowing compare this
  // field.
  dialog->dialogType = type;
  return dialog;
}

void DialogController::ShowDialog(DialogType type, DialogShow option) { ShowDialog(GetDialog(type), option); }

void DialogController::ShowDialog(int type) {
  if (type < 0 || static_cast<std::size_t>(type) >= DIALOG_TYPE_COUNT) {
    spdlog::error("There is no dialog type {}", type);
    return;
  }
  // A call by number gives way: if a dialog is already current, the new one is dropped.
  ShowDialog(GetDialog(static_cast<DialogType>(type)), DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
}

void DialogController::ShowDialog(Dialog* dialog, DialogShow option) {
  if (!dialog) return;
  if (Dialog* shown = Live(current)) {
    switch (option) {
      case DialogShow::DONT_SHOW_IF_OTHERS_SHOWING:
        // The new dialog was instantiated before this choice, so refusing it means destroying it.
        GetScene().Destroy(dialog->Object());
        return;
      case DialogShow::REPLACE_CURRENT:
        // With a hide animation the old dialog reports its closing later, when current is already
        // the new one. OnOneDialogClosed then ignores the report, and the old entry stays listed
        // until it is pruned there.
        shown->Close();
        break;
      case DialogShow::STACK:
        // Hidden but still listed, so it comes back when the new dialog closes.
        shown->Hide();
        break;
      case DialogShow::SHOW_PREVIOUS:
      case DialogShow::OVER_CURRENT:
        break;
    }
  }
  // Set before Show, so listeners to the opening already find this dialog as current.
  current = dialog;
  // A previous dialog is still subscribed and listed from its first showing; adding it again would
  // duplicate both.
  if (option != DialogShow::SHOW_PREVIOUS) {
    dialog->onDialogOpened.Subscribe(*this, [this](Dialog& opened) { OnOneDialogOpened(opened); });
    dialog->onDialogClosed.Subscribe(*this, [this](Dialog& closed) { OnOneDialogClosed(closed); });
    dialogs.emplace_back(dialog);
  }
  dialog->Show();
  onDialogsOpened.Invoke();
}

void DialogController::ShowYesNoDialog(const std::string& title, const std::string& content,
                                       std::function<void()> onYesListener, std::function<void()> onNoListener,
                                       DialogShow option) {
  Dialog* dialog = GetDialog(DialogType::YesNo);
  if (!dialog) return;
  auto* yesNo = dynamic_cast<YesNoDialog*>(dialog);
  if (!yesNo) {
    spdlog::error("The YesNo dialog template makes no YesNoDialog");
    GetScene().Destroy(dialog->Object());
    return;
  }
  // Texts and listeners go in before ShowDialog, so the dialog is complete when its opening is
  // reported.
  WriteTexts(*yesNo, title, content);
  yesNo->onYesClick = std::move(onYesListener);
  yesNo->onNoClick = std::move(onNoListener);
  ShowDialog(yesNo, option);
}

OkDialog* DialogController::ShowOkDialog(const std::string& title, const std::string& content,
                                        std::function<void()> onOkListener, DialogShow option) {
  Dialog* dialog = GetDialog(DialogType::Ok);
  if (!dialog) return nullptr;
  auto* ok = dynamic_cast<OkDialog*>(dialog);
  if (!ok) {
    spdlog::error("The Ok dialog template makes no OkDialog");
    GetScene().Destroy(dialog->Object());
    return nullptr;
  }
  WriteTexts(*ok, title, content);
  ok->onOkClick = std::move(onOkListener);
  ShowDialog(ok, option);
  // Not null even when the option refused the dialog, so a result does not prove that it is on
  // screen.
  return ok;
}

void DialogController::CloseCurrentDialog() {
  if (Dialog* shown = Live(current)) shown->Close();
}

void DialogController::CloseDialog(DialogType type) {
  if (Dialog* shown = Live(current); shown && shown->dialogType == type) shown->Close();
}

// Goes by current, not by the dialog's own isShowing, so it stays true through the hide animation
// until DoClose reports.
bool DialogController::IsDialogShowing() const { return Live(current) != nullptr; }

bool DialogController::IsDialogShowing(DialogType type) const {
  const Dialog* shown = Live(current);
  return shown && shown->dialogType == type;
}

void DialogController::OnOneDialogOpened(Dialog& /*dialog*/) {}

void DialogController::OnOneDialogClosed(Dialog& dialog) {
  if (current.Get() != &dialog) return;
  // Reset first, so that the ShowDialog below finds no current dialog to act on. With A stacked
  // under B, closing B pops B and shows A again.
  current.Reset();
  if (!dialogs.empty()) dialogs.pop_back();
  // Entries of dialogs replaced while they played their hide animation are gone by now.
  while (!dialogs.empty() && !Live(dialogs.back())) dialogs.pop_back();
  if (dialogs.empty())
    onDialogsClosed.Invoke();
  else
    ShowDialog(dialogs.back().Get(), DialogShow::SHOW_PREVIOUS);
}

void DialogController::WriteTexts(Dialog& dialog, const std::string& title, const std::string& content) {
  // A template may leave out either text element; the missing one is skipped.
  if (engine::UiText* text = dialog.title.Get()) text->text = title;
  if (engine::UiText* text = dialog.message.Get()) text->text = content;
}
