#include "LoopbackTls.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdio>
#include <regex>

#include "platform/web/WebRequest.h"

namespace crosspromo_test {

namespace {

using Clock = std::chrono::steady_clock;

// The certificate is passed as both issuer and subject, since it signs itself. X509_add_ext()
// stores a copy, so the extension made here has to be freed.
void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

struct UrlParts {
    std::string scheme, host, target;
    int port = 0;
};

std::optional<UrlParts> Split(const std::string& url) {
    static const std::regex kUrl(R"(^([a-zA-Z]+)://([^/:]+):(\d+)(/.*)?$)");
    std::smatch m;
    if (!std::regex_match(url, m, kUrl))
        return std::nullopt;
    return UrlParts{m[1], m[2], m[4].matched ? std::string(m[4]) : "/", std::stoi(m[3])};
}

// Each turn of the loop is one request, and a redirect starts another. It works on copies made by
// std::async, so it shares no data with the request object.
engine::WebResult Fetch(std::string url, const engine::WebRequestOptions& options,
                        const std::filesystem::path& trusted) {
    engine::WebResult result;
    // Set once, so a chain of redirects shares one time limit.
    const auto deadline = Clock::now() + options.timeout;
    for (int hop = 0;; ++hop) {
        // Clears the status and body that a redirect answer left behind.
        result = {};
        result.finalUrl = url;
        const std::optional<UrlParts> parts = Split(url);
        if (!parts || parts->scheme != "https") {
            result.error = "only https addresses on loopback are served in this test";
            return result;
        }
        httplib::SSLClient client(parts->host, parts->port);
        client.set_ca_cert_path(trusted.string().c_str());
        client.enable_server_certificate_verification(true);
        client.set_connection_timeout(1, 0);
        client.set_read_timeout(1, 0);
        std::string location;
        bool tooLarge = false;
        bool late = false;
        auto answer = client.Get(
            parts->target,
            [&](const httplib::Response& response) {
                result.status = response.status;
                location = response.get_header_value("Location");
                return true;
            },
            [&](const char* data, std::size_t length) {
                // Tested before appending, so the body never grows past the limit however much the
                // server sends.
                if (result.body.size() + length > options.maxBodyBytes) {
                    tooLarge = true;
                    return false;
                }
                // The read timeout above only notices silence. A server that keeps sending small
                // pieces is stopped by this check.
                if (Clock::now() > deadline) {
                    late = true;
                    return false;
                }
                result.body.append(data, length);
                return true;
            });
        // Returning false from the receiver also makes the transfer fail, so both flags are looked
        // at before the general failure, which would hide the real reason.
        if (tooLarge) {
            result.error =
                "response body larger than " + std::to_string(options.maxBodyBytes) + " bytes";
            return result;
        }
        if (late || Clock::now() > deadline) {
            result.error = "timed out";
            return result;
        }
        if (!answer) {
            result.error = "transfer failed: " + httplib::to_string(answer.error());
            return result;
        }
        // A redirect status without a Location falls through and is reported as an HTTP status
        // error.
        if (result.status >= 300 && result.status < 400 && !location.empty()) {
            if (!engine::IsWebAddress(location)) {
                result.error = "redirect to '" + location + "' refused";
                return result;
            }
            // With a maximum of 3, the redirects at hops 0, 1 and 2 are followed and one at hop 3
            // is an error.
            if (hop >= options.maxRedirects) {
                result.error = "too many redirects";
                return result;
            }
            url = location;
            continue;
        }
        // The body stays in the result next to the error, so a caller has to look at the error
        // first. A 500 can carry a well-formed list.
        if (result.status < 200 || result.status >= 300)
            result.error = "HTTP status " + std::to_string(result.status);
        return result;
    }
}

}  // namespace

// Makes a self-signed certificate, valid for a day, and writes it and its key as PEM files,
// because both server and client take file paths.
TestCertificate::TestCertificate() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    // The field counts from zero, so 2 means X.509 version 3, which extensions require.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Starts a minute in the past, so a small clock difference does not make it not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert, NID_key_usage, "critical,digitalSignature,keyCertSign");
    // The client checks the host against this entry, so it must match the address that Url() gives
    // out.
    AddExtension(cert, NID_subject_alt_name, "IP:127.0.0.1");
    // Has to come last, as the signature covers the fields set above.
    X509_sign(cert, key, EVP_sha256());

    cert_ = dir_.path() / "cert.pem";
    key_ = dir_.path() / "key.pem";
    if (FILE* out = std::fopen(cert_.c_str(), "w")) {
        PEM_write_X509(out, cert);
        std::fclose(out);
    }
    if (FILE* out = std::fopen(key_.c_str(), "w")) {
        PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
        std::fclose(out);
    }
    X509_free(cert);
    EVP_PKEY_free(key);
}

