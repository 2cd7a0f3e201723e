/*
 * Shows a photo with close, share and save buttons, drawn anew on each GUI pass while the pop-up
 * is open and has a picture. OpenPopUp stores the picture and a callback, and ClosePopUp runs that
 * callback. Share and save run their configured calls and leave the pop-up open.
 */
#include "minigames/dress/SharePicturePopUp.h"

#include <algorithm>

#include "gui/GuiScaling.h"
#include "minigames/MinigameSupport.h"
#include "platform/Trace.h"
#include "platform/gui/GuiSystem.h"

namespace game {

void SharePicturePopUp::OpenPopUp(engine::TexturePtr texture, std::function<void()> onCloseAction) {
    open_ = true;
    displayImage_ = std::move(texture);
    onCloseAction_ = std::move(onCloseAction);
}

void SharePicturePopUp::ClosePopUp() {
    // A second close does nothing, so the callback runs at most once per opening.
    if (!open_)
        return;
    open_ = false;
    // The callback may open the pop-up again; it is moved out first.
    std::function<void()> closed = std::move(onCloseAction_);
    // A moved-from std::function has an unspecified content, hence the explicit reset; it comes
    // before the call so that a callback set by reopening survives.
    onCloseAction_ = nullptr;
    engine::Trace::Event("photo_popup_closed");
    if (closed)
        closed();
}

void SharePicturePopUp::Run(const std::vector<engine::PersistentCall>& calls,
                            std::string_view label) const {
    for (const engine::PersistentCall& call : calls)
        call.Invoke(object(), label);
}

void SharePicturePopUp::OnGui() {
    if (!open_ || !displayImage_)
        return;
    engine::GuiSystem& gui = engine::GuiSystem::Current();
    const int depth = gui.depth();
    gui.SetDepth(1);
    GuiScaling::SetScaling(true);
    const float W = GuiScaling::scaledWindowWidth();
    const float H = GuiScaling::scaledWindowHeight();
    const float w = photoWidth;
    // The height follows the picture's proportions: 500 wide with a 300 x 240 photo gives 400. The
    // lower bound of 1 avoids a division by zero.
    const float h = w * static_cast<float>(displayImage_->height()) /
                    static_cast<float>(std::max(1, displayImage_->width()));
    const engine::Rect photo{(W - w) * 0.5f, (H - h) * 0.5f, w, h};
    const float border = 16;
    gui.DrawTexture({photo.x - border, photo.y - border, w + 2 * border, h + 2 * border},
                    minigame_support::Picture(frame));
    gui.DrawTexture(photo, displayImage_);
    const float side = styleClose.fixedWidth > 0 ? styleClose.fixedWidth : 96;
    // The button overlaps the photo's top right corner, with 40 percent of its side sticking out
    // both ways. The pass goes on after a close, so scaling and depth are still restored below.
    if (gui.Button({photo.x + w - side * 0.6f, photo.y - side * 0.4f, side, side}, "", styleClose))
        ClosePopUp();
    // Share and save, side by side below the photo.
    const float bw = styleShare.fixedWidth > 0 ? styleShare.fixedWidth : 96;
    const float below = photo.y + h + border * 2;
    // The two squares leave a gap of twice the border around the window's middle; the share
    // style's width sizes both.
    if (gui.Button({W * 0.5f - bw - border, below, bw, bw}, "", styleShare)) {
        engine::Trace::Event("photo_share");
        Run(onShare, "onShare");
    }
    if (gui.Button({W * 0.5f + border, below, bw, bw}, "", styleSave)) {
        engine::Trace::Event("photo_save");
        Run(onSave, "onSave");
    }
    GuiScaling::SetScaling(false);
    gui.SetDepth(depth);
}

}  // namespace game
