/*
 * Supplies the engine with frame packets, draws cameras into textures and queues extra on-screen
 * camera draws. BuildFrame keeps the packet in this object, and the packet's text callback goes
 * back to the engine's font library whenever it is called.
 */
#include "platform/render/RenderService.h"

#include "platform/Engine.h"
#include "platform/image/FontLibrary.h"
#include "platform/image/Texture.h"
#include "platform/render/Camera.h"
#include "platform/render/HeadlessOffscreenRenderer.h"

namespace engine {

RenderService::RenderService(Engine& engine)
    : engine_(engine), builder_(engine), offscreen_(std::make_unique<HeadlessOffscreenRenderer>()) {
    engine_.SetFrameSource(this);
}

RenderService::~RenderService() {
    // Unregisters here so that the engine does not keep a pointer to a destroyed frame source.
    engine_.SetFrameSource(nullptr);
}

void RenderService::SetOffscreenRenderer(std::unique_ptr<OffscreenRenderer> renderer) {
    // Null selects the headless renderer, so RenderToPicture can use offscreen_ without a check.
    offscreen_ = renderer ? std::move(renderer) : std::make_unique<HeadlessOffscreenRenderer>();
}

void RenderService::RenderToPicture(const Camera& camera, Texture& target) {
    offscreen_->Render(builder_.BuildView(camera, target.width(), target.height()), target);
}

const FramePacket& RenderService::BuildFrame() {
    frame_ = builder_.Build();
    // Set after Build, whose result replaces the whole packet. The callback captures this service
    // and must not be called once it is gone.
    frame_.rasterizeText = [this](std::string_view font, int pixelSize,
                                  std::string_view text) -> TexturePtr {
        if (text.empty() || pixelSize <= 0)
            return nullptr;
        FontPtr f = engine_.Service<FontLibrary>().ForText(font, pixelSize, text);
        auto picture = std::make_shared<Texture>();
        if (!f || !f->Render(text, Color::White(), *picture))
            return nullptr;
        return picture;
    };
    return frame_;
}

void RenderService::RequestScreenRender(Camera& camera) {
    requests_.push_back(camera.handle<Camera>());
}

std::vector<Camera*> RenderService::screenRenderRequests() const {
    std::vector<Camera*> out;
    // Cameras destroyed since their request are skipped; one requested twice is listed twice.
    for (const auto& h : requests_)
        if (Camera* c = h.get())
            out.push_back(c);
    return out;
}

}  // namespace engine
