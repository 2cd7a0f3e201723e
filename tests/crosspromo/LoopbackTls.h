#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/web/WebTransport.h"
#include "support/TestSupport.h"

namespace crosspromo_test {

// A certificate for 127.0.0.1 made at test time, with its key, as PEM files.
class TestCertificate {
  public:
    TestCertificate();
    const std::filesystem::path& certFile() const { return cert_; }
    const std::filesystem::path& keyFile() const { return key_; }

  private:
    testing_support::TempDir dir_;
    std::filesystem::path cert_;
    std::filesystem::path key_;
};

// What the server answers for a path.
struct Reply {
    enum class Kind { Body, Redirect, Endless, Huge } kind = Kind::Body;
    int status = 200;
    std::string body;  // the body, or the redirect's target
    std::string contentType = "text/plain";

    static Reply Ok(std::string body, std::string type = "text/plain") {
        return {Kind::Body, 200, std::move(body), std::move(type)};
    }
    static Reply Status(int status, std::string body) {
        return {Kind::Body, status, std::move(body), "text/html"};
    }
    static Reply RedirectTo(std::string target) {
        return {Kind::Redirect, 302, std::move(target), "text/plain"};
    }
    // A body that never ends: a little more every few milliseconds.
    static Reply Endless() { return {Kind::Endless, 200, {}, "text/plain"}; }
    // A body that says it is 1 GiB long and keeps sending until the client gives up.
    static Reply Huge() { return {Kind::Huge, 200, {}, "image/png"}; }
};

// An HTTPS server on 127.0.0.1 at a free port for the length of a test. Routes can change
// while it runs; unknown paths get 404.
class TlsServer {
  public:
    explicit TlsServer(const TestCertificate& certificate);
    ~TlsServer();
    TlsServer(const TlsServer&) = delete;
    TlsServer& operator=(const TlsServer&) = delete;

    void Route(const std::string& path, Reply reply);
    std::string Url(const std::string& pathAndQuery) const;
    std::vector<std::string> requested() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Carries the engine's web requests over HTTPS with the test certificate as the only trusted
// one (the server's name and chain are checked), keeping each request's body and time limits
// and following only http and https redirects.
class TlsTransport final : public engine::WebTransport {
  public:
    explicit TlsTransport(std::filesystem::path trustedCert);
    ~TlsTransport() override;
    void Start(const engine::WebRequestPtr& request) override;
    void Poll() override;

  private:
    struct Job {
        engine::WebRequestPtr request;
        std::future<engine::WebResult> result;
    };
    std::filesystem::path trusted_;
    std::vector<Job> jobs_;
};

}  // namespace crosspromo_test
