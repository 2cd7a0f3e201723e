/*
 * Converts between window pixels and a landscape GUI space sized from a reference resolution, and
 * tells subscribers when the window changes. Compute derives all values from a window size in one
 * go; the service holds the current set and compares the window size at the end of each frame. The
 * static GuiScaling functions forward to that service and fall back to reference values or do
 * nothing when no engine is current.
 */
#include "gui/GuiScaling.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/gui/GuiSystem.h"

namespace game {

// The longer side always becomes the width, so a 600 x 1000 window gives the same values as a 1000
// x 600 one.
GuiScalingValues GuiScalingValues::Compute(float screenWidth, float screenHeight) {
    GuiScalingValues v;
    if (screenHeight < screenWidth) {
        v.realWidth = screenWidth;
        v.realHeight = screenHeight;
    } else {
        v.realWidth = screenHeight;
        v.realHeight = screenWidth;
    }
    // The smaller ratio wins so that the whole reference area fits. With ratios of 1.5 for the
    // height and 2 for the width the factor is 1.5: the scaled height equals the reference height
    // and the scaled width exceeds the reference width.
    v.factor = std::min(v.realHeight / kReferenceHeight, v.realWidth / kReferenceWidth);
    if (!(v.factor > 0))
        v.factor = 1;  // an empty screen keeps the reference units
    v.scaledWidth = v.realWidth / v.factor;
    v.scaledHeight = v.realHeight / v.factor;
    v.matrix = engine::Mat4(1.0f);
    v.matrix[0][0] = v.factor;
    v.matrix[1][1] = v.factor;
    v.scaledScreenRect = {0, 0, v.scaledWidth, v.scaledHeight};
    // The largest centred square of the landscape area: at 1600 x 900 scaled units it starts at x
    // = 350 and is 900 wide.
    v.scaledScreenSquare = {(v.scaledWidth - v.scaledHeight) * 0.5f, 0, v.scaledHeight,
                            v.scaledHeight};
    v.scaledDiagonal = std::sqrt(v.scaledWidth * v.scaledWidth + v.scaledHeight * v.scaledHeight);
    v.realDiagonal = std::sqrt(v.realWidth * v.realWidth + v.realHeight * v.realHeight);
    v.realScreenRect = {0, 0, v.realWidth, v.realHeight};
    return v;
}

// The pointer's y counts up from the window's bottom edge and the rectangle's y down from the top,
// hence the flip. With factor 2 and a window height of 800, the pixel (100, 700) becomes (50, 50).
// All four edges count as inside, so touching rectangles share their border.
bool GuiScalingValues::IsFingerInScaledRect(engine::Vec2 pos, const engine::Rect& rect,
                                            float windowHeight) const {
    const float px = pos.x / factor - rect.x;
    const float py = (windowHeight - pos.y) / factor - rect.y;
    return px >= 0 && px <= rect.width && py >= 0 && py <= rect.height;
}

// Zero or less means the default: full size for an extent, centred for a position. At 1600 x 900,
// the arguments (0, 20, 400, 0) give x 600, y 20, width 400 and height 900. The size is settled
// first because centring depends on it.
engine::Rect GuiScalingValues::CreateRectScaled(float x, float y, float width, float height) const {
    engine::Rect r;
    r.width = width > 0 ? width : scaledWidth;
    r.height = height > 0 ? height : scaledHeight;
    r.x = x > 0 ? x : (scaledWidth - r.width) * 0.5f;
    r.y = y > 0 ? y : (scaledHeight - r.height) * 0.5f;
    return r;
}

GuiScalingService::GuiScalingService(engine::Engine& engine) : engine_(engine) {
    watchedWidth_ = static_cast<float>(engine.input().screenWidth());
    watchedHeight_ = static_cast<float>(engine.input().screenHeight());
    values_ = GuiScalingValues::Compute(watchedWidth_, watchedHeight_);
    // The hook captures this, so the destructor has to remove it before the service is gone.
    hook_ = engine.AddEndOfFrameHook([this] { Watch(); });
}

GuiScalingService::~GuiScalingService() {
    engine_.RemoveEndOfFrameHook(hook_);
}

int GuiScalingService::SubscribeResolutionChange(ResolutionChange handler) {
    handlers_.emplace_back(nextHandler_, std::move(handler));
    return nextHandler_++;
}

void GuiScalingService::UnsubscribeResolutionChange(int id) {
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

void GuiScalingService::Watch() {
    const auto w = static_cast<float>(engine_.input().screenWidth());
    const auto h = static_cast<float>(engine_.input().screenHeight());
    // Compared with the window as it is held: the values turn a portrait window landscape, and
    // against them a portrait window looked changed in every frame.
    if (watchedWidth_ == w && watchedHeight_ == h)
        return;
    watchedWidth_ = w;
    watchedHeight_ = h;
    // Updated before the handlers run, so they already read the new values.
    values_ = GuiScalingValues::Compute(w, h);
    const auto handlers = handlers_;  // a handler may unsubscribe
    // The loop runs over the copy: a handler unsubscribed during this pass is still called once
    // more, and one added now waits for the next change.
    for (const auto& [id, handler] : handlers)
        handler();
}

GuiScalingService* GuiScaling::service() {
    engine::Engine* e = engine::Engine::TryCurrent();
    return e ? &e->Service<GuiScalingService>() : nullptr;
}

const GuiScalingValues& GuiScaling::current() {
    static const GuiScalingValues reference = GuiScalingValues::Compute(
        GuiScalingValues::kReferenceWidth, GuiScalingValues::kReferenceHeight);
    GuiScalingService* s = service();
    return s ? s->values() : reference;
}

// The width as the window is held, not turned to landscape: 600 for a 600 x 1000 window, where
// realWidth is 1000. An empty window falls back to realWidth.
float GuiScaling::windowWidth() {
    engine::Engine* e = engine::Engine::TryCurrent();
    return e && e->input().screenWidth() > 0 ? static_cast<float>(e->input().screenWidth())
                                             : current().realWidth;
}

float GuiScaling::windowHeight() {
    engine::Engine* e = engine::Engine::TryCurrent();
    return e && e->input().screenHeight() > 0 ? static_cast<float>(e->input().screenHeight())
                                              : current().realHeight;
}

// Switching off sets the identity matrix rather than the previous one, so a nested pair of calls
// does not bring an outer scaling back.
void GuiScaling::SetScaling(bool set) {
    if (!engine::Engine::TryCurrent())
        return;
    engine::GuiSystem::Current().SetMatrix(set ? matrix() : engine::Mat4(1.0f));
}

// Without an engine the handler is discarded and 0 returned; it is not registered later.
int GuiScaling::SubscribeResolutionChange(GuiScalingService::ResolutionChange handler) {
    GuiScalingService* s = service();
    return s ? s->SubscribeResolutionChange(std::move(handler)) : 0;
}

void GuiScaling::UnsubscribeResolutionChange(int id) {
    if (GuiScalingService* s = service())
        s->UnsubscribeResolutionChange(id);
}

void GuiScaling::Awake() {
    service();  // the first one makes the values current; later ones share them
}

}  // namespace game
