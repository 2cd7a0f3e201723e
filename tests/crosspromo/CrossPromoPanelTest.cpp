/*
 * Drives the promotion panel with simulated taps, keys and time, and checks which links the device
 * was asked to open. Open() writes a save file and cached pictures, initializes the service from
 * them and taps the start button, so a test begins with the panel in its full state. From there a
 * tap on a banner either opens its link at once or, in parental mode, brings up a gate that must
 * be held first. Time advances only as the tests step frames, which makes the delays exact.
 */
#include <gtest/gtest.h>

#include "PromoFixture.h"
#include "crosspromo/CrossPromoPopup.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/ui/Text.h"

namespace cp = game::CrossPromo;
using crosspromo_test::SmallPng;

namespace {

// A panel over a saved list with cached pictures: no service address, so nothing is downloaded.
class CrossPromoPanel : public crosspromo_test::PromoFixture {
  protected:
    // Returns void because the ASSERT macros need it. A failure in here ends Open() alone, not the
    // test that called it.
    void Open(bool parental) {
        // The fields are link, picture address, name and version. The four lines cover a normal
        // web link, a file link, an empty link and a banner without a cached picture.
        ASSERT_TRUE(engine::files::WriteUtf16Text(
            SaveFile(),
            "7|de\n"
            "https://game.example/a|https://cdn.example/a.png?2|a.jpg|2\n"
            "file:///etc/passwd|https://cdn.example/b.png?1|b.jpg|1\n"
            "|https://cdn.example/c.png?1|c.jpg|1\n"
            "https://game.example/gone|https://cdn.example/d.png?1|d.jpg|1\n"));
        // The names are version and banner name joined by an underscore. There is none for d.jpg,
        // so that banner gets no button.
        for (const char* cached : {"2_a.jpg", "1_b.jpg", "1_c.jpg"})
            ASSERT_TRUE(engine::files::AtomicReplace(t.saveDir() / cached, SmallPng(4, 4)));
        cp::Options options = MakeOptions();
        options.parentalMode = parental;
        ASSERT_TRUE(cp::CrossPromo::Init(options));
        cp::CrossPromo::SetState(cp::State::start);
        Click(ui->objStartButton.get());
        ASSERT_EQ(ui->state(), cp::State::full);
    }
    const std::vector<std::string>& Opened() { return t.device().openedUrls(); }
    cp::CrossPromoPopup& Popup() { return *ui->popup.get(); }
};

TEST_F(CrossPromoPanel, ShowsTheSavedBannersThatHaveAPicture) {
    Open(false);
    EXPECT_EQ(promo->dataVersion(), 7);
    EXPECT_EQ(promo->languageUsed(), "de");
    // The service keeps a banner without a picture; the panel leaves it out.
    EXPECT_EQ(promo->banners().size(), 4u);
    ASSERT_EQ(ui->banners().size(), 3u);  // d.jpg has no cached picture
    for (const auto& banner : ui->banners())
        EXPECT_TRUE(banner.loaded) << banner.name;
    EXPECT_EQ(ui->numNew(), 0);  // saved banners are not new
    EXPECT_TRUE(ui->objBanners.get()->activeSelf());
    EXPECT_FALSE(ui->objStartButton.get()->activeSelf());

    const auto data = cp::CrossPromo::GetBannerData();
    ASSERT_TRUE(data);
    EXPECT_EQ((*data)[0].sprite->width(), 4);
    // Banner data may carry a null sprite, here for d.jpg, so its users have to check for it.
    EXPECT_EQ((*data)[3].sprite, nullptr);
}

// The tap that opens the panel must not open a banner: taps are ignored for 0.7 s.
TEST_F(CrossPromoPanel, IgnoresBannerTapsJustAfterOpening) {
    Open(false);
    // 0.5 s after opening, still inside the 0.7 s. The three frames further down bring it to 0.8
    // s, and the same tap counts.
    t.Frames(5, 0.1f);
    Click(ButtonOf("a.jpg"));
    EXPECT_TRUE(Opened().empty());
    t.Frames(3, 0.1f);
    Click(ButtonOf("a.jpg"));
    EXPECT_EQ(Opened(), (std::vector<std::string>{"https://game.example/a"}));
}

TEST_F(CrossPromoPanel, OpensOnlyWebLinksAndTheSocialPageForNone) {
    Open(false);
    // One second takes the test past the time in which taps are ignored.
    t.Frames(10, 0.1f);
    engine::ScopedLogCapture log;
    Click(ButtonOf("b.jpg"));
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(log.Contains("only http and https"));
    Click(ButtonOf("c.jpg"));
    // The empty link of c.jpg and this button lead to the same page, hence two equal entries
    // below.
    Click(ui->objBtnFacebook.get());
    EXPECT_EQ(Opened(), (std::vector<std::string>{"https://social.example/pupteria",
                                                  "https://social.example/pupteria"}));
}

TEST_F(CrossPromoPanel, TheParentGateOpensALinkAfterFiveSecondsOfHolding) {
    Open(true);
    t.Frames(10, 0.1f);
    Click(ButtonOf("a.jpg"));
    ASSERT_TRUE(Popup().IsActive());
    EXPECT_EQ(Popup().link(), "https://game.example/a");
    Click(ButtonOf("c.jpg"));  // the panel behind the gate takes no taps
    EXPECT_EQ(Popup().link(), "https://game.example/a");

    Popup().OnDown();
    // 3 of the 5 seconds have been held, so the counter shows 2.
    t.Frames(30, 0.1f);
    EXPECT_EQ(Popup().textCounter->text, "2");
    Popup().OnUp();  // let go early: back to the start
    EXPECT_EQ(Popup().textCounter->text, "5");
    // Six seconds pass without holding, and the link stays closed: time counts only while the
    // button is down.
    t.Frames(60, 0.1f);
    EXPECT_TRUE(Opened().empty());

    Popup().OnDown();
    t.Frames(49, 0.1f);
    EXPECT_TRUE(Opened().empty());
    // 49 frames made 4.9 s and these two make 5.1 s. A single one would land on 5.0 s, where
    // rounding of the 0.1 steps could decide the result.
    t.Frames(2, 0.1f);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"https://game.example/a"}));
    EXPECT_FALSE(Popup().IsActive());
}