// Shared between the test's thread and the server's threads: the lock guards the routes and the
// request record, and the stop flag is atomic.
struct TlsServer::Impl {
    httplib::SSLServer server;
    std::thread thread;
    int port = 0;
    std::atomic<bool> stopping{false};
    mutable std::mutex lock;
    std::map<std::string, Reply> routes;
    std::vector<std::string> requested;

    explicit Impl(const TestCertificate& certificate)
        : server(certificate.certFile().c_str(), certificate.keyFile().c_str()) {}

    void Answer(const httplib::Request& request, httplib::Response& response) {
        Reply reply;
        {
            // Held just long enough to copy the reply, so a slow or endless answer does not block
            // Route() or requested().
            const std::lock_guard guard(lock);
            // Recorded before the lookup, so requests that end in a 404 are listed too.
            requested.push_back(request.path);
            auto it = routes.find(request.path);
            if (it == routes.end()) {
                response.status = 404;
                response.set_content("<html><body>not found</body></html>", "text/html");
                return;
            }
            reply = it->second;
        }
        switch (reply.kind) {
            case Reply::Kind::Body:
                response.status = reply.status;
                response.set_content(reply.body, reply.contentType);
                break;
            case Reply::Kind::Redirect:
                response.set_redirect(reply.body);
                break;
            case Reply::Kind::Endless:
                // Sends 6 bytes at most every 5 ms, about 1200 a second, so a short time limit is
                // reached long before a size limit of 65536 bytes.
                response.set_chunked_content_provider(
                    "text/plain", [this](std::size_t, httplib::DataSink& sink) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                        return !stopping && sink.write("12|de\n", 6);
                    });
                break;
            case Reply::Kind::Huge: {
                static const std::string kChunk(64 * 1024, 'x');
                // Announces 1 GiB but sends the same 64 KiB block over and over, so the size costs
                // no memory here.
                response.set_content_provider(
                    std::size_t{1} << 30, "image/png",
                    [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                        const std::size_t n = std::min(length, kChunk.size());
                        (void)offset;
                        return !stopping && sink.write(kChunk.data(), n);
                    });
                break;
            }
        }
    }
};

TlsServer::TlsServer(const TestCertificate& certificate)
    : impl_(std::make_unique<Impl>(certificate)) {
    impl_->server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        impl_->Answer(request, response);
    });
    // The system picks a free port. Binding happens before the thread starts, so the port is known
    // to Url() when the constructor returns.
    impl_->port = impl_->server.bind_to_any_port("127.0.0.1");
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    // Waits up to one second, 200 times 5 ms, for the server to accept requests.
    for (int i = 0; i < 200 && !impl_->server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

TlsServer::~TlsServer() {
    // Set first, so that replies still being sent end at their next piece and the join below can
    // finish.
    impl_->stopping = true;
    impl_->server.stop();
    if (impl_->thread.joinable())
        impl_->thread.join();
}

void TlsServer::Route(const std::string& path, Reply reply) {
    const std::lock_guard guard(impl_->lock);
    impl_->routes[path] = std::move(reply);
}

std::string TlsServer::Url(const std::string& pathAndQuery) const {
    return "https://127.0.0.1:" + std::to_string(impl_->port) + pathAndQuery;
}

std::vector<std::string> TlsServer::requested() const {
    const std::lock_guard guard(impl_->lock);
    return impl_->requested;
}

TlsTransport::TlsTransport(std::filesystem::path trustedCert) : trusted_(std::move(trustedCert)) {}

// Waits for fetches still running, but does not call Finish() on their requests.
TlsTransport::~TlsTransport() {
    for (Job& job : jobs_)
        if (job.result.valid())
            job.result.wait();
}

void TlsTransport::Start(const engine::WebRequestPtr& request) {
    jobs_.push_back({request, std::async(std::launch::async, Fetch, request->url(),
                                         request->options(), trusted_)});
}

void TlsTransport::Poll() {
    // Finished jobs are taken out first and reported afterwards. A Finish() that leads to another
    // Start() would otherwise add to jobs_ while it is being walked.
    std::vector<Job> done;
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        // A wait of zero only asks for the state, so Poll() does not block on a running fetch.
        if (it->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            done.push_back(std::move(*it));
            it = jobs_.erase(it);
        } else {
            ++it;
        }
    }
    for (Job& job : done)
        job.request->Finish(job.result.get());
}

}  // namespace crosspromo_test
