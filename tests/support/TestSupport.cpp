/*
 * Gives tests throwaway directories, a headless engine stepped by hand, and shell commands with
 * captured output. The engine's input and device are handed over to it, while plain pointers stay
 * behind so a test can still steer them. Directories the test leaves empty in the configuration
 * are filled in.
 */
#include "support/TestSupport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <random>

namespace testing_support {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    // Process id, counter and random number together keep parallel runs and several directories in
    // one process apart.
    path_ = std::filesystem::temp_directory_path() /
            ("pupteria-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
             std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

TestEngine::TestEngine(engine::EngineConfig config) {
    if (config.dataDir.empty())
        config.dataDir = AssetsDir();
    if (config.saveDir.empty())
        config.saveDir = save_.path();
    auto input = std::make_unique<engine::QueuedInput>();
    auto device = std::make_unique<engine::HeadlessDevice>();
    // Taken before the moves below, which leave the local pointers null.
    input_ = input.get();
    device_ = device.get();
    engine::EngineBackends b;
    b.video = std::make_unique<engine::HeadlessVideo>(config.width, config.height);
    b.input = std::move(input);
    b.device = std::move(device);
    engine_ = std::make_unique<engine::Engine>(config, std::move(b));
}

void TestEngine::Frames(int count, float step) {
    for (int i = 0; i < count; ++i)
        engine_->Step(step);
}

CommandResult RunCommand(const std::string& command) {
    CommandResult r;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return r;
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;)
        r.output.append(buf, n);
    const int raw = pclose(pipe);
    // A command ended by a signal has no exit code and gives -1.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

std::string Quoted(const std::filesystem::path& path) {
    std::string out = "'";
    // A single quote cannot be escaped inside single quotes, so it's written as close, escaped
    // quote, reopen: a'b becomes 'a'\''b'.
    for (char c : path.string())
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::filesystem::path AssetsDir() {
    return PUP_ASSETS_DIR;
}
std::filesystem::path FixturesDir() {
    return PUP_FIXTURES_DIR;
}

}  // namespace testing_support
