#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Backends.h"
#include "platform/render/OffscreenRenderer.h"

namespace engine {

class GlRenderer;
namespace gl {
struct Functions;
}

struct WindowConfig {
    int width = 1280;
    int height = 720;
    std::string title = "Pupteria";
    // Frames are paced to the display: by its vertical sync where it offers one, else by
    // sleeping to `framesPerSecond` (0: as fast as possible).
    bool vsync = true;
    int framesPerSecond = 60;
};

// The game's window: an SDL2 window with an OpenGL 3.3 core context. It is the video backend
// (draws each frame, takes screenshots) and the input source (mouse as finger 0, touches,
// keys, focus and quit).
class SdlWindow final : public VideoBackend, public InputSource {
  public:
    // Null (with `error` set) when there is no display or no OpenGL 3.3.
    static std::unique_ptr<SdlWindow> Open(const WindowConfig& config, std::string& error);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    int width() const override { return width_; }
    int height() const override { return height_; }
    void RenderFrame(const FramePacket* frame) override;
    bool SaveScreenshot(const std::filesystem::path& file) override;

    void Poll(double time, std::int64_t frame, std::vector<InputEvent>& out) override;
    void Feedback(const Input& input) override;

    // The real off-screen renderer for the engine's cameras (photos).
    std::unique_ptr<OffscreenRenderer> MakeOffscreenRenderer();

    // Seconds since the previous call (real time), for the frame loop.
    double TakeFrameTime();
    // Caps the frame rate by sleeping when the display has no vertical sync (0: no cap).
    void SetFrameRateCap(int framesPerSecond) { framesPerSecond_ = framesPerSecond; }
    bool vsyncActive() const { return vsync_; }
    // Frames paced (by the display's vertical sync where the window has it, else by the frame
    // cap) or not paced at all; see DisplaySettings.
    void SetPaced(bool paced, int framesPerSecond);
    int multisamples() const { return multisamples_; }
    void ToggleFullscreen();

  private:
    SdlWindow() = default;
    int PadSlot(int instanceId) const;
    struct Handles;
    void PaceFrame();

    std::unique_ptr<Handles> sdl_;
    std::unique_ptr<gl::Functions> gl_;
    std::unique_ptr<GlRenderer> renderer_;
    int framesPerSecond_ = 60;
    bool vsync_ = false;
    bool vsyncAvailable_ = false;  // the window was opened with a working vertical sync
    int multisamples_ = 0;
    double nextFrameDue_ = 0;  // seconds on the performance counter
    int width_ = 0;
    int height_ = 0;
    std::vector<std::filesystem::path> pendingShots_;
    bool fullscreen_ = false;
    bool mouseDown_ = false;
};

// True when a window can be opened (a display is reachable).
bool DisplayAvailable();

}  // namespace engine
