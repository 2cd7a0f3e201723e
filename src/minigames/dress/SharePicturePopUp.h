#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/Reflection.h"
#include "platform/gui/GuiStyle.h"
#include "platform/image/Texture.h"

namespace game {

// The pop-up that shows the photo just taken, with a button that closes it (and runs the
// callback it was opened with) and one that hands the photo on to be shared.
class SharePicturePopUp : public engine::Component {
    ENGINE_COMPONENT(SharePicturePopUp)
  public:
    engine::AssetPath frame;  // drawn behind the photo
    engine::GuiStyle styleClose;
    float photoWidth = 500;  // scaled units; the height follows the photo

    template <class V>
    void Fields(V& v) {
        v("frame", frame);
        v("styleClose", styleClose);
        v("photoWidth", photoWidth);
    }

    void OpenPopUp(engine::TexturePtr texture, std::function<void()> onCloseAction);
    void ClosePopUp();
    bool IsOpen() const { return open_; }
    const engine::TexturePtr& displayImage() const { return displayImage_; }

  protected:
    void OnGui() override;

  private:
    bool open_ = false;
    engine::TexturePtr displayImage_;
    std::function<void()> onCloseAction_;
};

}  // namespace game
