/*
 * Keeps a list of banners in step with a server and with a save file, and fetches the pictures
 * that the list names. Init reads the saved list first and then starts LoadServerList, which
 * passes each answer to ParseData; an accepted list is merged into banners_, saved, and followed
 * by DownloadBanner. The routines wait across frames and share options_, banners_ and state_ with
 * the ordinary calls. Update starts a new list request only while state_ is upToDate. The panel is
 * optional, so each use of it is guarded by a null check.
 */
#include "crosspromo/CrossPromo.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "crosspromo/BannerPicture.h"
#include "crosspromo/CrossPromoUI.h"
#include "crosspromo/ListText.h"
#include "crosspromo/ServiceAddress.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/SingleInstance.h"
#include "platform/device/DeviceServices.h"
#include "platform/web/WebClient.h"

namespace game::CrossPromo {

namespace {

engine::WebRequestOptions Limits(std::size_t maxBytes, float seconds) {
    engine::WebRequestOptions limits;
    limits.maxBodyBytes = maxBytes;
    limits.timeout = std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
    return limits;
}

engine::WebClient& Web() {
    return engine::Engine::Current().Service<engine::WebClient>();
}

std::string Lowered(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool IsHttps(std::string_view url) {
    return engine::IsWebAddress(url) && engine::UrlScheme(url) == "https";
}

}  // namespace

CrossPromo* CrossPromo::instance() {
    return engine::SingleInstance<CrossPromo>::Find();
}

void CrossPromo::Awake() {
    if (engine::SingleInstance<CrossPromo>::Of(engine::Engine::Current()).Claim(*this))
        return;
    // The module is kept across scene loads, so a scene that brings its own copy finds it
    // running already: the copy goes.
    engine::Log::Info("CrossPromo: already running; the copy on '" + object().name() +
                      "' is removed");
    // InitWith keeps the whole root object across scene loads, so the copy's whole root is removed
    // too, not just the object that carries this component.
    world().Destroy(object().root() ? *object().root() : object());
}

bool CrossPromo::Init(std::optional<Options> options) {
    CrossPromo* promo = instance();
    if (promo == nullptr) {
        engine::Log::Error("CrossPromo - Init(): not instantiated!");
        return false;
    }
    if (!options) {
        engine::Log::Error("CrossPromo - Init(): empty options!");
        return false;
    }
    return promo->InitWith(std::move(*options));
}

bool CrossPromo::InitWith(Options options) {
    // Routines still waiting from an earlier Init read options_ and banners_, so they are stopped
    // before either is replaced. Clearing loader_ keeps StartListLoader from stopping an id that
    // is no longer running.
    StopAllRoutines();
    loader_ = 0;
    if (engine::SceneObject* root = object().root())
        root->SetKeepOnLoad(true);
    options_ = std::move(options);
    banners_.clear();
    object().SetActive(true);
    engine::Log::Info("CrossPromo - Init()!");
    state_ = LoadingState::init;
    // Without this reset a second Init would refuse its own save file: a saved version 7 is not
    // newer than a remembered 7.
    dataVersion_ = 0;
    refreshCounter_ = 0;
    languageRequested_ = Lowered(options_.language);
    // The pictures live beside the save file: "data/promo/list.txt" gives "data/promo/". A path
    // without a slash leaves the folder empty, and DownloadBanner then fetches nothing.
    const std::size_t slash = options_.pathSaveFile.rfind('/');
    savePathRaw_ = slash == std::string::npos
                       ? std::filesystem::path()
                       : std::filesystem::path(options_.pathSaveFile.substr(0, slash + 1));

    // The panel is set up before the saved list is parsed, because ParseData already adds banners
    // to it.
    if (CrossPromoUI* panel = uiComponent())
        panel->Init(options_);

    // Reading the saved list first makes its banners available without a network, and its version
    // becomes the one that a server list must exceed.
    if (!options_.pathSaveFile.empty() && engine::files::Exists(options_.pathSaveFile)) {
        const engine::ReadResult saved = engine::files::ReadUtf16Text(options_.pathSaveFile);
        if (saved)
            ParseData(saved.data, true);
        else
            engine::Log::Error("CrossPromo: cannot read " + options_.pathSaveFile + ": " +
                               saved.error);
    }
    StartListLoader();
    initialized_ = true;
    return true;
}

void CrossPromo::SetState(State state) {
    CrossPromo* promo = instance();
    if (promo == nullptr || !promo->initialized_) {
        engine::Log::Warning("CrossPromo: SetState() - CrossPromo not initialized!");
        return;
    }
    if (CrossPromoUI* panel = promo->uiComponent())
        panel->SetState(state);
}

std::optional<std::vector<BannerData>> CrossPromo::GetBannerData() {
    CrossPromo* promo = instance();
    if (promo == nullptr || promo->banners_.empty())
        return std::nullopt;
    std::vector<BannerData> data;
    // The loop takes a non-const reference because it clears isNew in the stored banner after
    // copying it; a second call therefore reports the same banner as not new.
    for (BannerInfo& banner : promo->banners_) {
        BannerData entry;
        entry.name = banner.name;
        entry.link = banner.link;
        entry.isNew = banner.isNew;
        // Load leaves a placeholder texture behind when it fails. It is replaced by null so that
        // the caller can tell a missing picture from a real one.
        if (!BannerPicture::Load(promo->CacheFileOf(banner), entry.sprite))
            entry.sprite = nullptr;
        banner.isNew = false;
        data.push_back(std::move(entry));
    }
    return data;
}

SingleBanner CrossPromo::LoadSingleBanner() {
    CrossPromo* promo = instance();
    if (promo == nullptr || !promo->initialized_) {
        engine::Log::Warning("CrossPromo: LoadSingleBanner() - CrossPromo not initialized!");
        return {};
    }
    CrossPromoUI* panel = promo->uiComponent();
    return panel ? panel->LoadSingleBanner() : SingleBanner{};
}

void CrossPromo::OnFacebook() {
    CrossPromo* promo = instance();
    if (promo == nullptr)
        return;
    engine::Log::Info("loading facebook link directly in browser on android");
    engine::Engine::Current().Service<engine::DeviceServices>().OpenUrl(
        promo->options_.urlFacebookBrowser);
}

bool CrossPromo::initialized() {
    const CrossPromo* promo = instance();
    return promo != nullptr && promo->initialized_;
}

bool CrossPromo::parentalMode() {
    const CrossPromo* promo = instance();
    return promo != nullptr && promo->options_.parentalMode;
}

engine::TexturePtr CrossPromo::BannerMask() {
    const CrossPromo* promo = instance();
    const CrossPromoUI* panel = promo ? promo->uiComponent() : nullptr;
    return panel ? panel->maskTexture() : nullptr;
}

engine::TexturePtr CrossPromo::BannerShadow() {
    const CrossPromo* promo = instance();
    const CrossPromoUI* panel = promo ? promo->uiComponent() : nullptr;
    return panel ? panel->shadowTexture() : nullptr;
}

void CrossPromo::OpenLink(std::string_view link) const {
    if (link.empty()) {
        OnFacebook();
        return;
    }
    engine::Engine::Current().Service<engine::DeviceServices>().OpenUrl(link);
}

CrossPromoUI* CrossPromo::uiComponent() const {
    return ui.get();
}

std::filesystem::path CrossPromo::CacheFileOf(const BannerInfo& banner) const {
    return BannerPicture::CacheFile(savePathRaw_, banner.version, banner.name);
}

bool CrossPromo::ParseData(std::string_view data, bool local) {
    std::optional<ListText> list =
        ParseListText(data, local ? ListSource::local : ListSource::server);
    // Only a strictly higher version is accepted, so an equal or older list leaves the banners,
    // the panel and the save file untouched.
    if (!list || dataVersion_ >= list->version)
        return false;
    if (local) {
        if (list->language)
            languageUsed_ = *list->language;
        else
            engine::Log::Warning("CrossPromo: language missing in savefile!");
    }
    // Marks every known banner as unconfirmed; AddBanner gives the listed ones an index again, and
    // what still has -1 is removed. With A and B known and a new list of B and C, B is confirmed,
    // C is added and A goes.
    for (BannerInfo& banner : banners_)
        banner.index = -1;
    for (const ListLine& line : list->lines)
        AddBanner(line.name, line.version, line.link, line.originalURL, line.index, line.local);
    // Runs backwards because each removal erases from banners_: only entries already visited
    // shift, so none is skipped.
    for (std::size_t i = banners_.size(); i-- > 0;)
        if (banners_[i].index == -1)
            RemoveAndDeleteBanner(banners_[i].name);

    dataVersion_ = list->version;
    const auto fresh = std::count_if(banners_.begin(), banners_.end(),
                                     [](const BannerInfo& b) { return b.isNew; });
    // Confirmed banners keep their old position and added ones go to the end, so the list order
    // has to be restored. SaveList depends on it, as it writes no index and the order of the lines
    // carries it.
    std::stable_sort(
        banners_.begin(), banners_.end(),
        [](const BannerInfo& a, const BannerInfo& b) { return BannerInfo::Compare(a, b) < 0; });
    if (CrossPromoUI* panel = uiComponent())
        panel->SetNumNew(static_cast<int>(fresh));
    SaveList();
    return true;
}

// Merges one list line into banners_. A known banner at the same or a higher version is updated in
// place; an older one is removed with its picture and added afresh. A name not seen before counts
// as new only if it comes from the server, and a replaced version does not.
void CrossPromo::AddBanner(const std::string& name, std::int64_t version, const std::string& link,
                           const std::string& originalUrl, int index, bool local) {
    CrossPromoUI* panel = uiComponent();
    auto known = std::find_if(banners_.begin(), banners_.end(),
                              [&](const BannerInfo& b) { return b.name == name; });
    bool isNew = !local;
    if (known != banners_.end()) {
        if (known->version >= version) {
            known->index = index;
            known->link = link;
            if (panel)
                panel->SetIndex(name, index, link);
            known->isNew =
                !engine::files::Exists(BannerPicture::CacheFile(savePathRaw_, version, name));
            return;
        }
        // This erases the entry that `known` points to, so `known` must not be used from here on.
        RemoveAndDeleteBanner(name);
        isNew = false;
    }
    BannerInfo banner;
    banner.name = name;
    banner.version = version;
    banner.link = link;
    banner.originalURL = originalUrl;
    banner.index = index;
    banner.isNew = isNew;
    banners_.push_back(banner);
    // The path is passed on even if the picture is not on disk yet; DownloadBanner calls the
    // panel's AddBanner again once it has stored the file.
    if (panel)
        panel->AddBanner(name, link, CacheFileOf(banner), index);
}

// `name` may point into the very entry being removed, as it does when ParseData calls this. The
// erase therefore has to stay last, after the panel call and after the file path has been built.
void CrossPromo::RemoveAndDeleteBanner(std::string_view name) {
    auto it = std::find_if(banners_.begin(), banners_.end(),
                           [&](const BannerInfo& b) { return b.name == name; });
    if (it == banners_.end())
        return;
    if (CrossPromoUI* panel = uiComponent())
        panel->RemoveBanner(name);
    const std::filesystem::path file = CacheFileOf(*it);
    if (engine::files::Exists(file) && !engine::files::Remove(file))
        engine::Log::Warning("CrossPromo: cannot delete " + file.string());
    banners_.erase(it);
}

void CrossPromo::SaveList() const {
    if (options_.pathSaveFile.empty())
        return;
    // The first line is version|language, such as "7|en"; each further line is
    // link|address|name|version. ParseData reads this text back on the next Init.
    std::string text = std::to_string(dataVersion_) + "|" + options_.language + "\n";
    for (const BannerInfo& banner : banners_)
        text += banner.link + "|" + banner.originalURL + "|" + banner.name + "|" +
                std::to_string(banner.version) + "\n";
    std::string error;
    if (!engine::files::WriteUtf16Text(options_.pathSaveFile, text, &error))
        engine::Log::Error("CrossPromo: cannot write " + options_.pathSaveFile + ": " + error);
}

void CrossPromo::StartListLoader() {
    if (loader_ != 0)
        StopRoutine(loader_);
    loader_ = StartRoutine(LoadServerList());
}

void CrossPromo::Update() {
    // The counter stands still while a list or a picture is loading, so a refresh cannot start in
    // the middle of one. With an interval of 60, the next request starts once more than 60 seconds
    // have added up in the upToDate state. An interval of zero or less turns refreshing off.
    if (state_ != LoadingState::upToDate || options_.refreshInterval <= 0)
        return;
    refreshCounter_ += engine::Engine::Current().time().deltaTime();
    if (refreshCounter_ > options_.refreshInterval) {
        refreshCounter_ = 0;
        StartListLoader();
    }
}

// Asks for the list in the configured language and, when a request fails or its list is refused,
// in the fallback languages in turn. Each way out sets state_ to upToDate, because Update would
// otherwise never start another refresh.
engine::Routine CrossPromo::LoadServerList() {
    state_ = LoadingState::loadingServerList;
    engine::Log::Info("CrossPromo: LoadServerList");
    if (serverURL.empty()) {
        engine::Log::Info("CrossPromo: no service address is set; no banner list is loaded");
        state_ = LoadingState::upToDate;
        co_return;
    }
    if (!IsHttps(serverURL)) {
        engine::Log::Warning("CrossPromo: the service address '" + serverURL +
                             "' is not an https address; no banner list is loaded");
        state_ = LoadingState::upToDate;
        co_return;
    }
    std::string language = options_.language;
    // The bound ends the loop even if the fallback languages should lead back to one another;
    // normally it ends when FallbackLanguage has nothing more to offer.
    for (int attempt = 0; attempt < kMaxListRequests; ++attempt) {
        while (!Web().IsNetworkReachable())
            co_await engine::WaitSecondsRealtime{kOfflineWaitSeconds};
        const std::string address =
            ServiceAddress(serverURL, options_.id, language, options_.platform);
        auto request = Web().Get(address, {}, Limits(kMaxListBytes, listTimeout));
        while (!request->isDone())
            co_await engine::NextFrame{};
        if (!request->ok())
            engine::Log::Warning("CrossPromo: banner list " + address + ": " + request->error());
        else if (ParseData(request->text(), false)) {
            languageUsed_ = language;
            // Set before the routine is started, because DownloadBanner puts loadingBanner there
            // and an assignment after the start could overwrite it.
            state_ = LoadingState::upToDate;
            StartRoutine(DownloadBanner());
            co_return;
        }
        std::optional<std::string> fallback = FallbackLanguage(language);
        if (!fallback)
            break;
        language = std::move(*fallback);
    }
    state_ = LoadingState::upToDate;
}

engine::Routine CrossPromo::DownloadBanner() {
    state_ = LoadingState::loadingBanner;
    engine::Log::Info("CrossPromo: DownloadBanner");
    if (savePathRaw_.empty()) {
        engine::Log::Warning("CrossPromo: no save folder; banner pictures are not downloaded");
        state_ = LoadingState::upToDate;
        co_return;
    }
    // Works on a copy because banners_ can change while this routine waits, and a loop over the
    // vector itself would then be left with invalid iterators.
    const std::vector<BannerInfo> wanted = banners_;
    for (const BannerInfo& banner : wanted) {
        while (!Web().IsNetworkReachable())
            co_await engine::WaitSecondsRealtime{kOfflineWaitSeconds};
        const std::filesystem::path file = CacheFileOf(banner);
        // The file name contains the version, so an existing file is already the right picture and
        // only new or updated banners are fetched.
        if (engine::files::Exists(file))
            continue;
        // Each picture gets up to kPictureAttempts tries; after the last failure the loop moves
        // on, so one bad picture does not hold up the others.
        for (int attempt = 1; attempt <= kPictureAttempts; ++attempt) {
            while (!Web().IsNetworkReachable())
                co_await engine::WaitSecondsRealtime{kOfflineWaitSeconds};
            auto request =
                Web().Get(banner.originalURL, {}, Limits(kMaxPictureBytes, pictureTimeout));
            while (!request->isDone())
                co_await engine::NextFrame{};
            // Starts with the request's own error, which Store replaces if the download worked but
            // the picture was refused; the warning below thus names the step that failed.
            std::string error = request->error();
            if (request->ok() && BannerPicture::Store(request->bytes(), file, error)) {
                if (CrossPromoUI* panel = uiComponent())
                    panel->AddBanner(banner.name, banner.link, file, banner.index);
                break;
            }
            engine::Log::Warning("CrossPromo: banner picture " + banner.name + " (attempt " +
                                 std::to_string(attempt) + "): " + error);
        }
    }
    state_ = LoadingState::upToDate;
}

}  // namespace game::CrossPromo
