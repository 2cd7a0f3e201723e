#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace game {

// Hands the last photo ("Screenshot.png" in the save folder) to the system with the share
// message, or copies it into the photo folder. On the desktop there is no share dialog: sharing
// saves the photo into the user's pictures folder and says where.
class NativeShare : public engine::Component {
    ENGINE_COMPONENT(NativeShare)
  public:
    static constexpr std::string_view kPhotoFile = "Screenshot.png";

    std::string _sharedMessage;  // the message of the last share
    std::string androidPath = "/mnt/sdcard/DCIM/";
    std::string iosPath = "/var/mobile/Media/DCIM/";  // not used
    std::string folderName = "Pupteria";
    std::string storeUrl;  // the game's page in the store, added to the share message

    template <class V>
    void Fields(V& v) {
        v("_sharedMessage", _sharedMessage);
        v("androidPath", androidPath);
        v("iosPath", iosPath);
        v("folderName", folderName);
        v("storeUrl", storeUrl);
    }

    // What the photo pop-up's buttons call.
    template <class M>
    static void Methods(M& m) {
        m("ShareScreenshotWithText", &NativeShare::ShareScreenshotWithText);
        m("SaveToGallery", &NativeShare::SaveToGallery);
    }

    // Shares the last photo with the localized "SHAREMESSAGE" and the store address.
    void ShareScreenshotWithText();
    // Shares a picture with a text; true when it was handed on (on the desktop: copied).
    bool Share(std::string_view shareText, const std::filesystem::path& imagePath,
               std::string_view url, std::string_view subject);
    // Copies the last photo into the photo folder as "Pupteria-Screenshot<date and time>.png";
    // the path of the copy, empty (logged) when it failed.
    std::filesystem::path SaveToGallery();

    // The folder SaveToGallery copies into.
    std::filesystem::path GalleryFolder() const;
    static std::filesystem::path PhotoPath();
};

}  // namespace game
