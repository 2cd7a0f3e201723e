/*
 * Runs the dressing and photo screen. Dropped costumes become pieces at the dog's bones, tracked
 * in items, one row per bone. The buttons only note selectedButton and ask for focus; OnGetFocus
 * then does the work. A photo passes through the states in order: OnGetFocus hides the panel,
 * Update starts the pose once the panel is gone, OnPosing takes the picture and opens the pop-up,
 * and closing that brings back the panel and the idle state.
 */
#include "minigames/dress/MinigameDress.h"

#include "camera/CameraControl.h"
#include "dog/Dog.h"
#include "gui/FocusManager.h"
#include "gui/GuiScaling.h"
#include "items/ItemData.h"
#include "minigames/InventoryPanel.h"
#include "minigames/MinigameHost.h"
#include "minigames/MinigameSupport.h"
#include "minigames/dress/Flashlight.h"
#include "minigames/dress/ScreenshotTaker.h"
#include "minigames/dress/SharePicturePopUp.h"
#include "platform/Engine.h"
#include "platform/ObjectLoader.h"
#include "platform/SceneObject.h"
#include "platform/Trace.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/gui/GuiSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Layers.h"

namespace game {

using namespace minigame_support;

void MinigameDress::Awake() {
    Init();
}

void MinigameDress::Start() {
    InventoryPanel::Current().Show(true);
}

void MinigameDress::MoveCameraTo(const std::string& name) {
    if (name.empty())
        return;
    if (engine::SceneObject* target = world().Find(name))
        CameraControl::SetTargetObject(target);
}

bool MinigameDress::ButtonsShown() const {
    return !MinigameHost::Current().IsDecoModeActive() &&
           InventoryPanel::Current().IsAtPosition() && CameraControl::IsTargetReached();
}

void MinigameDress::OnGui() {
    if (!ButtonsShown())
        return;
    engine::GuiSystem& gui = engine::GuiSystem::Current();
    GuiScaling::SetScaling(true);
    const float W = GuiScaling::scaledWindowWidth();
    const float H = GuiScaling::scaledWindowHeight();
    const float wp = styleBtnPhoto.fixedWidth;
    const float hp = styleBtnPhoto.fixedHeight;
    // Both buttons are centred vertically: a window height of 640 and a button height of 100 give
    // y = 270. The photo button keeps its offset from the right edge, the other one from the left.
    if (gui.Button({W - wp - offsetBtnPhoto_x, (H - hp) * 0.5f, wp, hp}, "", styleBtnPhoto))
        PressPhoto();
    const engine::Rect naked{offsetBtnNaked_x, (H - hp) * 0.5f, styleBtnNaked.fixedWidth,
                             styleBtnNaked.fixedHeight};
    if (dressed) {
        if (gui.Button(naked, "", styleBtnNaked))
            PressNaked();
    } else {
        // With nothing to take off, a plain picture fills the same rectangle, so no press can come
        // from it.
        gui.DrawTexture(naked, Picture(btnNakedInactive));
    }
    GuiScaling::SetScaling(false);
}

void MinigameDress::PressPhoto() {
    // Stored before the request, because OnGetFocus reads it to decide what to do.
    selectedButton = Buttons::btnPhoto;
    FocusManager::RequestFocus(object(), FocusPriority::MinigameUI);
}

void MinigameDress::PressNaked() {
    selectedButton = Buttons::btnNaked;
    FocusManager::RequestFocus(object(), FocusPriority::MinigameUI);
}

void MinigameDress::OnGetFocus() {
    if (FocusManager::GetFocusPriority() == FocusPriority::MinigameUI) {
        // A photo starts only from idle, so pressing again while one is under way changes nothing.
        if (selectedButton == Buttons::btnPhoto && state == State::idle) {
            InventoryPanel::Current().Show(false);
            state = State::waitingForGuiFadeout;
            MoveCameraTo(photoCam);
            ++numActions;
        } else if (selectedButton == Buttons::btnNaked) {
            for (int bone = 0; bone < kBones; ++bone)
                ClearItems(bone);
            dressed = false;
            MinigameHost::Current().PlayButtonSound();
        }
    }
    // Focus is held just for this one action and is given back on every path, also when the
    // priority was a different one.
    FocusManager::ReleaseFocus(&object());
}

void MinigameDress::Update() {
    // The pose waits until the panel is no longer visible; the state change makes sure the
    // animation is started once per photo.
    if (state == State::waitingForGuiFadeout && !InventoryPanel::Current().IsVisible()) {
        if (Dog* dog = TheDog())
            dog->PlayAnimation("pose", false);
        state = State::waitingForPosing;
    }
}

void MinigameDress::OnPosing() {
    // A pose event that arrives while no photo is waiting for it is ignored.
    if (state != State::waitingForPosing)
        return;
    // The picture has to be taken first: the pop-up below is given the texture this call leaves in
    // the ScreenshotTaker.
    TakeScreenshot();
    MinigameHost::Current().OnNewPhoto();
    GiveXP();
    ScreenshotTaker* taker = GetComponent<ScreenshotTaker>();
    // The callback holds a handle instead of this, because the studio can be destroyed while the
    // pop-up is still open; the handle then yields null and nothing is called.
    if (SharePicturePopUp* popUp = world().FindObjectOfType<SharePicturePopUp>())
        popUp->OpenPopUp(taker ? taker->currentScreenshotTexture : nullptr,
                         [handle = object().handle()] {
                             if (engine::SceneObject* studio = handle.get())
                                 if (auto* dress = studio->GetComponent<MinigameDress>())
                                     dress->OnSharePicturePopUpClosed();
                         });
    else
        OnSharePicturePopUpClosed();  // nothing to look at: back to dressing
    if (Dog* dog = TheDog())
        dog->PlayAnimation(idleAnimation, true);
    MoveCameraTo(cameraPosition);
}

void MinigameDress::OnSharePicturePopUpClosed() {
    InventoryPanel::Current().Show(true);
    // The one place in this class that returns to idle, and thereby allows the next photo.
    state = State::idle;
}

// Widens the camera's layer mask and shows the screenshot canvas just for the render, then undoes
// both, so the normal view keeps its own settings. The flash is started last, after the picture
// exists.
void MinigameDress::TakeScreenshot() {
    engine::Engine& e = engine::Engine::Current();
    engine::Camera* camera = engine::Camera::main(world());
    MinigameHost& host = MinigameHost::Current();
    const int ui = e.Service<engine::LayerNames>().NameToLayer("UI");
    int mask = 0;
    if (camera) {
        mask = camera->cullingMask;
        // A negative index means there is no such layer; the mask then stays as it is.
        if (ui >= 0)
            camera->cullingMask |= engine::LayerBit(ui);
    }
    host.ShowScreenshotCanvas(true);
    if (ScreenshotTaker* taker = GetComponent<ScreenshotTaker>(); taker && camera)
        taker->SaveScreenshot(*camera, GuiScaling::realWidth());
    host.ShowScreenshotCanvas(false);
    if (camera)
        camera->cullingMask = mask;
    if (Flashlight* flash = GetComponent<Flashlight>())
        flash->Show();
}

void MinigameDress::GiveXP() {
    // The higher or lower grant depends on the flag that a costume drop sets and the undress
    // button clears.
    const int xp = dressed ? xpPerPhotoDressed : xpPerPhoto;
    MinigameHost::Current().AddXP(xp, MinigameHost::XPType::undef);
    engine::Trace::Event("photo_xp", {{"dressed", dressed}, {"xp", static_cast<std::int64_t>(xp)}});
}

void MinigameDress::OnItemDrag(const InteractionItem& _item) {
    // The dog barks at a dragged item that is not a costume; OnItemDrop answers such an item with
    // the wrong-item sound.
    if (!_item.Is<ItemCostume>())
        if (Dog* dog = TheDog())
            dog->PlayAnimation("bark", false);
}

void MinigameDress::OnItemDrop(const InteractionItem& _item, engine::Vec2 /*_position*/) {
    const ItemCostume* costume = _item.As<ItemCostume>();
    if (!costume) {
        PlayOnce(GetComponent<engine::AudioSource>(), wrongItemSound);
        return;
    }
    const int bone = static_cast<int>(costume->bone);
    // The bone number becomes an index into items, so only 0 to 20 may pass; other values are
    // treated like a wrong item.
    if (bone < 0 || bone >= kBones) {
        PlayOnce(GetComponent<engine::AudioSource>(), wrongItemSound);
        return;
    }
    // A bone wears one costume at a time: the old pieces go before the new ones are created, which
    // also frees the row's slots.
    ClearItems(bone);
    Dog* dog = TheDog();
    // One piece per occurrence of the bone, capped at the four slots of a row: six occurrences
    // give four pieces. Without a dog the count is 0, so the pointer is not used in the loop.
    const int count = dog ? std::min(dog->GetBoneCount(costume->bone), kPiecesPerBone) : 0;
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* at = dog->GetBone(costume->bone, i);
        if (!at || costume->pieceTemplate.empty())
            continue;
        engine::SceneObject* piece = engine::Engine::Current().loader().Instantiate(
            costume->pieceTemplate.path, at->transform().position(), at->transform().rotation(),
            at);
        // The handle is the only record of the piece; ClearItems needs it to remove the costume
        // later.
        if (piece)
            items[static_cast<std::size_t>(bone)][static_cast<std::size_t>(i)] = piece->handle();
    }
    dressed = true;
    ++numActions;
    engine::Trace::Event("dressed", {{"item", std::string_view(costume->id)},
                                     {"pieces", static_cast<std::int64_t>(count)}});
}

