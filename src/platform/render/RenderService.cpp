/*
 * Keeps an off-screen renderer that is never null after construction, and a list of camera handles
 * that turn back into pointers only when read.
 */
#include "platform/render/RenderService.h"

#include "platform/render/Camera.h"
#include "platform/render/HeadlessOffscreenRenderer.h"

namespace engine {

RenderService::RenderService() : offscreen_(std::make_unique<HeadlessOffscreenRenderer>()) {}

RenderService::~RenderService() = default;

void RenderService::SetOffscreenRenderer(std::unique_ptr<OffscreenRenderer> renderer) {
    offscreen_ = renderer ? std::move(renderer) : std::make_unique<HeadlessOffscreenRenderer>();
}

void RenderService::RequestScreenRender(Camera& camera) {
    requests_.push_back(camera.handle<Camera>());
}

std::vector<Camera*> RenderService::screenRenderRequests() const {
    std::vector<Camera*> out;
    // A handle that no longer resolves is skipped, and a camera requested twice is listed twice.
    for (const auto& h : requests_)
        if (Camera* c = h.get())
            out.push_back(c);
    return out;
}

}  // namespace engine
