/*
 * Runs the promotion service against a TLS server on loopback and checks what reaches its banners,
 * its buttons and the save folder. A test registers replies with server.Route(), then Start()
 * calls Init() and steps frames until the service reports that it is up to date. Requests go
 * through the engine's WebClient, whose transport the fixture swaps for one that trusts the test
 * certificate. The server's record of requested paths shows which lists were asked for and in what
 * order. Routes have to be in place before Start(), since an unknown path is answered with 404.
 */
#include <gtest/gtest.h>

#include "LoopbackTls.h"
#include "PromoFixture.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/web/WebClient.h"

namespace cp = game::CrossPromo;
using crosspromo_test::Reply;
using crosspromo_test::SmallPng;

namespace {

std::string ListPath(const std::string& language) {
    return "/crosspromotions/pupteria_" + language + "_googleplay.txt";
}

class CrossPromoOverTls : public crosspromo_test::PromoFixture {
  protected:
    // The transport and the address must be set before Init(), which starts the first list
    // request.
    CrossPromoOverTls() {
        auto& web = t.engine().Service<engine::WebClient>();
        web.SetTransport(std::make_unique<crosspromo_test::TlsTransport>(certificate.certFile()));
        web.SetNetworkReachable(true);
        promo->serverURL = server.Url("/crosspromotions/");
        // Short timeouts keep the case of a list that never ends from holding up the run.
        promo->listTimeout = 1;
        promo->pictureTimeout = 1;
    }

    // A service line for a picture served at `path` with `version`.
    std::string Line(const std::string& link, const std::string& path, int version) const {
        // The version travels as the query, as in /puppy.png?17. The server looks up the path
        // without its query, so a route for /puppy.png answers for every version.
        return link + "|" + server.Url(path + "?" + std::to_string(version));
    }
    // Leaves out picture requests and keeps the order of arrival, so a test can compare the whole
    // chain of languages.
    std::vector<std::string> ListRequests() const {
        std::vector<std::string> lists;
        for (const std::string& path : server.requested())
            if (path.rfind("/crosspromotions/", 0) == 0)
                lists.push_back(path);
        return lists;
    }
    // Init() has to succeed before frames are run. The wait also ends when no list was accepted,
    // so true does not mean that banners exist. The default of -1 asks for no refresh.
    bool Start(const std::string& language, float refresh = -1) {
        cp::Options options = MakeOptions(language);
        options.refreshInterval = refresh;
        return cp::CrossPromo::Init(options) && RunUntil([&] { return UpToDate(); });
    }