TEST_F(CrossPromoPanel, BackKeyClosesTheGateThenThePanel) {
    Open(true);
    t.Frames(10, 0.1f);
    Click(ui->objBtnFacebook.get());
    ASSERT_TRUE(Popup().IsActive());
    // A frame runs after the key goes down and another after it comes up, so the second call is a
    // new press and not a key still held.
    auto pressEscape = [&] {
        t.input().Push(engine::KeyDown{engine::Key::Escape});
        t.Frames(1);
        t.input().Push(engine::KeyUp{engine::Key::Escape});
        t.Frames(1);
    };
    pressEscape();
    EXPECT_FALSE(Popup().IsActive());
    EXPECT_EQ(ui->state(), cp::State::full);
    pressEscape();
    EXPECT_EQ(ui->state(), cp::State::start);
    EXPECT_TRUE(Opened().empty());
}

TEST_F(CrossPromoPanel, CallsBeforeInitWarn) {
    engine::ScopedLogCapture log;
    cp::CrossPromo::SetState(cp::State::full);
    // Without Init() the caller gets a banner with an empty name instead of a failure.
    EXPECT_TRUE(cp::CrossPromo::LoadSingleBanner().name.empty());
    EXPECT_FALSE(cp::CrossPromo::Init(std::nullopt));
    EXPECT_TRUE(log.Contains("SetState() - CrossPromo not initialized!"));
    EXPECT_TRUE(log.Contains("LoadSingleBanner() - CrossPromo not initialized!"));
    EXPECT_TRUE(log.Contains("CrossPromo - Init(): empty options!"));
}

}  // namespace
