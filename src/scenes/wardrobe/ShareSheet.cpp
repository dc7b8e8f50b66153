/*
 * Builds the share sheet on the sheet's own object from the request it holds, and wires Cancel and
 * Send back to the sheet. The request is read once, here, so it must be filled in before the call.
 */
#include "scenes/wardrobe/ShareSheet.h"

#include "engine/render/Texture.h"
#include "platform/device/Sharing.h"
#include "scenes/kit/Kit.h"

#include <filesystem>

namespace tc {

void designShareSheet(ShareSheet& sheet) {
    const ShareRequest& request = sheet.request;
    kit::dimmer(sheet.object());
    Object& panel = kit::panel(sheet.object(), "Panel", place::bottom({0, 196}, {326, 380})).object();
    // The rise must end at 196, the offset the panel was placed with, or the panel would come to
    // rest elsewhere.
    kit::playWhenShown(
        panel, AnimationClip{"Rise"}.track2({{0, {0, -200}}, {0.25F, {0, 196}, Ease::OutCubic}}, setAnchoredPosition));
    kit::title(panel, "Title", kit::literal(request.title), place::band(1, -26, 30, 16), 21).style.upperCase = false;

    Object& frame = kit::well(panel, "Picture", place::top({0, -156}, {152, 226}), 8).object();
    Image& picture = kit::picture(frame, "Image", "", place::fill(4));
    picture.sprite = Texture::open(request.file);
    // Leaves out the folders: pictures/today/kit.png is shown as kit.png.
    const std::string name = std::filesystem::path{request.file}.filename().string();
    kit::sentence(panel, "File", kit::literal(name + "  ·  " + request.type), place::band(1, -282, 18, 16), 12)
        .colored(kit::kMist);
    kit::sentence(panel, "Text", kit::literal(request.text), place::band(1, -304, 22, 16), 15);

    kit::button(panel, "Cancel", "Button.Cancel", place::bottom({-77, 36}, {144, 46}), kit::kBlue)
        .onClick(sheet, &ShareSheet::close);
    kit::button(panel, "Send", "Share.Send", place::bottom({77, 36}, {144, 46})).onClick(sheet, &ShareSheet::send);
}

} // namespace tc
