/*
 * Finds the object under a screen point and turns a press and a release over the same object into
 * a click. Update remembers the pressed object separately for the mouse and for the first touch,
 * picks again on release, and notifies the object's ClickReceiver components on a match. Each pick
 * with a current engine also replaces the hit kept in the ClickPicks service, whoever asked for
 * it, so lastHit has to be read before the next pick.
 */
#include "camera/ClickRayCast.h"

#include "camera/ClickPicks.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"

namespace game {

std::optional<engine::RaycastHit> ClickRayCast::lastHit() {
    engine::Engine* e = engine::Engine::TryCurrent();
    const ClickPicks* picks = e ? e->FindService<ClickPicks>() : nullptr;
    return picks ? picks->lastHit : std::nullopt;
}

engine::SceneObject* ClickRayCast::GetObjectUnderPoint(int x, int y, int layerMask) {
    engine::Engine* e = engine::Engine::TryCurrent();
    return e ? GetObjectUnderPoint(e->world(), x, y, layerMask) : nullptr;
}

engine::SceneObject* ClickRayCast::GetObjectUnderPoint(engine::World& world, int x, int y,
                                                       int layerMask) {
    engine::Engine* e = engine::Engine::TryCurrent();
    if (!e)
        return nullptr;
    std::optional<engine::RaycastHit>& lastHit = e->Service<ClickPicks>().lastHit;
    // Cleared before the camera check, so a pick that fails early does not leave an older hit
    // behind.
    lastHit.reset();
    engine::Camera* camera = engine::Camera::main(world);
    if (!camera)
        return nullptr;
    const engine::Ray ray =
        camera->ScreenPointToRay({static_cast<float>(x), static_cast<float>(y)});
    lastHit = e->Service<engine::Physics>().Raycast(ray, kMaxDistance, layerMask);
    if (!lastHit)
        return nullptr;
    // Clickable objects keep their colliders on a child: the clickable is its parent.
    engine::SceneObject& hit = lastHit->object();
    // lastHit keeps the collider's own object, while the caller gets its parent.
    return hit.parent() ? hit.parent() : &hit;
}

void ClickRayCast::OnDestroy() {
    downObject_.reset();
    if (ClickPicks* picks = engine::Engine::Current().FindService<ClickPicks>())
        picks->lastHit.reset();
}

namespace {

engine::SceneObject* PickAt(engine::World& world, engine::Vec2 p) {
    // The casts cut off the fraction, so 10.9 becomes pixel 10.
    return ClickRayCast::GetObjectUnderPoint(world, static_cast<int>(p.x), static_cast<int>(p.y),
                                             kClickLayerMask);
}

}  // namespace

void ClickRayCast::Update() {
    engine::Engine& e = engine::Engine::Current();
    const engine::Input& input = e.input();
    // Pointers go to the UI first: a press on a button drawn over the scene is the button's.
    const engine::PointerClaims& claims = e.pointerClaims();
    const bool mouseOnUi = claims.ClaimedByUi(kMouseFinger);
    engine::SceneObject* clicked = nullptr;
    if (input.GetMouseButtonDown()) {
        engine::SceneObject* down = mouseOnUi ? nullptr : PickAt(world(), input.mousePosition());
        // A press on the UI or on empty space clears the handle, so a later release over an object
        // does not pair with an older press.
        downObject_ = down ? down->handle() : engine::Handle<engine::SceneObject>{};
    }
    if (input.GetMouseButtonUp() && !mouseOnUi) {
        engine::SceneObject* up = PickAt(world(), input.mousePosition());
        // The null check matters: a press and a release over empty space would otherwise count as
        // equal.
        if (up && up == downObject_.get())
            clicked = up;
    }
    if (!input.touches().empty()) {
        const engine::Touch& first = input.touches().front();
        if (claims.ClaimedByUi(first.fingerId)) {
            // Once the UI claims the finger, its press in the scene is forgotten and its release
            // cannot click.
            touchDownObject_.reset();
        } else if (first.phase == engine::TouchPhase::Began) {
            engine::SceneObject* down = PickAt(world(), first.position);
            touchDownObject_ = down ? down->handle() : engine::Handle<engine::SceneObject>{};
        } else if (first.phase == engine::TouchPhase::Ended) {
            engine::SceneObject* up = PickAt(world(), first.position);
            // A touch that is also the mouse press above clicks once.
            if (up && up == touchDownObject_.get() && up != clicked) {
                // Mouse and touch clicked different objects in one update: the mouse's object is
                // told here, the touch's object at the end.
                if (clicked)
                    clicked->Notify<ClickReceiver>([](ClickReceiver& r) { r.OnUserClick(); });
                clicked = up;
            }
            // Each touch needs its own Began; the end of one touch leaves nothing for the next to
            // match.
            touchDownObject_.reset();
        }
    }
    if (clicked)
        clicked->Notify<ClickReceiver>([](ClickReceiver& r) { r.OnUserClick(); });
}

}  // namespace game