    // Must stay declared before the server, which reads the certificate and key files while it is
    // being constructed.
    crosspromo_test::TestCertificate certificate;
    crosspromo_test::TlsServer server{certificate};
};

TEST_F(CrossPromoOverTls, DownloadsTheListAndCachesItsPicturesAsPng) {
    server.Route(ListPath("de"),
                 Reply::Ok("12\n" + Line("https://example.org/game", "/puppy.png", 17)));
    server.Route("/puppy.png", Reply::Ok(SmallPng(8, 6), "image/png"));
    ASSERT_TRUE(Start("de"));

    ASSERT_EQ(promo->banners().size(), 1u);
    const cp::BannerInfo& banner = promo->banners()[0];
    // The name changes from png to jpg, but the bytes in the cache are still a PNG, as the
    // signature check below shows.
    EXPECT_EQ(banner.name, "puppy.jpg");
    EXPECT_EQ(banner.version, 17);
    EXPECT_EQ(banner.link, "https://example.org/game");
    EXPECT_EQ(banner.index, 1);
    EXPECT_TRUE(banner.isNew);
    EXPECT_EQ(promo->languageUsed(), "de");
    // A cached picture is named by version and name, so version 17 of puppy.jpg becomes
    // 17_puppy.jpg.
    EXPECT_EQ(SavedFiles(), (std::vector<std::string>{"17_puppy.jpg", "crosspromo.sav"}));
    const engine::ReadResult cached = engine::files::ReadAll(t.saveDir() / "17_puppy.jpg");
    EXPECT_EQ(cached.data.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // The save file adds to the served line the two values worked out from its address, the name
    // and the version, and its first line adds the language that was asked for.
    EXPECT_EQ(engine::files::ReadUtf16Text(SaveFile()).data,
              "12|de\nhttps://example.org/game|" + server.Url("/puppy.png?17") + "|puppy.jpg|17\n");
    ASSERT_NE(ButtonOf("puppy.jpg"), nullptr);
    EXPECT_EQ(ui->numNew(), 1);

    // Without a refresh interval the list is asked for once only.
    t.Frames(200, 1.0f);
    // 200 frames of one second each have passed by now.
    EXPECT_EQ(ListRequests().size(), 1u);
}

TEST_F(CrossPromoOverTls, AListNoNewerThanTheSavedOneFallsBackToEnglish) {
    // Version 12 is already saved, so the German list with 12 brings nothing new and the English
    // one is tried. That one has 13 and is accepted.
    ASSERT_TRUE(engine::files::WriteUtf16Text(SaveFile(), "12|de\n"));
    server.Route(ListPath("de"), Reply::Ok("12\n" + Line("https://example.org/de", "/de.png", 1)));
    server.Route(ListPath("en"), Reply::Ok("13\n" + Line("https://example.org/en", "/en.png", 2)));
    server.Route("/en.png", Reply::Ok(SmallPng(4, 4), "image/png"));
    ASSERT_TRUE(Start("de"));
    EXPECT_EQ(ListRequests(), (std::vector<std::string>{ListPath("de"), ListPath("en")}));
    EXPECT_EQ(promo->dataVersion(), 13);
    EXPECT_EQ(promo->languageUsed(), "en");
    ASSERT_EQ(promo->banners().size(), 1u);
    EXPECT_EQ(promo->banners()[0].name, "en.jpg");
}

TEST_F(CrossPromoOverTls, WalksTheFallbackLanguagesAndStops) {
    // No route is set, so each list request gets a 404 and the service moves on until "en", which
    // has no fallback.
    ASSERT_TRUE(Start("pt-br"));
    EXPECT_EQ(ListRequests(),
              (std::vector<std::string>{ListPath("pt-br"), ListPath("pt"), ListPath("en")}));
    EXPECT_TRUE(promo->banners().empty());
    EXPECT_TRUE(SavedFiles().empty());  // nothing accepted, nothing written
}

// The list is asked for again after the refresh interval; a banner the newer list no longer
// names loses its button and its picture.
TEST_F(CrossPromoOverTls, RefreshDropsBannersTheNewListNoLongerHas) {
    server.Route(ListPath("de"), Reply::Ok("12\n" + Line("https://a.example", "/a.png", 1) + "\n" +
                                           Line("https://b.example", "/b.png", 1)));
    server.Route("/a.png", Reply::Ok(SmallPng(4, 4), "image/png"));
    server.Route("/b.png", Reply::Ok(SmallPng(4, 4), "image/png"));
    ASSERT_TRUE(Start("de", 60));
    ASSERT_EQ(SavedFiles(), (std::vector<std::string>{"1_a.jpg", "1_b.jpg", "crosspromo.sav"}));
    ASSERT_NE(ButtonOf("a.jpg"), nullptr);

    // The newer list drops a.jpg and keeps b.jpg at picture version 1 with a new link, so the
    // cached file 1_b.jpg remains valid while the banner's link must change.
    server.Route(ListPath("de"), Reply::Ok("13\n" + Line("https://b.example/new", "/b.png", 1)));
    // 55 seconds stay below the interval of 60, so the second request must not have gone out yet.
    t.Frames(55, 1.0f);
    EXPECT_EQ(ListRequests().size(), 1u);  // not yet
    ASSERT_TRUE(RunUntil([&] { return promo->dataVersion() == 13 && UpToDate(); }, 1.0f));
    EXPECT_EQ(ListRequests().size(), 2u);
    t.Frames(1);
    EXPECT_EQ(SavedFiles(), (std::vector<std::string>{"1_b.jpg", "crosspromo.sav"}));
    EXPECT_EQ(ButtonOf("a.jpg"), nullptr);
    ASSERT_EQ(ui->banners().size(), 1u);
    EXPECT_EQ(ui->banners()[0].link, "https://b.example/new");
    // b.jpg was on the second line of the old list and is on the first of the new one.
    EXPECT_EQ(promo->banners()[0].index, 1);
}

// Whatever the server sends, the game goes on, writes nothing but its own files into the save
// folder and nothing anywhere else.
TEST_F(CrossPromoOverTls, AHostileServerLeavesTheDiskClean) {
    const std::string good = Line("https://ok.example", "/ok.png", 5);
    // A refused list leaves the folder empty. An accepted list whose line or picture is refused
    // still leaves crosspromo.sav, but no picture. In the case of the picture too large to decode,
    // the first 16 bytes of a real PNG are followed by 00 00 27 10 twice, which is a width and
    // height of 10000, above the limit of 4096.
    struct Case {
        const char* what;
        Reply list;
        Reply picture;
        std::vector<std::string> files;  // what the save folder holds afterwards
        const char* logged;
    } cases[] = {
        {"an HTML page",
         Reply::Ok("<!DOCTYPE html><html><body>Sorry</body></html>", "text/html"),
         Reply::Ok(""),
         {},
         "server data empty"},
        {"an error page", Reply::Status(500, "12\n" + good), Reply::Ok(""), {}, "HTTP status 500"},
        {"a truncated list",
         Reply::Ok("12\nhttps://ok.example|" + server.Url("/ok.pn")),
         Reply::Ok(""),
         {"crosspromo.sav"},
         "without picture name and version"},
        {"a 1 GB list", Reply::Huge(), Reply::Ok(""), {}, "larger than 65536 bytes"},
        {"a list that never ends", Reply::Endless(), Reply::Ok(""), {}, "timed out"},
        {"a list redirected to a file",
         Reply::RedirectTo("file:///etc/passwd"),
         Reply::Ok(""),
         {},
         "refused"},
        {"names leaving the folder",
         Reply::Ok("12\nhttps://x|" + server.Url("/..?5") + "\nhttps://x|" +
                   server.Url("/a\\..\\..\\evil.png?5")),
         Reply::Ok(SmallPng(2, 2), "image/png"),
         {"crosspromo.sav"},
         "refused the banner picture name"},
        {"a broken picture",
         Reply::Ok("12\n" + good),
         Reply::Ok("\x89PNG\r\n\x1a\nbroken", "image/png"),
         {"crosspromo.sav"},
         "attempt 10"},
        {"a 1 GB picture",
         Reply::Ok("12\n" + good),
         Reply::Huge(),
         {"crosspromo.sav"},
         "larger than 4194304 bytes"},
        {"a picture too large to decode",
         Reply::Ok("12\n" + good),
         Reply::Ok(
             SmallPng(1, 1).substr(0, 16) + std::string("\x00\x00\x27\x10\x00\x00\x27\x10", 8),
             "image/png"),
         {"crosspromo.sav"},
         "refused (at most 4096 x 4096)"},
        {"a picture redirected to a file",
         Reply::Ok("12\n" + good),
         Reply::RedirectTo("file:///etc/passwd"),
         {"crosspromo.sav"},
         "refused"},
    };
    for (const Case& c : cases) {
        // A crosspromo.sav left by the case before would hold version 12, and the next list, also
        // 12, would then count as not newer.
        for (const std::string& name : SavedFiles())
            std::filesystem::remove(t.saveDir() / name);
        // No English list is routed, so after a refused German list the fallback ends in a 404 and
        // nothing is saved.
        server.Route(ListPath("de"), c.list);
        server.Route("/ok.png", c.picture);
        server.Route("/evil.png", c.picture);
        // A new capture per case, so a message from an earlier case cannot satisfy the check.
        engine::ScopedLogCapture log;
        ASSERT_TRUE(Start("de")) << c.what;
        EXPECT_EQ(SavedFiles(), c.files) << c.what;
        EXPECT_TRUE(log.Contains(c.logged)) << c.what;
        // Cache names start with the version, so a file that got out under this name would be
        // 5_evil.jpg one folder up.
        EXPECT_FALSE(std::filesystem::exists(t.saveDir().parent_path() / "5_evil.jpg")) << c.what;
        EXPECT_TRUE(ui->banners().empty()) << c.what;
    }
}

TEST_F(CrossPromoOverTls, AServiceAddressThatIsNotHttpsIsNotContacted) {
    promo->serverURL = "http://127.0.0.1:1/crosspromotions/";
    engine::ScopedLogCapture log;
    // Start() still succeeds, because a service with no usable address has nothing to wait for.
    ASSERT_TRUE(Start("de"));
    EXPECT_TRUE(log.Contains("is not an https address"));
    promo->serverURL.clear();
    ASSERT_TRUE(Start("de"));
    EXPECT_TRUE(log.Contains("no service address is set"));
    EXPECT_TRUE(server.requested().empty());
}

}  // namespace
