#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/EngineService.h"

namespace engine {

class Engine;
class DeviceBackend;

// A picture handed to the system's share dialog. On the desktop there is none: the request is
// recorded and the picture copied into the pictures folder.
struct ShareRequest {
    std::filesystem::path picture;
    std::string text;
    std::string subject;
    std::filesystem::path copiedTo;  // empty when the copy failed
};

// What the game asks of the operating system: addresses in the browser, sharing a picture, and
// files copied into the user's pictures folder.
class DeviceServices final : public EngineService {
  public:
    explicit DeviceServices(Engine& engine);
    explicit DeviceServices(DeviceBackend* backend);

    // Opens an http or https address in the browser; any other address is refused and logged.
    bool OpenUrl(std::string_view url);

    // Shares a picture file with a text. False (logged) when the picture does not exist or
    // cannot be copied; an existing file in the pictures folder is never replaced.
    bool SharePicture(const std::filesystem::path& picture, std::string_view text,
                      std::string_view subject = {});
    const std::vector<ShareRequest>& shares() const { return shares_; }

    // Copies `from` to `to`, which must not exist yet. Missing folders of `to` are not made.
    bool CopyFile(const std::filesystem::path& from, const std::filesystem::path& to,
                  std::string* error = nullptr);

    // The user's pictures folder (see FindPicturesFolder), unless one was set.
    std::filesystem::path PicturesFolder() const;
    void SetPicturesFolder(std::optional<std::filesystem::path> folder) {
        picturesFolder_ = std::move(folder);
    }

  private:
    DeviceBackend* backend_;
    std::vector<ShareRequest> shares_;
    std::optional<std::filesystem::path> picturesFolder_;
};

// A name for `file` in `folder` that is not taken: "Screenshot.png", then "Screenshot-2.png", ...
std::filesystem::path FreeFileName(const std::filesystem::path& folder,
                                   const std::filesystem::path& file);

}  // namespace engine
