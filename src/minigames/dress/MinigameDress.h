#pragma once

#include <array>
#include <string>

#include "base/DogEvents.h"
#include "gui/FocusReceiver.h"
#include "minigames/IMinigame.h"
#include "platform/Handle.h"
#include "platform/gui/GuiStyle.h"

namespace game {

// The photo studio: costume pieces dropped from the inventory dress the puppy at their bone,
// one button takes everything off, another takes a photo: the panel slides away, the camera
// moves to the photo spot, the puppy poses, and at the pose's moment the photo is taken, the
// flash whitens the screen, XP is granted and a pop-up shows the photo.
class MinigameDress : public IMinigame, public FocusReceiver, public PosingListener {
    ENGINE_COMPONENT(MinigameDress)
  public:
    enum class State { idle = 0, waitingForGuiFadeout = 1, waitingForPosing = 2 };
    enum class Buttons { btnNone = 0, btnPhoto = 3, btnNaked = 4 };
    static constexpr int kBones = 21;
    static constexpr int kPiecesPerBone = 4;

    engine::GuiStyle styleBtnPhoto;
    float offsetBtnPhoto_x = 0;
    engine::GuiStyle styleBtnNaked;
    float offsetBtnNaked_x = 0;
    engine::AssetPath btnNakedInactive;
    std::string photoCam;
    int xpPerPhoto = 0;
    int xpPerPhotoDressed = 0;

    template <class V>
    void Fields(V& v) {
        IMinigame::Fields(v);
        v("styleBtnPhoto", styleBtnPhoto);
        v("offsetBtnPhoto_x", offsetBtnPhoto_x);
        v("styleBtnNaked", styleBtnNaked);
        v("offsetBtnNaked_x", offsetBtnNaked_x);
        v("btnNakedInactive", btnNakedInactive);
        v("photoCam", photoCam);
        v("xpPerPhoto", xpPerPhoto);
        v("xpPerPhotoDressed", xpPerPhotoDressed);
    }

    Buttons selectedButton = Buttons::btnNone;
    std::array<std::array<engine::Handle<engine::SceneObject>, kPiecesPerBone>, kBones> items;
    State state = State::idle;
    bool dressed = false;

    void OnGetFocus() override;
    void OnPosing() override;
    void OnSharePicturePopUpClosed();
    void ClearItems(int bone);
    void TakeScreenshot();
    void GiveXP();
    // The buttons pressed (what the GUI pass does on a press).
    void PressPhoto();
    void PressNaked();
    // Whether the buttons are drawn now.
    bool ButtonsShown() const;

    void DeInit() override;
    void OnItemDrag(const InteractionItem& _item) override;
    void OnItemDrop(const InteractionItem& _item, engine::Vec2 _position) override;
    void OnItemCancel(const InteractionItem&) override {}
    void OnIdleAnimation() override {}
    void OnActionComplete() override {}
    bool StandardButtonsVisible() override;
    void OnEscape() override {}
    bool IsInIdleState() override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGui() override;
    void OnDestroy() override;

  private:
    void MoveCameraTo(const std::string& name);
};

}  // namespace game
