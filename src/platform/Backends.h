#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Input.h"

namespace engine {

struct FramePacket;  // platform/render/FramePacket.h

// Draws a frame. The headless backend draws nothing (and keeps the packet for tests); the window
// backend renders it.
class VideoBackend {
  public:
    virtual ~VideoBackend() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // The frame to draw; null when the engine has no renderer (nothing but the count changes).
    virtual void RenderFrame(const FramePacket* frame) = 0;
    // Whether the engine should build frame packets for this backend at all.
    virtual bool wantsFrames() const { return true; }
    // Writes the last frame as a PNG; false (with a log line) when that is not possible.
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
};

// Builds the frame packet from the scene (the render module's RenderService).
class FrameSource {
  public:
    virtual ~FrameSource() = default;
    virtual const FramePacket& BuildFrame() = 0;
};

// Produces the input events of a frame.
class InputSource {
  public:
    virtual ~InputSource() = default;
    // Appends the events due before `time` (unscaled seconds since start) for frame `frame`.
    virtual void Poll(double time, std::int64_t frame, std::vector<InputEvent>& out) = 0;
    // True once the source has nothing more to say and wants the run to end.
    virtual bool finished() const { return false; }
    // Output back to the devices at the end of each frame (gamepad rumble).
    virtual void Feedback(const Input&) {}
};

// Services of the operating system.
class DeviceBackend {
  public:
    virtual ~DeviceBackend() = default;
    // Opens an address in the browser; the caller has checked it.
    virtual bool OpenUrl(std::string_view url) = 0;
};

}  // namespace engine
