#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crosspromo/BannerData.h"
#include "crosspromo/BannerInfo.h"
#include "crosspromo/CrossPromoTypes.h"
#include "crosspromo/Options.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/image/Texture.h"

namespace game::CrossPromo {

class CrossPromoUI;

// What LoadSingleBanner picked: an empty name when there was nothing to pick.
struct SingleBanner {
    std::string name;
    engine::TexturePtr texture;
    std::string link;
};

// The cross-promotion module: downloads the banner list of the maker's other apps from the
// service, keeps it and every banner picture in the save folder and feeds the banner panel
// (CrossPromoUI). One per engine; the static calls act on the current engine's instance.
//
// Nothing is downloaded while `serverURL` is empty (the default). Everything that comes from the
// service is checked: the list is at most 64 KiB and a picture at most 4 MiB and 4096 x 4096
// pixels, each request has a time limit, and picture names that could leave the cache folder
// are refused.
class CrossPromo : public engine::Component {
    ENGINE_COMPONENT(CrossPromo)
  public:
    enum class LoadingState { init = 0, loadingServerList = 1, loadingBanner = 2, upToDate = 3 };

    static constexpr std::size_t kMaxListBytes = 64 * 1024;
    static constexpr std::size_t kMaxPictureBytes = 4 * 1024 * 1024;
    static constexpr float kOfflineWaitSeconds = 2;
    static constexpr int kMaxListRequests = 9999;
    static constexpr int kPictureAttempts = 10;

    std::string serverURL;  // the service's base address, ending in "crosspromotions/"
    engine::ComponentRef<CrossPromoUI> ui;
    float listTimeout = 20;     // seconds a list request may take, redirects included
    float pictureTimeout = 30;  // the same for a picture

    template <class V>
    void Fields(V& v) {
        v("serverURL", serverURL);
        v("ui", ui);
        v("listTimeout", listTimeout);
        v("pictureTimeout", pictureTimeout);
    }

    // The current engine's instance; null when it has none.
    static CrossPromo* instance();

    // Configures the instance and starts loading; false (logged) without an instance or options.
    static bool Init(std::optional<Options> options);
    static void SetState(State state);
    // One entry per banner with its cached picture; none before a list is known. Marks every
    // banner handed out as no longer new.
    static std::optional<std::vector<BannerData>> GetBannerData();
    static SingleBanner LoadSingleBanner();
    // Opens the social page.
    static void OnFacebook();
    static bool initialized();
    static bool parentalMode();
    static engine::TexturePtr BannerMask();
    static engine::TexturePtr BannerShadow();

    // Opens a banner's link, or the social page for an empty one.
    void OpenLink(std::string_view link) const;

    // Reads a list text and merges it into the banner list when it is newer than the current
    // one; the save file is rewritten after every accepted list.
    bool ParseData(std::string_view data, bool local);

    LoadingState state() const { return state_; }
    std::int64_t dataVersion() const { return dataVersion_; }
    const std::string& languageUsed() const { return languageUsed_; }
    const std::string& languageRequested() const { return languageRequested_; }
    const std::vector<BannerInfo>& banners() const { return banners_; }
    const Options& options() const { return options_; }
    bool isInitialized() const { return initialized_; }
    // The cache file of a banner.
    std::filesystem::path CacheFileOf(const BannerInfo& banner) const;

  protected:
    void Awake() override;
    void Update() override;

  private:
    bool InitWith(Options options);
    void AddBanner(const std::string& name, std::int64_t version, const std::string& link,
                   const std::string& originalUrl, int index, bool local);
    void RemoveAndDeleteBanner(std::string_view name);
    void SaveList() const;
    void StartListLoader();
    engine::Routine LoadServerList();
    engine::Routine DownloadBanner();
    CrossPromoUI* uiComponent() const;

    Options options_;
    std::vector<BannerInfo> banners_;
    std::int64_t dataVersion_ = 0;
    std::filesystem::path savePathRaw_;
    std::string languageRequested_;
    std::string languageUsed_;
    LoadingState state_ = LoadingState::init;
    bool initialized_ = false;
    float refreshCounter_ = 0;
    engine::RoutineId loader_ = 0;
};

}  // namespace game::CrossPromo
