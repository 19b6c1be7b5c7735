#pragma once
// The list of friends to invite, one tick box per friend in a scrolled column. Invite()
// sends the ticked friends' ids (joined by ",") to onInviteProcessed and closes, but only
// when at least CommonConst::MIN_INVITE_FRIEND are ticked; with fewer a toast asks for
// more and the dialog stays open.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "kit/dialogs/Dialog.h"
#include "kit/dialogs/RowInviteFriends.h"
#include "kit/scenes/CGameState.h"

class InviteFriendsDialog : public Dialog {
 public:
  // Interface units of the 360-wide canvas.
  static constexpr float ROW_HEIGHT = 55;
  static constexpr std::string_view INVITE_MORE = "Choose at least 40 friends to invite.";

  engine::Ref<engine::RectTransform> contentTransform;
  engine::Ref<engine::ScrollRect> scroll;
  // Makes one row object carrying a RowInviteFriends.
  engine::Template rowTemplate;
  std::function<void(const std::string& recipients)> onInviteProcessed;

  void Start() override;
  // Rows from the top of the content down, ROW_HEIGHT apart; the content grows to hold
  // them all.
  void Build(std::vector<InvitableFriend> data);
  void Invite();

  const std::vector<InvitableFriend>& Data() const { return data_; }
  const std::vector<engine::Ref<RowInviteFriends>>& Rows() const { return rows_; }

 private:
  std::vector<InvitableFriend> data_;
  std::vector<engine::Ref<RowInviteFriends>> rows_;
};