// Destroys the pieces of one bone. Handles whose object is already gone are skipped, and each slot
// is emptied, so a second call finds nothing to destroy.
void MinigameDress::ClearItems(int bone) {
    if (bone < 0 || bone >= kBones)
        return;
    for (engine::Handle<engine::SceneObject>& piece : items[static_cast<std::size_t>(bone)]) {
        if (engine::SceneObject* worn = piece.get())
            world().Destroy(*worn);
        piece = nullptr;
    }
}

bool MinigameDress::StandardButtonsVisible() {
    const MinigameHost& host = MinigameHost::Current();
    const Dog* dog = TheDog();
    return dog && CameraControl::IsTargetReached() && !host.IsMapVisible() &&
           !host.IsHelpVisible() && InventoryPanel::Current().IsAtPosition() &&
           dog->GetState() != DogState::busy;
}

bool MinigameDress::IsInIdleState() {
    return InventoryPanel::Current().IsAtPosition() && CameraControl::IsTargetReached();
}

void MinigameDress::DeInit() {
    // The pieces are removed here and again in OnDestroy, which also covers an object destroyed in
    // some other way; the second pass meets empty slots.
    for (int bone = 0; bone < kBones; ++bone)
        ClearItems(bone);
    world().Destroy(object());
}

void MinigameDress::OnDestroy() {
    for (int bone = 0; bone < kBones; ++bone)
        ClearItems(bone);
    // Sent on destruction instead of in DeInit, so a visit is recorded whichever way the object
    // goes.
    engine::Trace::Event(
        "visit", {{"minigame", "MinigameDress"},
                  {"actions", static_cast<std::int64_t>(numActions)},
                  {"xp", static_cast<std::int64_t>(MinigameHost::Current().GetAndResetTrackXP())}});
}

}  // namespace game
