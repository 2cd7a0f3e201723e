/*
 * Runs the web client against a local server and a canned transport, and checks results, failure
 * texts, redirects, callbacks and shutdown. The tests start requests with Get, then poll, directly
 * or through engine frames, until the results are in. They read status, text, error and final
 * address from the request object, which stays readable after it is done. The last test works one
 * layer lower: it drives the curl transport without a client and checks what its destructor does
 * with open requests.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "LoopbackServer.h"
#include "platform/Log.h"
#include "platform/web/CannedWebTransport.h"
#include "platform/web/CurlTransport.h"
#include "platform/web/WebClient.h"
#include "support/TestSupport.h"

namespace {

using namespace std::chrono_literals;
using Server = web_test::LoopbackServer;

// The 600 bytes run through 0 to 255 twice and then 0 to 87. Zeros sit at offsets 0, 256 and 512,
// so a body treated as a C string would come out empty.
std::string Binary() {
    std::string bytes;
    for (int i = 0; i < 600; ++i)
        bytes += static_cast<char>(i % 256);  // includes zero bytes
    return bytes;
}

class WebClientTest : public ::testing::Test {
  protected:
    // Polls until the request is done. The limit only keeps a broken client from hanging the
    // test run; it is far above any time the requests here take.
    void Wait(const engine::WebRequestPtr& request) {
        const auto giveUp = std::chrono::steady_clock::now() + 20s;
        while (!request->isDone() && std::chrono::steady_clock::now() < giveUp) {
            web.Poll();
            std::this_thread::sleep_for(1ms);
        }
        // A failed ASSERT in a helper leaves only the helper. After a timeout the calling test
        // goes on, and its own checks then run on an unfinished request.
        ASSERT_TRUE(request->isDone()) << request->url();
    }

    // Members are built in declaration order, so this has to stand before the server, whose route
    // table copies it.
    const std::string big = std::string(64 * 1024, 'x');
    web_test::LoopbackServer server{{
        {"/text", Server::Send(200, "hello puppy", {{"Content-Type", "text/plain"}})},
        {"/bytes", Server::Send(200, Binary())},
        {"/never", Server::Silent()},
        {"/big", Server::Send(200, big)},
        {"/big-chunked", Server::Chunked(big)},
        {"/to-file", Server::Send(302, "", {{"Location", "file:///etc/passwd"}})},
        {"/to-ftp", Server::Send(302, "", {{"Location", "ftp://127.0.0.1/banner.png"}})},
        {"/to-text", Server::Send(302, "moved", {{"Location", "/text"}})},
        {"/loop", Server::Send(302, "", {{"Location", "/loop"}})},
    }};
    // Declared last and therefore destroyed first: the client is gone before the server it talks
    // to shuts down.
    engine::WebClient web;
};

TEST_F(WebClientTest, TextAndBytesArrive) {
    // Both requests are started before the first wait, and polling for one may finish the other as
    // well.
    auto text = web.Get(server.Url("/text"));
    auto bytes = web.Get(server.Url("/bytes"));
    Wait(text);
    Wait(bytes);
    ASSERT_TRUE(text->ok()) << text->error();
    EXPECT_EQ(text->statusCode(), 200);
    EXPECT_EQ(text->text(), "hello puppy");
    ASSERT_TRUE(bytes->ok()) << bytes->error();
    EXPECT_EQ(bytes->text(), Binary());
    EXPECT_EQ(bytes->bytes().size(), 600u);
    EXPECT_EQ(web.pending(), 0u);
}

// The expected status is that of the last reply received: 0 when none came, 200 when the body was
// over the limit, and 302 when a redirect was refused or there were too many. Each failure must
// also be logged as a warning with the same text.
TEST_F(WebClientTest, FailuresSayWhy) {
    struct Case {
        const char* path;
        engine::WebRequestOptions options;
        long status;
        const char* error;
    };
    engine::WebRequestOptions shortWait;
    shortWait.timeout = 150ms;
    engine::WebRequestOptions smallBody;
    // The big body has 65536 bytes. The chunked route sends it without a length, so there the
    // limit can be applied only to the bytes as they arrive.
    smallBody.maxBodyBytes = 1000;
    const Case cases[] = {
        {"/missing", {}, 404, "HTTP status 404"},
        {"/never", shortWait, 0, "timed out after 150 ms"},
        {"/big", smallBody, 200, "larger than 1000 bytes"},
        {"/big-chunked", smallBody, 200, "larger than 1000 bytes"},
        {"/to-file", {}, 302, "redirect to 'file:///etc/passwd' refused"},
        {"/to-ftp", {}, 302, "redirect to 'ftp://127.0.0.1/banner.png' refused"},
        {"/loop", {}, 302, "more than 5 redirects"},
    };
    for (const auto& c : cases) {
        engine::ScopedLogCapture log;
        auto request = web.Get(server.Url(c.path), {}, c.options);
        Wait(request);
        EXPECT_FALSE(request->ok()) << c.path;
        EXPECT_EQ(request->statusCode(), c.status) << c.path;
        EXPECT_NE(request->error().find(c.error), std::string::npos)
            << c.path << ": " << request->error();
        EXPECT_TRUE(log.Contains(c.error, engine::LogLevel::Warning)) << c.path;
    }
}

// The Location header is the relative "/text", which has to be resolved against the server's
// address. The result describes the last hop: the 302's own body "moved" does not appear in the
// text, and finalUrl gives the address that answered.
TEST_F(WebClientTest, RedirectToAnotherHttpPathIsFollowed) {
    auto request = web.Get(server.Url("/to-text"));
    Wait(request);
    ASSERT_TRUE(request->ok()) << request->error();
    EXPECT_EQ(request->text(), "hello puppy");
    EXPECT_EQ(request->finalUrl(), server.Url("/text"));
    EXPECT_EQ(server.requestedPaths(), (std::vector<std::string>{"/to-text", "/text"}));
}

TEST_F(WebClientTest, OnlyWebAddressesAreFetched) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "javascript:alert(1)",
                            "no address", "http:///nohost"}) {
        // A refused address still yields a request object that becomes done with an error, so a
        // caller handles it like a failed download.
        auto request = web.Get(url);
        Wait(request);
        EXPECT_FALSE(request->ok()) << url;
        EXPECT_NE(request->error().find("refused"), std::string::npos) << url;
    }
    EXPECT_TRUE(server.requestedPaths().empty());
}

TEST(WebClientInEngine, CallbacksRunOnceFromTheFramesPoll) {
    web_test::LoopbackServer server{{{"/text", Server::Send(200, "hi")}}};
    testing_support::TestEngine t;
    auto& web = t.engine().Service<engine::WebClient>();
    int calls = 0;
    std::string received;
    // The first callback starts another request, so the client has to accept a new Get while it is
    // handing over a result. The second request ends with 404 and its callback runs all the same,
    // which is how "|404" gets appended.
    web.Get(server.Url("/text"), [&](const engine::WebRequest& r) {
        ++calls;
        received = r.text();
        // A callback may start the next request.
        web.Get(server.Url("/missing"), [&](const engine::WebRequest& next) {
            ++calls;
            received += '|';
            received += std::to_string(next.statusCode());
        });
    });
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (calls < 2 && std::chrono::steady_clock::now() < giveUp) {
        t.Frames(1);
        std::this_thread::sleep_for(1ms);
    }
    // Further frames after both callbacks have run: one that ran a second time would push the
    // count past 2.
    t.Frames(3);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(received, "hi|404");
}

TEST(CannedWeb, AnswersAtTheNextPollAndRecordsAddresses) {
    auto canned = std::make_unique<engine::CannedWebTransport>();
    // Ownership moves into the client below. This plain pointer stays valid as long as the client
    // lives and is kept to read the recorded addresses.
    auto* transport = canned.get();
    transport->Answer("https://example.test/list.txt", "12|de");
    transport->Answer("https://example.test/gone.txt", "", 404);
    engine::WebClient web(std::move(canned));
    auto list = web.Get("https://example.test/list.txt");
    auto gone = web.Get("https://example.test/gone.txt");
    // No answer is set for this address. The request fails, yet it still counts among the three
    // recorded.
    auto unknown = web.Get("https://example.test/other.txt");
    EXPECT_FALSE(list->isDone());
    web.Poll();
    EXPECT_EQ(list->text(), "12|de");
    EXPECT_EQ(gone->error(), "HTTP status 404");
    EXPECT_FALSE(unknown->ok());
    EXPECT_EQ(transport->requested().size(), 3u);

    // Without an answer given, the operating system's.
    web.SetNetworkReachable(std::nullopt);
    EXPECT_EQ(web.IsNetworkReachable(), engine::HasNetworkInterface());
}

// The worker is told to stop even while it waits on a server that never answers; what was in
// flight ends as cancelled, and an answer that had arrived is still handed over.
TEST_F(WebClientTest, ATransportGoingAwayCancelsWhatIsInFlight) {
    // The requests are made by hand because no client is involved. Holding them outside the block
    // lets the test read them after the transport is gone.
    auto silent =
        std::make_shared<engine::WebRequest>(server.Url("/never"), engine::WebRequestOptions{});
    auto answered =
        std::make_shared<engine::WebRequest>(server.Url("/text"), engine::WebRequestOptions{});
    {
        // Poll is never called on this transport, so both outcomes checked after the block have to
        // come from its destructor.
        engine::CurlTransport transport;
        transport.Start(silent);
        transport.Start(answered);
        const auto giveUp = std::chrono::steady_clock::now() + 20s;
        // Both requests must have reached the server before the transport goes away; otherwise the
        // cancellation would not be tested on a worker that is waiting for a reply.
        while (server.requestedPaths().size() < 2 && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(50ms);  // time for the short answer to come back
        EXPECT_FALSE(silent->isDone());     // nothing is finished outside Poll
    }
    EXPECT_EQ(silent->error(), "cancelled");
    EXPECT_TRUE(answered->ok()) << answered->error();
    EXPECT_EQ(answered->text(), "hello puppy");
}

}  // namespace
