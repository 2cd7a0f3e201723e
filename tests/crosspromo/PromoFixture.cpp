/*
 * Builds the cross-promotion template in a headless engine and gives tests the handles to drive
 * it. The constructor registers the component types, loads the template and keeps pointers into
 * it; clicks, state checks and banner lookups go through those pointers, so they need a loaded
 * template. Tests configure the module with the options made here, then step frames until a
 * condition holds.
 */
#include "PromoFixture.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "crosspromo/CrossPromoComponents.h"
#include "crosspromo/CrossPromoStarter.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/image/PngCodec.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiComponents.h"

namespace crosspromo_test {

namespace cp = game::CrossPromo;

PromoFixture::PromoFixture() {
    engine::RegisterUiComponents(t.engine().components());
    cp::RegisterCrossPromoComponents(t.engine().components());
    root = t.engine().loader().Instantiate("templates/crosspromo/crosspromo.json");
    // root, promo and ui stay null when the template does not load, so a test checks root before
    // it touches the module.
    if (root == nullptr)
        return;
    root->GetComponent<cp::CrossPromoStarter>()->SetEnabled(false);
    promo = root->GetComponent<cp::CrossPromo>();
    ui = promo->ui.get();
}

cp::Options PromoFixture::MakeOptions(std::string language) const {
    cp::Options options;
    options.id = "pupteria";
    options.platform = cp::PlatformID::google;
    options.language = std::move(language);
    options.pathSaveFile = SaveFile().string();
    options.textStartButton = "News";
    options.urlFacebookBrowser = "https://social.example/pupteria";
    return options;
}

// The condition is tested before the first frame, so one that already holds costs none. The limit
// runs on the wall clock, apart from engine time: 30 passes at the default step are one engine
// second but may take far less real time.
bool PromoFixture::RunUntil(const std::function<bool()>& done, float step, double seconds) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        t.Frames(1, step);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool PromoFixture::UpToDate() const {
    return promo->state() == cp::CrossPromo::LoadingState::upToDate;
}

std::vector<std::string> PromoFixture::SavedFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(t.saveDir()))
        if (entry.path().filename() != "preferences.json")
            names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting lets tests compare against a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

engine::SceneObject* PromoFixture::ButtonOf(const std::string& name) const {
    for (const auto& banner : ui->banners())
        if (banner.name == name)
            return banner.obj.get();
    return nullptr;
}

void PromoFixture::Click(engine::SceneObject* button) {
    ASSERT_NE(button, nullptr);
    button->GetComponent<engine::Button>()->onClick.Invoke();
}

std::string SmallPng(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4), 0);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = 238;
        rgba[i + 1] = 111;
        rgba[i + 2] = 87;
        rgba[i + 3] = 255;
    }
    return engine::EncodePng(width, height, rgba).bytes;
}

}  // namespace crosspromo_test
