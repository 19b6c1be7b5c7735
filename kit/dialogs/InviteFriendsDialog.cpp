/*
 * Fills a scrolled column with one row per friend and later reads the ticks back from those rows.
 * Build keeps data_ and rows_ in step by index, and Invite relies on that to match a tick to its
 * friend's id.
 */
#include "kit/dialogs/InviteFriendsDialog.h"

#include "kit/dialogs/Toast.h"
#include "kit/scenes/CommonConst.h"
#include "kit/sound/Sound.h"

void InviteFriendsDialog::Start() {
  Dialog::Start();
  if (scroll) scroll->SetVerticalNormalizedPosition(1);
}

void InviteFriendsDialog::Build(std::vector<InvitableFriend> data) {
  data_ = std::move(data);
  rows_.clear();
  engine::RectTransform* content = contentTransform.Get();
  if (!content || !rowTemplate) return;
  // With the pivot on the top edge the content grows downwards; three friends make it 165 units
  // high.
  content->pivot = {0.5f, 1};
  content->sizeDelta.y = ROW_HEIGHT * static_cast<float>(data_.size());
  for (std::size_t i = 0; i < data_.size(); ++i) {
    engine::GameObject& object = Object().GetScene().Instantiate(rowTemplate, glm::vec3(0), glm::quat(1, 0, 0, 0),
                                                                 &content->Object(), "Row" + std::to_string(i + 1));
    object.SetLocalScale(glm::vec3(1));
    auto& rect = engine::RectTransform::Of(object);
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    // Rows are placed by their centres: -27.5 for the first, -82.5 for the second.
    rect.SetAnchoredPosition({0, -ROW_HEIGHT / 2 - ROW_HEIGHT * static_cast<float>(i)});
    RowInviteFriends* row = object.GetComponent<RowInviteFriends>();
    if (row) {
      if (row->avatar && data_[i].picture) row->avatar->sprite = data_[i].picture;
      row->Build(data_[i].name, data_[i].avatarUrl);
    }
    // A null is stored too when the object has no row component, which keeps later indexes
    // aligned; Invite counts it as not ticked.
    rows_.push_back(row);
  }
  if (scroll) scroll->SetVerticalNormalizedPosition(1);
}

void InviteFriendsDialog::Invite() {
  Sound::PlayButton(Sound::Button::Default);
  std::string recipients;
  int chosen = 0;
  for (std::size_t i = 0; i < data_.size() && i < rows_.size(); ++i) {
    data_[i].shouldInvite = rows_[i] && rows_[i]->IsChosen();
    if (!data_[i].shouldInvite) continue;
    if (chosen++ > 0) recipients += ",";
    recipients += data_[i].id;
  }
  if (chosen < CommonConst::MIN_INVITE_FRIEND) {
    if (Toast* toast = Toast::instance.Get()) toast->ShowMessage(std::string(INVITE_MORE), 1.5f);
    return;
  }
  if (onInviteProcessed) onInviteProcessed(recipients);
  Close();
}
