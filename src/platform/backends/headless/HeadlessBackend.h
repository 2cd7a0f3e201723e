#pragma once

#include <string>
#include <vector>

#include "platform/Backends.h"
#include "platform/render/FramePacket.h"

namespace engine {

// No window: a fixed screen size, a count of the frames drawn and the last frame packet (what a
// window would have drawn), unless recording is switched off.
class HeadlessVideo final : public VideoBackend {
  public:
    HeadlessVideo(int width, int height) : width_(width), height_(height) {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void RenderFrame(const FramePacket* frame) override {
        ++framesRendered_;
        if (frame)
            lastFrame_ = *frame;
    }
    bool wantsFrames() const override { return recording_; }
    bool SaveScreenshot(const std::filesystem::path& file) override;
    int framesRendered() const { return framesRendered_; }
    const FramePacket& lastFrame() const { return lastFrame_; }
    void SetRecording(bool recording) { recording_ = recording; }

  private:
    int width_;
    int height_;
    int framesRendered_ = 0;
    bool recording_ = true;
    FramePacket lastFrame_;
};

// Addresses are recorded instead of opened.
class HeadlessDevice final : public DeviceBackend {
  public:
    bool OpenUrl(std::string_view url) override;
    const std::vector<std::string>& openedUrls() const { return urls_; }

  private:
    std::vector<std::string> urls_;
};

// Input fed by a test, event by event.
class QueuedInput final : public InputSource {
  public:
    void Push(InputEvent e) { queue_.push_back(e); }
    void Poll(double, std::int64_t, std::vector<InputEvent>& out) override {
        out.insert(out.end(), queue_.begin(), queue_.end());
        queue_.clear();
    }

  private:
    std::vector<InputEvent> queue_;
};

}  // namespace engine
