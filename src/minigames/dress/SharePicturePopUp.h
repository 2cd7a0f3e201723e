#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Reflection.h"
#include "platform/gui/GuiStyle.h"
#include "platform/image/Texture.h"
#include "platform/ui/PersistentCall.h"

namespace game {

// The pop-up that shows the photo just taken, with a button that closes it (and runs the
// callback it was opened with) and one that hands the photo on to be shared.
class SharePicturePopUp : public engine::Component {
    ENGINE_COMPONENT(SharePicturePopUp)
  public:
    engine::AssetPath frame;  // drawn behind the photo
    engine::GuiStyle styleClose;
    engine::GuiStyle styleShare;
    engine::GuiStyle styleSave;
    std::vector<engine::PersistentCall> onShare;  // the sharing component's operations
    std::vector<engine::PersistentCall> onSave;
    float photoWidth = 500;  // scaled units; the height follows the photo

    template <class V>
    void Fields(V& v) {
        v("frame", frame);
        v("styleClose", styleClose);
        v("styleShare", styleShare);
        v("styleSave", styleSave);
        v("onShare", onShare);
        v("onSave", onSave);
        v("photoWidth", photoWidth);
    }

    void OpenPopUp(engine::TexturePtr texture, std::function<void()> onCloseAction);
    void ClosePopUp();
    bool IsOpen() const { return open_; }
    const engine::TexturePtr& displayImage() const { return displayImage_; }

  protected:
    void OnGui() override;

  private:
    void Run(const std::vector<engine::PersistentCall>& calls, std::string_view label) const;

    bool open_ = false;
    engine::TexturePtr displayImage_;
    std::function<void()> onCloseAction_;
};

}  // namespace game
