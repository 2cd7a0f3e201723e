/*
 * Brings the photo at PhotoPath() out of the save folder in two ways. Sharing builds a message and
 * goes through the device service's SharePicture, on desktop platforms alone. Saving asks
 * GalleryFolder for the target, creates it and copies the photo there under a name made from the
 * engine's clock. Both report their outcome in the log.
 */
#include "sharing/NativeShare.h"

#include <cstdio>

#include "loca/LocaManager.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/device/DeviceServices.h"

namespace game {

namespace {

// Works by exclusion: a platform added to the enum counts as desktop until it is listed here.
bool IsDesktop(engine::RuntimePlatform platform) {
    return platform != engine::RuntimePlatform::Android &&
           platform != engine::RuntimePlatform::IPhonePlayer &&
           platform != engine::RuntimePlatform::Switch;
}

// "2024-05-01T14:03:09": sorts by time and stays one name for saves within one second.
std::string SortableTime(const engine::DateTime& t) {
    // The usual result has 19 characters plus the terminator; snprintf cuts longer output to the
    // buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

}  // namespace

std::filesystem::path NativeShare::PhotoPath() {
    return engine::Engine::Current().device().persistentDataPath() / std::string(kPhotoFile);
}

void NativeShare::ShareScreenshotWithText() {
    _sharedMessage = LocaManager::GetString("SHAREMESSAGE") + " " + storeUrl;
    Share(_sharedMessage, PhotoPath(), {}, "");
}

bool NativeShare::Share(std::string_view shareText, const std::filesystem::path& imagePath,
                        std::string_view /*url*/, std::string_view subject) {
    engine::Engine& engine = engine::Engine::Current();
    if (!IsDesktop(engine.device().platform())) {
        engine::Log::Warning("Sharing is not available on this device");
        return false;
    }
    auto& device = engine.Service<engine::DeviceServices>();
    // A failed share returns before shares().back() is read, as back() needs a list with an entry
    // in it.
    if (!device.SharePicture(imagePath, shareText, subject))
        return false;
    engine::Log::Info("The photo was saved as " + device.shares().back().copiedTo.string());
    return true;
}

std::filesystem::path NativeShare::GalleryFolder() const {
    engine::Engine& engine = engine::Engine::Current();
    if (!IsDesktop(engine.device().platform()))
        return std::filesystem::path(androidPath) / folderName;
    const std::filesystem::path pictures =
        engine.Service<engine::DeviceServices>().PicturesFolder();
    // An empty folder is passed on as it is. Appending folderName would give the relative path
    // "Pupteria", and SaveToGallery would no longer see that there is no pictures folder.
    return pictures.empty() ? pictures : pictures / folderName;
}

std::filesystem::path NativeShare::SaveToGallery() {
    engine::Engine& engine = engine::Engine::Current();
    // Each failing step leaves its reason here and falls through to the one error line at the end;
    // success returns from the middle.
    std::string error;
    const std::filesystem::path folder = GalleryFolder();
    if (folder.empty()) {
        error = "no pictures folder";
    } else if (!engine::files::CreateFolders(folder)) {
        error = "cannot create '" + folder.string() + "'";
    } else {
        const std::filesystem::path target =
            folder / ("Pupteria-Screenshot" + SortableTime(engine.Now()) + ".png");
        if (engine.Service<engine::DeviceServices>().CopyFile(PhotoPath(), target, &error)) {
            engine::Log::Info("The photo was saved as " + target.string());
            return target;
        }
    }
    engine::Log::Error("Catched Exception: " + error);
    return {};
}

}  // namespace game
