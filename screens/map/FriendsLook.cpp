/*
 * Makes the templates for a map face, an invite row and the invite dialog. Each function returns a
 * callback that fills an empty root object and connects the parts to the component that drives
 * them. Avatar and InviteRow share the Face helper, and InviteDialog carries a row template that
 * it hands to each dialog it builds. Sprites are fetched when a template is made, not when it is
 * used.
 */
#include "screens/map/FriendsLook.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "kit/dialogs/DialogLook.h"
#include "kit/dialogs/InviteFriendsDialog.h"
#include "kit/dialogs/RowInviteFriends.h"
#include "kit/scenes/CommonConst.h"
#include "looks/art/ArtLibrary.h"
#include "looks/menus/MenuArt.h"
#include "screens/map/FriendAvatar.h"
#include "screens/menus/MenuWidgets.h"

namespace {

// World units to interface units, at 100 to one.
constexpr float FACE_DISC = MenuArt::DISC_SIZE * 100;
const engine::Color FACE_RIM = engine::Color::Rgb(0xFFF6E0);
const engine::Color EMPTY_FACE = engine::Color::Rgb(0x8F6AD8);
constexpr glm::vec2 INVITE_PANEL{300, 470};
constexpr float LIST_TOP = 150;     // the list's top edge above the panel's centre
constexpr float LIST_HEIGHT = 300;

// A square picture of `size` on a light rim, the picture itself `pixels` units large inside a
// scaled node, so that a Photo can size it in its own units.
engine::UiImage& Face(engine::GameObject& parent, glm::vec2 at, float size, float pixels) {
  // The rim is 4 units larger than the picture, which leaves a border of 2 on each side.
  engine::GameObject& rim = MenuWidgets::Node(parent, "Rim", {size + 4, size + 4}, at).Object();
  auto& plate = rim.AddComponent<engine::UiImage>();
  plate.tint = FACE_RIM;
  plate.cornerRadius = 6;
  plate.raycastTarget = false;
  engine::GameObject& scaled = MenuWidgets::Node(rim, "Face", {pixels, pixels}, {0, 0}).Object();
  // A picture `pixels` wide comes out as pixels * size / pixels = size, so `pixels` must not be
  // zero.
  scaled.SetLocalScale(size / pixels);
  auto& image = scaled.AddComponent<engine::UiImage>();
  image.tint = EMPTY_FACE;
  image.raycastTarget = false;
  return image;
}

}  // namespace

engine::Template FriendsLook::Avatar() {
  return [](engine::GameObject& root) {
    // A root without size works as a point: FriendAvatars puts it at the level button's position,
    // and the face hangs up and to the left of that.
    engine::RectTransform::Of(root).sizeDelta = {0, 0};
    const float pixels = static_cast<float>(CommonConst::FACE_AVATAR_SIZE);
    engine::UiImage& face = Face(root, {-FACE_DISC / 2 - 2, FACE_DISC / 2 - 6}, FACE, pixels);
    auto& avatar = root.AddComponent<FriendAvatar>();
    // Set while the object is being built, because FriendAvatar::Start may show a stored photo at
    // once.
    avatar.photo = &face;
  };
}

engine::Template FriendsLook::InviteRow(engine::ArtLibrary& art) {
  const engine::Sprite box = art.GetSprite("ui/star/empty");
  const engine::Sprite tick = art.GetSprite("ui/star/full");
  // The sprites are captured by value, so the template holds no reference to the art library and
  // can be used after this call has returned.
  return [box, tick](engine::GameObject& root) {
    const float width = INVITE_PANEL.x - 48;
    engine::RectTransform::Of(root).sizeDelta = {width, InviteFriendsDialog::ROW_HEIGHT - 6};
    auto& plate = root.AddComponent<engine::UiImage>();
    plate.tint = engine::Color::Rgb(0x2E1A56, 0.55f);
    plate.cornerRadius = 12;
    auto& row = root.AddComponent<RowInviteFriends>();
    // With a width of 252 the face is centred at -96, the name covers -62 to 70 and the tick box
    // 84 to 116. A change to one of these offsets has to leave room for the other two.
    engine::UiImage& face = Face(root, {-width / 2 + 30, 0}, RowInviteFriends::AVATAR_DISPLAY - 8,
                                 RowInviteFriends::AVATAR_DISPLAY);
    auto& photo = face.Object().AddComponent<Photo>();
    photo.photo = &face;
    row.avatar = &photo;
    engine::UiText& name = DialogLook::Label(root, "Name", "", 18, {4, 0}, {width - 120, 30});
    name.alignH = engine::TextAlignH::Left;
    name.autoShrink = true;
    row.nameText = &name;
    engine::GameObject& boxObject = MenuWidgets::Picture(root, "Tick", box, {32, 32}, {width / 2 - 26, 0}).Object();
    engine::UiImage& mark = MenuWidgets::Picture(boxObject, "Mark", tick, {32, 32}, {0, 0});
    mark.raycastTarget = false;
    // The toggle sits on the row's root, beside the plate, and not on the box; the mark inside the
    // box is what shows its state.
    auto& toggle = root.AddComponent<engine::Toggle>();
    toggle.SetCheckmark(&mark);
    row.toggle = &toggle;
  };
}

engine::Template FriendsLook::InviteDialog(engine::ArtLibrary& art) {
  const engine::Sprite panel = art.GetSprite("ui/panel/dialog");
  const engine::Sprite invite = art.GetSprite("ui/button/green");
  const engine::Sprite close = art.GetSprite("ui/button/orange");
  engine::Template row = InviteRow(art);
  return [panel, invite, close, row](engine::GameObject& root) {
    auto& dialog = root.AddComponent<InviteFriendsDialog>();
    DialogLook::Panel(root, dialog, panel, INVITE_PANEL);
    engine::UiText& title = DialogLook::Title(root, INVITE_PANEL);
    title.text = "Invite friends";
    dialog.title = &title;
    // A top edge at 150 and a height of 300 put the view's centre at 0, so the list ends at -150,
    // above the buttons centred at -183.
    engine::GameObject& view =
        MenuWidgets::Node(root, "List", {INVITE_PANEL.x - 36, LIST_HEIGHT}, {0, LIST_TOP - LIST_HEIGHT / 2}).Object();
    view.AddComponent<engine::UiImage>().tint = engine::Color::Clear();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    // Starts with no height. Anchor and pivot are both at the top edge, so the content grows
    // downwards as its height is set and the first row stays at the top.
    engine::RectTransform& content =
        MenuWidgets::Node(view, "Content", {INVITE_PANEL.x - 36, 0}, {0, 0}, {0.5f, 1});
    content.pivot = {0.5f, 1};
    scroll.content = &content;
    dialog.contentTransform = &content;
    dialog.scroll = &scroll;
    dialog.rowTemplate = row;
    const float y = -INVITE_PANEL.y / 2 + 52;
    // Half a button plus 10 to each side of the middle leaves 20 units between the two buttons.
    const float apart = DialogLook::BUTTON_SIZE.x / 2 + 10;
    DialogLook::LabelledButton(root, "Close", "Close", close, {-apart, y}).onClick.Subscribe(dialog, [d = &dialog] {
      d->OnCloseButtonClick();
    });
    DialogLook::LabelledButton(root, "Invite", "Invite", invite, {apart, y}).onClick.Subscribe(dialog, [d = &dialog] {
      d->Invite();
    });
  };
}
