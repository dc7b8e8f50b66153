/*
 * Builds the friends' window: a scrolling list of rows, a button that loads more, and a line for
 * inviting somebody by name. The rows and controls are made once and handed to `FriendsPanel`,
 * which works on them from then on. Opening goes through the panel, and closing brings the
 * settings window back.
 */
#include "scenes/home/FriendsWindow.h"

#include "engine/assets/Assets.h"
#include "game/backend/FriendsPanel.h"
#include "scenes/kit/Kit.h"

#include <fmt/format.h>

namespace tc {

namespace {

/// Ten pages of three.
constexpr int kRows = 30;
// With gaps of 4, all thirty rows take 30 * 48 + 29 * 4 = 1556 units, far more than the window's
// 440, hence the scrolling list.
constexpr float kRowHeight = 48;

FriendsPanel::Row addRow(Object& rows, int index, const TexturePtr& noPicture) {
    Object& root = kit::card(rows, fmt::format("Friend{}", index), place::band(1, 0, kRowHeight)).object();
    Image& picture = kit::picture(root, "Picture", "", place::left({28, 0}, {38, 38}));
    picture.sprite = noPicture;
    // As the friend wrote it, not in capitals.
    Text& name = kit::sentence(root, "Name", kit::literal(), place::fill(58, 4, 10, 4), 17).aligned(Align::Start);
    name.style.wraps = false;
    return {root, picture, name};
}

} // namespace

Object& addFriendsWindow(Object& parent, Button& open, Object& settingsWindow) {
    const kit::Window window = kit::window(parent, "FriendsWindow", "Friends.Title", {300, 440});
    auto& panel = window.root.add<FriendsPanel>();
    panel.settingsWindow = settingsWindow;
    // Set this before the loop below, which gives it to every row as the first picture.
    panel.noPicture = assets::texture("Icons/person");

    Object& view = kit::well(window.body, "List", place::fill(14, 166, 14, 44), 12).object();
    ScrollView& list = kit::list(view, "Rows", place::fill(4), LayoutGroup::Flow::Column, 4);
    for (int index = 0; index < kRows; ++index) {
        panel.rows.push_back(addRow(list.content->object(), index, panel.noPicture));
    }
    // Lies in the list's frame but outside its scrolled content, so it keeps its place while the
    // rows move.
    panel.status = kit::sentence(view, "Status", kit::literal(), place::fill(18), 14);

    Button& more = kit::button(window.body, "More", "Friends.More", place::bottom({0, 136}, {150, 38}), kit::kBlue);
    more.onClick(panel, &FriendsPanel::LoadMore);
    panel.moreButton = more.object();

    panel.inviteName =
        kit::inputField(window.body, "InviteName", "Friends.InviteName", place::bottom({-46, 84}, {184, 40}));
    panel.inviteName->maxLength = 25;
    kit::button(window.body, "Invite", "Friends.Invite", place::bottom({98, 84}, {88, 40}))
        .onClick(panel, &FriendsPanel::Invite);
    panel.inviteStatus =
        kit::sentence(window.body, "InviteStatus", kit::literal(), place::band(0, 34, 40, 18), 12).colored(kit::kMist);

    // This comes on top of the close button's own work: without it the player would be left with
    // neither window.
    window.addCloseButton().onClick(settingsWindow, &Object::setActive, true);
    open.onClick(panel, &FriendsPanel::Open);
    return window.root;
}

} // namespace tc
