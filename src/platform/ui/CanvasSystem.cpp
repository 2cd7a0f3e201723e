/*
 * Lays out the registered root canvases by walking their object trees, and turns that one walk
 * into either sorted draw commands or sorted ray-cast targets. Both results come from Collect with
 * the same layout, masks and order, so what a pointer hits agrees with what is drawn. Canvases and
 * selectables are held as handles; readers skip dead ones, and the next add or remove on the same
 * list erases them. Before each render a new draw list replaces the stored one.
 */
#include "platform/ui/CanvasSystem.h"

#include <algorithm>
#include <tuple>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace engine {

namespace {

// Draw order: canvases by sorting order, then by the order they were enabled, then the order in
// which the tree walk met the element.
struct DrawKey {
    int sortingOrder = 0;
    long long canvasSequence = 0;
    long long walkIndex = 0;
    friend bool operator<(const DrawKey& a, const DrawKey& b) {
        return std::tie(a.sortingOrder, a.canvasSequence, a.walkIndex) <
               std::tie(b.sortingOrder, b.canvasSequence, b.walkIndex);
    }
};

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax());
    const float y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The comparisons are strict, so rectangles that only share an edge don't overlap: with 0..10 and
// 10..20, the test 10 < 10 fails.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// What an object inherits from its ancestors. The walk passes it by value, so a change reaches the
// object's descendants but not its siblings. `clip` has a meaning only while `clipped` is true.
struct WalkState {
    Rect rect;
    float scale = 1;
    GroupState group;
    bool clipped = false;
    Rect clip;
    int sortingOrder = 0;
    long long canvasSequence = 0;
};

}  // namespace

struct CanvasSystem::Target {
    DrawKey key;
    Handle<SceneObject> object;
    Handle<Graphic> graphic;
    Rect rect;
    bool clipped = false;
    Rect clip;
};

// The claims list is given this object by reference, so the destructor has to take it out again,
// and the engine must still be there at that point.
CanvasSystem::CanvasSystem(Engine& engine) : engine_(&engine) {
    engine.pointerClaims().AddClaimant(*this);
}

CanvasSystem::~CanvasSystem() {
    engine_->pointerClaims().RemoveClaimant(*this);
}

// The finger makes no difference; each call lays out the canvases afresh, so the answer follows
// the current state of the tree.
bool CanvasSystem::ClaimsPointer(int, Vec2 touchPosition) const {
    return !RaycastAll(touchPosition).empty();
}

CanvasSystem* CanvasSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->Service<CanvasSystem>() : nullptr;
}

CanvasSystem* CanvasSystem::Existing() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->FindService<CanvasSystem>() : nullptr;
}

Rect CanvasSystem::screenRect() const {
    return {0, 0, static_cast<float>(engine_->input().screenWidth()),
            static_cast<float>(engine_->input().screenHeight())};
}

TexturePtr CanvasSystem::LoadTexture(std::string_view assetPath) const {
    if (!loader_)
        return nullptr;
    return loader_(assetPath);
}

// Removing first keeps one entry per canvas and moves a canvas that is added again to the end of
// the list.
void CanvasSystem::AddCanvas(Canvas& canvas) {
    RemoveCanvas(canvas);
    canvases_.push_back(canvas.handle<Canvas>());
}

void CanvasSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Handle<Canvas>& h) { return !h || h.get() == &canvas; });
}

void CanvasSystem::AddSelectable(Selectable& selectable) {
    RemoveSelectable(selectable);
    selectables_.push_back(selectable.handle<Selectable>());
}

void CanvasSystem::RemoveSelectable(Selectable& selectable) {
    std::erase_if(selectables_,
                  [&](const Handle<Selectable>& h) { return !h || h.get() == &selectable; });
}

std::vector<Selectable*> CanvasSystem::selectables() const {
    std::vector<Selectable*> out;
    for (const auto& h : selectables_)
        if (Selectable* s = h.get(); s && s->isActiveAndEnabled())
            out.push_back(s);
    return out;
}

