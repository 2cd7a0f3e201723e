#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/EngineService.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/PointerClaims.h"
#include "platform/image/Texture.h"
#include "platform/ui/EventData.h"
#include "platform/ui/UiDrawList.h"

namespace engine {

class Canvas;
class Engine;
class Graphic;
class Selectable;

// The engine service of the canvas UI: knows the enabled canvases and selectables, lays the
// canvases out over the screen, answers pointer ray casts and records the draw list of the
// frame (before rendering) for the window backend and for tests.
class CanvasSystem : public EngineService, public PointerClaimant {
  public:
    using TextureLoader = std::function<TexturePtr(std::string_view assetPath)>;

    explicit CanvasSystem(Engine& engine);
    ~CanvasSystem() override;
    CanvasSystem(const CanvasSystem&) = delete;
    CanvasSystem& operator=(const CanvasSystem&) = delete;

    // The service of the current engine, or null without one.
    static CanvasSystem* Current();
    // The same, but only when it already exists (for clean-up paths).
    static CanvasSystem* Existing();

    // The screen in canvas space: (0, 0, width, height).
    Rect screenRect() const;

    // Turns the picture files authored on images into textures (set by whoever owns picture
    // decoding). Without a loader, or when it returns null, the image logs a warning and shows
    // its colour only.
    void SetTextureLoader(TextureLoader loader) { loader_ = std::move(loader); }
    TexturePtr LoadTexture(std::string_view assetPath) const;

    // Every element the pointer at `position` (canvas space) hits, front to back: canvases in
    // descending sorting order, within a canvas the later drawn first. Only active graphics
    // that are ray-cast targets and whose canvas groups block ray casts count; a rectangle mask
    // above cuts off what lies outside it.
    std::vector<RaycastResult> RaycastAll(Vec2 position) const;
    // A pointer is the canvas UI's when it goes down on an element that ray casts hit.
    bool ClaimsPointer(int finger, Vec2 touchPosition) const override;

    // The UI drawn over the whole screen as it stands now, in draw order (also recorded before
    // each rendered frame).
    UiDrawList BuildDrawList() const;
    const UiDrawList& drawList() const { return *drawList_; }
    const std::shared_ptr<const UiDrawList>& sharedDrawList() const { return drawList_; }

    // The enabled root canvases that a camera or the scene draws (not over the screen).
    std::vector<const Canvas*> cameraCanvases() const;
    // One such canvas laid out over `area` (pixels from the bottom left of a picture
    // `targetHeight` high), in that picture's pixels from the top left.
    UiDrawList BuildCanvasList(const Canvas& canvas, Rect area, float targetHeight) const;

    // Canvases and selectables register themselves while enabled.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    long long NextCanvasSequence() { return ++canvasSequence_; }
    void AddSelectable(Selectable& selectable);
    void RemoveSelectable(Selectable& selectable);
    // The enabled selectables in the order they were enabled.
    std::vector<Selectable*> selectables() const;

    void OnBeforeRender(Engine&) override;

  private:
    struct Target;
    void Collect(UiDrawList* draw, std::vector<Target>* targets, const Canvas* only, Rect area,
                 float targetHeight) const;

    Engine* engine_;
    TextureLoader loader_;
    std::vector<Handle<Canvas>> canvases_;
    std::vector<Handle<Selectable>> selectables_;
    long long canvasSequence_ = 0;
    std::shared_ptr<const UiDrawList> drawList_ = std::make_shared<const UiDrawList>();
};

}  // namespace engine
