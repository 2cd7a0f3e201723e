#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/backends/headless/HeadlessBackend.h"

namespace testing_support {

// A folder below the system's temp folder, removed when the object goes.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A headless engine for tests: fixed step, a temp save folder, input fed by the test.
class TestEngine {
  public:
    explicit TestEngine(engine::EngineConfig config = {});
    engine::Engine& engine() { return *engine_; }
    engine::World& world() { return engine_->world(); }
    engine::QueuedInput& input() { return *input_; }
    engine::HeadlessDevice& device() { return *device_; }
    const std::filesystem::path& saveDir() const { return save_.path(); }
    // Runs frames of `step` seconds.
    void Frames(int count, float step = 1.0f / 60.0f);

  private:
    TempDir save_;
    engine::QueuedInput* input_ = nullptr;
    engine::HeadlessDevice* device_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
};

// What a shell command printed (standard output and error) and its exit status (-1 when it did
// not exit normally).
struct CommandResult {
    int status = -1;
    std::string output;
};
CommandResult RunCommand(const std::string& command);
// A path quoted for the shell.
std::string Quoted(const std::filesystem::path& path);

std::filesystem::path AssetsDir();
std::filesystem::path FixturesDir();

}  // namespace testing_support