// Fills whichever of `draw` and `targets` is not null. With `only` set, that canvas alone is
// walked and the render mode filter is skipped. `screen` is the area to lay out in, while
// `targetHeight` is the height handed to CanvasToWindow, so the two may differ for a canvas drawn
// into part of a picture.
void CanvasSystem::Collect(UiDrawList* draw, std::vector<Target>* targets, const Canvas* only,
                           Rect screen, float targetHeight) const {
    std::vector<std::pair<DrawKey, UiDrawCommand>> commands;
    long long walkIndex = 0;

    // A lambda can't name itself, so it receives itself as `self` to recurse.
    auto walk = [&](auto& self, SceneObject& object, WalkState state) -> void {
        if (!object.activeInHierarchy() || object.destroyed())
            return;
        const Canvas* canvas = object.GetComponent<Canvas>();
        // Returning here leaves out the whole subtree, nested canvases included.
        if (canvas && !canvas->enabled())
            return;
        // A nested canvas that is not a sorting root keeps the order and sequence of the canvas
        // above it.
        if (canvas && canvas->isSortingRoot()) {
            state.sortingOrder = canvas->sortingOrder;
            state.canvasSequence = canvas->enableSequence();
        }
        // A root canvas takes the full area even if it has a RectTransform. An object with neither
        // keeps its parent's rectangle.
        if (canvas && canvas->isRootCanvas()) {
            state.rect = screen;
            state.scale = canvas->ScaleFor({screen.width, screen.height});
        } else if (const auto* rect = object.GetComponent<RectTransform>()) {
            state.rect = rect->Layout(state.rect, state.scale);
        }
        for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
            if (!group->enabled())
                continue;
            // The reset also drops groups combined earlier on this same object, so component order
            // matters here.
            if (group->ignoreParentGroups)
                state.group = GroupState{};
            state.group.Combine(*group);
        }
        // Runs after layout, since it needs this object's own rectangle, and before the graphics,
        // so the mask also cuts those on its own object. Nested masks can only shrink the clip.
        if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
            state.clip = state.clipped ? Intersect(state.clip, state.rect) : state.rect;
            state.clipped = true;
        }
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->enabled())
                continue;
            const DrawKey key{state.sortingOrder, state.canvasSequence, walkIndex++};
            // Only drawing is culled here; targets keep their clip, and RaycastAll tests the point
            // against it.
            if (draw && (!state.clipped || Overlaps(state.rect, state.clip))) {
                UiDrawList one;
                graphic->AppendTo(one, CanvasToWindow(state.rect, targetHeight), state.group.alpha,
                                  state.scale);
                for (UiDrawCommand& c : one.commands) {
                    c.sortingOrder = state.sortingOrder;
                    c.clipped = state.clipped;
                    if (state.clipped)
                        c.clipRect = CanvasToWindow(state.clip, targetHeight);
                    commands.emplace_back(key, std::move(c));
                }
            }
            if (targets && graphic->raycastTarget && state.group.blocksRaycasts)
                targets->push_back({key, object.handle(), graphic->handle<Graphic>(), state.rect,
                                    state.clipped, state.clip});
        }
        // Children come after the object's own graphics, so within the same sorting values they
        // draw over their parent and are hit before it.
        for (SceneObject* child : object.children())
            self(self, *child, state);
    };

    for (const auto& h : canvases_) {
        Canvas* canvas = h.get();
        if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas())
            continue;
        // Pointers reach camera canvases too, laid out over the whole screen as their camera's
        // picture usually is; canvases in the scene take no pointers.
        if (only) {
            if (canvas != only)
                continue;
        } else if (draw ? !canvas->drawnOverScreen()
                        : canvas->renderMode == CanvasRenderMode::WorldSpace) {
            continue;
        }
        WalkState start;
        start.rect = screen;
        walk(walk, canvas->object(), start);
    }

    if (draw) {
        // Commands from one graphic share a key, so the sort must be stable to keep them in the
        // order the graphic appended them.
        std::stable_sort(commands.begin(), commands.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        draw->commands.clear();
        for (auto& [key, command] : commands)
            draw->commands.push_back(std::move(command));
        draw->screenWidth = static_cast<int>(screen.width);
        draw->screenHeight = static_cast<int>(targetHeight);
    }
    if (targets)
        std::stable_sort(targets->begin(), targets->end(),
                         [](const Target& a, const Target& b) { return a.key < b.key; });
}

std::vector<RaycastResult> CanvasSystem::RaycastAll(Vec2 position) const {
    std::vector<Target> targets;
    const Rect screen = screenRect();
    Collect(nullptr, &targets, nullptr, screen, screen.height);
    std::vector<RaycastResult> hits;
    // Targets are sorted back to front, so reading in reverse gives the frontmost first. Depth
    // counts hits, not targets: if only the targets at 4 and 1 are hit, they get depths 0 and 1.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        if (!it->rect.Contains(position) || (it->clipped && !it->clip.Contains(position)))
            continue;
        RaycastResult hit;
        hit.object = it->object;
        hit.graphic = it->graphic;
        hit.sortingOrder = it->key.sortingOrder;
        hit.depth = static_cast<int>(hits.size());
        hit.screenPosition = position;
        hits.push_back(std::move(hit));
    }
    return hits;
}

UiDrawList CanvasSystem::BuildDrawList() const {
    UiDrawList list;
    const Rect screen = screenRect();
    Collect(&list, nullptr, nullptr, screen, screen.height);
    return list;
}

std::vector<const Canvas*> CanvasSystem::cameraCanvases() const {
    std::vector<const Canvas*> out;
    for (const auto& h : canvases_)
        if (const Canvas* c = h.get();
            c && c->isActiveAndEnabled() && c->isRootCanvas() && !c->drawnOverScreen())
            out.push_back(c);
    return out;
}

UiDrawList CanvasSystem::BuildCanvasList(const Canvas& canvas, Rect area,
                                         float targetHeight) const {
    UiDrawList list;
    Collect(&list, nullptr, &canvas, area, targetHeight);
    return list;
}

void CanvasSystem::OnBeforeRender(Engine&) {
    // Builds a new list instead of changing the old one, so whoever still shares last frame's list
    // keeps it intact.
    drawList_ = std::make_shared<const UiDrawList>(BuildDrawList());
}

}  // namespace engine
