#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/EngineService.h"
#include "platform/Math.h"

namespace engine {
class Engine;
}

namespace game {

// The GUI coordinate model: a 1024 x 768 reference fitted into the screen with one uniform
// factor. The screen is always taken as landscape (width is the longer side).
struct GuiScalingValues {
    static constexpr float kReferenceWidth = 1024;
    static constexpr float kReferenceHeight = 768;

    float realWidth = kReferenceWidth;
    float realHeight = kReferenceHeight;
    engine::Rect realScreenRect;
    float realDiagonal = 0;
    float factor = 1;
    float scaledWidth = kReferenceWidth;
    float scaledHeight = kReferenceHeight;
    engine::Rect scaledScreenRect;
    engine::Rect scaledScreenSquare;
    float scaledDiagonal = 0;
    engine::Mat4 matrix{1.0f};

    static GuiScalingValues Compute(float screenWidth, float screenHeight);

    // A touch position (origin bottom left of a window `windowHeight` pixels high) inside a
    // rectangle in scaled units, edges included.
    bool IsFingerInScaledRect(engine::Vec2 pos, const engine::Rect& rect, float windowHeight) const;
    // A non-positive size means the full scaled size; a non-positive x or y means centred.
    engine::Rect CreateRectScaled(float x, float y, float width, float height) const;
};

// The engine's current scaling: computed from the screen when first asked, recomputed after
// every frame in which the screen size differs, with the handlers called in subscription order.
class GuiScalingService : public engine::EngineService {
  public:
    using ResolutionChange = std::function<void()>;

    explicit GuiScalingService(engine::Engine& engine);
    ~GuiScalingService() override;
    GuiScalingService(const GuiScalingService&) = delete;
    GuiScalingService& operator=(const GuiScalingService&) = delete;

    const GuiScalingValues& values() const { return values_; }
    int SubscribeResolutionChange(ResolutionChange handler);
    void UnsubscribeResolutionChange(int id);
    // The size watch (run at the end of every frame).
    void Watch();

  private:
    engine::Engine& engine_;
    GuiScalingValues values_;
    // The window size the values were computed for, as it is held (values_ hold it landscape).
    float watchedWidth_ = 0;
    float watchedHeight_ = 0;
    std::vector<std::pair<int, ResolutionChange>> handlers_;
    int nextHandler_ = 1;
    int hook_ = 0;
};

// The scene component of the GUI scaling, and the static facade everyone draws with.
class GuiScaling : public engine::Component {
    ENGINE_COMPONENT(GuiScaling)
  public:
    static GuiScalingService* service();
    // The current values (the reference 1024 x 768 without an engine).
    static const GuiScalingValues& current();
    static float factor() { return current().factor; }
    static float realWidth() { return current().realWidth; }
    static float realHeight() { return current().realHeight; }
    static float scaledWidth() { return current().scaledWidth; }
    static float scaledHeight() { return current().scaledHeight; }
    static const engine::Mat4& matrix() { return current().matrix; }
    // The window as it is held (a portrait window stays portrait, unlike realWidth and
    // realHeight): what lies on the screen is placed against these. The reference size
    // without an engine.
    static float windowWidth();
    static float windowHeight();
    static float scaledWindowWidth() { return windowWidth() / factor(); }
    static float scaledWindowHeight() { return windowHeight() / factor(); }

    // Scaled units on (the GUI matrix becomes `matrix`) or real pixels (identity).
    static void SetScaling(bool set);
    static bool IsFingerInScaledRect(engine::Vec2 pos, const engine::Rect& rect) {
        return current().IsFingerInScaledRect(pos, rect, windowHeight());
    }
    static engine::Rect CreateRectScaled(float x, float y, float width, float height) {
        return current().CreateRectScaled(x, y, width, height);
    }
    static int SubscribeResolutionChange(GuiScalingService::ResolutionChange handler);
    static void UnsubscribeResolutionChange(int id);

  protected:
    void Awake() override;
};

}  // namespace game
