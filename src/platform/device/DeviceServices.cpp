/*
 * Forwards web addresses to the engine's backend, and shares a picture by copying it into a folder
 * and recording the request. SharePicture drives the other helpers: PicturesFolder says where to
 * copy, FreeFileName picks an unused name there, and CopyFile does the copy. A failure comes back
 * as false, with its text logged by OpenUrl or SharePicture; CopyFile itself logs nothing and
 * hands its text to the caller.
 */
#include "platform/device/DeviceServices.h"

#include "platform/Backends.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Strings.h"
#include "platform/Trace.h"
#include "platform/device/PicturesFolder.h"
#include "platform/web/WebRequest.h"

namespace engine {

DeviceServices::DeviceServices(Engine& engine) : backend_(engine.deviceBackend()) {}

DeviceServices::DeviceServices(DeviceBackend* backend) : backend_(backend) {}

bool DeviceServices::OpenUrl(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Refused to open '" + std::string(url) +
                     "': only http and https addresses open in the browser");
        return false;
    }
    if (!backend_) {
        Log::Warning("No browser to open '" + std::string(url) + "'");
        return false;
    }
    if (!backend_->OpenUrl(url)) {
        Log::Warning("The browser did not open '" + std::string(url) + "'");
        return false;
    }
    return true;
}

bool DeviceServices::SharePicture(const std::filesystem::path& picture, std::string_view text,
                                  std::string_view subject) {
    std::error_code ec;
    // The error-code overload does not throw, so an unreadable path counts as missing; a folder is
    // refused too.
    if (!std::filesystem::is_regular_file(picture, ec)) {
        Log::Error("Cannot share '" + picture.string() + "': no such picture");
        return false;
    }
    ShareRequest request{picture, std::string(text), std::string(subject), {}};
    const std::filesystem::path folder = PicturesFolder();
    // Holds for an empty folder path; the two failing branches below overwrite it.
    std::string error = "no pictures folder";
    if (!folder.empty() && files::CreateFolders(folder)) {
        const auto target = FreeFileName(folder, picture.filename());
        if (CopyFile(picture, target, &error))
            request.copiedTo = target;
    } else if (!folder.empty()) {
        error = "cannot create '" + folder.string() + "'";
    }
    // Read before the request is moved away below; copiedTo is filled only after a successful
    // copy, so it doubles as the success flag.
    const bool copied = !request.copiedTo.empty();
    if (!copied)
        Log::Error("Cannot copy the shared picture '" + picture.string() + "': " + error);
    Trace::Event("share", {{"picture", picture.string()},
                           {"text", request.text},
                           {"copy", request.copiedTo.string()}});
    // A failed copy is recorded too, but a missing picture returned earlier and leaves no entry.
    shares_.push_back(std::move(request));
    return copied;
}

bool DeviceServices::CopyFile(const std::filesystem::path& from, const std::filesystem::path& to,
                              std::string* error) {
    std::error_code ec;
    if (std::filesystem::exists(to, ec)) {
        if (error)
            *error = Concat({"'", to.string(), "' exists already"});
        return false;
    }
    // A bare file name has an empty parent path, so the current folder is checked instead.
    if (!std::filesystem::is_directory(to.parent_path().empty() ? "." : to.parent_path(), ec)) {
        if (error)
            *error = "no folder '" + to.parent_path().string() + "'";
        return false;
    }
    return files::Copy(from, to, error);
}

std::filesystem::path DeviceServices::PicturesFolder() const {
    // A set path is returned as it is, even an empty one, which SharePicture then reports as no
    // folder.
    return picturesFolder_ ? *picturesFolder_ : FindPicturesFolder(ProcessEnvironment());
}

std::filesystem::path FreeFileName(const std::filesystem::path& folder,
                                   const std::filesystem::path& file) {
    std::error_code ec;
    auto candidate = folder / file;
    // With "a.png" and "a-2.png" taken, n reaches 3 and "a-3.png" is returned. The name is only
    // found, not reserved.
    for (int n = 2; std::filesystem::exists(candidate, ec); ++n)
        candidate =
            folder / (file.stem().string() + "-" + std::to_string(n) + file.extension().string());
    return candidate;
}

}  // namespace engine
