/*
 * Lets a finger lead the dog through the garden, where it sniffs out one target after another.
 * Touches become moveVector, the ground direction from the dog to the touched point; Step turns
 * and moves the dog along it within the registered areas and measures the distance to the target.
 * In range, StartTargetAction sets busy and plays the matching animation, and OnActionComplete
 * hands out the result and picks the next target. While busy is set no walk can begin; a dirt
 * target clears it at once, the others through BackToWalking, when the find is collected or the
 * pile cleaned away.
 */
#include "minigames/garden/MinigameGarden.h"

#include <algorithm>
#include <cmath>

#include "base/Calendar.h"
#include "camera/CameraControl.h"
#include "camera/ClickRayCast.h"
#include "dog/Dog.h"
#include "gui/FocusManager.h"
#include "gui/GuiScaling.h"
#include "items/FlyingItemManager.h"
#include "items/Inventory.h"
#include "items/ItemData.h"
#include "items/Items.h"
#include "minigames/InventoryPanel.h"
#include "minigames/MinigameHost.h"
#include "minigames/MinigameSupport.h"
#include "minigames/garden/GardenArea.h"
#include "minigames/garden/GardenObject.h"
#include "minigames/garden/GardenTarget.h"
#include "platform/Engine.h"
#include "platform/ObjectLoader.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/Trace.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/gui/GuiSystem.h"
#include "platform/render/Camera.h"

namespace game {

using namespace minigame_support;

namespace {
constexpr float kBarSlideSpeed = 3;
// Bounds the search in SetTarget, which would otherwise not end when no spot is far enough away.
constexpr int kTargetTries = 250;
// Degrees per radian, 180 divided by pi.
constexpr float kDegrees = 57.29578f;

engine::Vec2 SizeOf(const engine::TexturePtr& picture) {
    // A missing picture counts as zero size, so the layout sums still work.
    if (!picture)
        return {0, 0};
    return {static_cast<float>(picture->width()), static_cast<float>(picture->height())};
}

bool InRect(const engine::Rect& r, float x, float z) {
    // The rectangle lies on the ground: its y and height hold z values. Points on the edge count
    // as inside.
    return x >= r.x && x <= r.x + r.width && z >= r.y && z <= r.y + r.height;
}

bool Easter() {
    return engine::Engine::Current().Service<Calendar>().IsSeasonActive(Season::easter);
}

// Where a point of the garden shows on the screen now (touch space), for the trace.
engine::Vec2 OnScreen(const engine::World& world, engine::Vec3 p) {
    const engine::Camera* camera = engine::Camera::main(world);
    if (!camera)
        return {0, 0};
    const engine::Vec3 s = camera->WorldToScreenPoint(p);
    return {s.x, s.y};
}

std::string_view KindName(MinigameGarden::SniffTargetType type) {
    // Indexed by the enum's value, so the order here has to match that of SniffTargetType.
    constexpr std::string_view kNames[] = {"undef", "shit", "dirt", "dig", "easter"};
    return kNames[static_cast<int>(type)];
}

}  // namespace

void MinigameGarden::Awake() {
    Init();
    // The Christmas edition walks the puppy through the snowy garden, as it brings the snow to
    // the rooms.
    if (engine::Engine::Current().Service<Calendar>().season() == Season::christmas)
        if (const int winter = engine::Engine::Current().scenes().IndexOf(nameWinterScene);
            winter >= 0)
            scene = winter;
    // The rig may not exist yet at this point; Start looks for it again.
    if (engine::SceneObject* root = world().Find("cam_root"))
        camRoot = root->handle();
    // As a child of the dog, the garden object travels with it.
    if (Dog* dog = TheDog())
        object().SetParent(&dog->object(), true);
    if (engine::AudioSource* source = GetComponent<engine::AudioSource>()) {
        PlayLooped(source, atmoSound);
        // The loop starts silent; OnFade sets the volume from the fade.
        source->volume = 0;
    }
}

void MinigameGarden::Start() {
    // The rig the camera placement hangs on follows the puppy; in the garden scene it exists
    // only now.
    if (engine::SceneObject* root = world().Find("cam_root")) {
        camRoot = root->handle();
        // The rig is detached and then only copies the dog's position, here and in every Step, so
        // the dog's turns do not swing the camera.
        root->SetParent(nullptr, true);
        if (Dog* dog = TheDog())
            root->transform().SetPosition(dog->transform().position());
    }
    InventoryPanel::Current().Show(false);
    showHint = true;
    const float W = GuiScaling::scaledWindowWidth();
    const float H = GuiScaling::scaledWindowHeight();
    const engine::Vec2 bar = SizeOf(Picture(texBarBg));
    // The bar's two places: flush with the bottom right corner, and the same spot lowered by its
    // own height. With a window height of 640 and a bar height of 300, y is 340 or 640, the latter
    // just out of view.
    rectBgBar = UIpos({W - bar.x, H - bar.y, bar.x, bar.y}, {W - bar.x, H, bar.x, bar.y},
                      kBarSlideSpeed, true);
    const engine::Vec2 hint = SizeOf(Picture(texHint));
    // The hint keeps to the landscape frame: in a portrait window the window's middle is where
    // the puppy stands, and the hint would cover it.
    const float frame = GuiScaling::scaledHeight();
    // Both margins come from the free height: a frame of 640 and a hint height of 240 add 100 to x
    // and 200 to y.
    rectHint = {offsetHint_x + (frame - hint.y) * 0.25f, offsetHint_y + (frame - hint.y) * 0.5f,
                hint.x, hint.y};
    MoveCameraToStart();
    if (CameraControl* camera = CameraControl::instance())
        camera->SkipFade();
    // SetTarget and OnGetFocus measure from actPosition, so it has to match the dog before the
    // first move.
    if (Dog* dog = TheDog())
        actPosition = dog->transform().position();
    // The first target is a fixed spot of the scene instead of a random one; its kind depends on
    // the season.
    if (engine::SceneObject* first = world().Find("first_target")) {
        targetPosition = first->transform().position();
        const bool easter =
            engine::Engine::Current().Service<Calendar>().season() == Season::easter;
        targetType = easter ? SniffTargetType::easter : SniffTargetType::shit;
        if (easter)
            SetupEasterTarget(targetPosition, first->transform().rotation());
    }
    if (Dog* dog = TheDog()) {
        const char* names[2] = {"dog_cam1", "dog_cam2"};
        // An anchor already below the dog is taken as it is; only a loose one in the scene has to
        // be attached.
        for (int i = 0; i < 2; ++i)
            if (engine::SceneObject* anchor = dog->object().FindChild(names[i]))
                camTargets[i] = anchor->handle();
            else if (engine::SceneObject* loose = world().Find(names[i])) {
                // Authored in the scene relative to the puppy: hung on it here.
                const engine::Vec3 offset = loose->transform().localPosition();
                // The local pose is read before the change of parent and written back after it, so
                // the authored numbers become the offset from the dog.
                const engine::Quat turn = loose->transform().localRotation();
                loose->SetParent(&dog->object(), false);
                loose->transform().SetLocalPosition(offset);
                loose->transform().SetLocalRotation(turn);
                camTargets[i] = loose->handle();
            }
    }
    TraceTarget();
}

void MinigameGarden::MoveCameraToStart() {
    if (engine::SceneObject* target = world().Find(cameraPosition))
        CameraControl::SetTargetObject(target);
}

// Turns an area's centre and scale into ground shapes for CheckPosition. A later walkable area
// replaces the earlier one, while obstacles add up.
void MinigameGarden::AddArea(const GardenArea& area) {
    const engine::Transform& at = area.transform();
    const engine::Vec3 p = at.position();
    const engine::Vec3 s = at.lossyScale();
    if (area.type == GardenArea::Type::moveArea) {
        // The position is the centre, the rectangle starts at its low corner: x = 2 with a scale
        // of 10 covers -3 to 7.
        moveRect = {p.x - s.x / 2, p.z - s.z / 2, s.x, s.z};
        hasMoveRect = true;
    } else if (area.isCircle) {
        colCircles.push_back({{p.x, p.z}, s.x / 2});
    } else {
        colRects.push_back({p.x - s.x / 2, p.z - s.z / 2, s.x, s.z});
    }
}

// A spot can serve several kinds and then lands in several lists. Handles are kept, so a spot
// destroyed later reads as null and SetTarget passes over it.
void MinigameGarden::AddTarget(const GardenTarget& target) {
    engine::Handle<engine::SceneObject> handle = target.object().handle();
    if (target.dig)
        targetsDig.push_back(handle);
    if (target.shit)
        targetsShit.push_back(handle);
    if (target.dirt)
        targetsDirt.push_back(handle);
    if (target.easter)
        targetsEaster.push_back(handle);
}

void MinigameGarden::SetupEasterTarget(engine::Vec3 position, engine::Quat rotation) {
    // The gift is remembered because OnActionComplete drops the find at its place and OnDestroy
    // removes one left over.
    if (engine::SceneObject* gift = CreateEffect(templateEasterGift, position, rotation))
        activeEasterGift = gift->handle();
}

// Draws a kind and then a spot of that kind until one lies at least minTargetDistance from
// actPosition. If no try succeeds, the last spot drawn is used, near as it may be.
void MinigameGarden::SetTarget() {
    engine::Random& random = engine::Engine::Current().random();
    // The upper bound of Range is exclusive, so with 3 the Easter list, kind 3, cannot be drawn.
    const int kinds = Easter() ? 4 : 3;
    engine::SceneObject* chosen = nullptr;
    SniffTargetType chosenType = SniffTargetType::undef;
    for (int attempt = 0; attempt < kTargetTries; ++attempt) {
        // Drawing the kind first makes its chance independent of how many spots it has.
        const int kind = random.Range(0, kinds);
        const auto& list = kind == 0   ? targetsDig
                           : kind == 1 ? targetsShit
                           : kind == 2 ? targetsDirt
                                       : targetsEaster;
        const SniffTargetType type = kind == 0   ? SniffTargetType::dig
                                     : kind == 1 ? SniffTargetType::shit
                                     : kind == 2 ? SniffTargetType::dirt
                                                 : SniffTargetType::easter;
        if (list.empty())
            continue;  // a kind the scene has no spot for
        engine::SceneObject* pick =
            list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))].get();
        if (!pick)
            continue;
        // Noted before the distance test, so that there is something to fall back on after the
        // last try.
        chosen = pick;
        chosenType = type;
        const engine::Vec3 d = pick->transform().position() - actPosition;
        // Squared values are compared to save the root: a minimum of 5 is tested as 25.
        if (d.x * d.x + d.y * d.y + d.z * d.z >= minTargetDistance * minTargetDistance)
            break;
    }
    if (!chosen) {
        // No list has a usable spot. Step sees this value and tries again in the next frame.
        targetType = SniffTargetType::undef;
        return;
    }
    targetPosition = chosen->transform().position();
    targetType = chosenType;
    // The gift has to stand there before the dog arrives, since OnActionComplete takes the find
    // from it.
    if (targetType == SniffTargetType::easter)
        SetupEasterTarget(targetPosition, chosen->transform().rotation());
    TraceTarget();
}

void MinigameGarden::TraceTarget() const {
    const Dog* dog = TheDog();
    const engine::Vec3 from = dog ? dog->transform().position() : actPosition;
    engine::Trace::Event("garden_target", {{"kind", KindName(targetType)},
                                           {"x", static_cast<double>(targetPosition.x)},
                                           {"z", static_cast<double>(targetPosition.z)},
                                           {"dogX", static_cast<double>(from.x)},
                                           {"dogZ", static_cast<double>(from.z)}});
}

// Only stores the event; Step sends it once the camera has arrived and then clears it. A second
// call before that replaces the first.
void MinigameGarden::ShowOnScreenOnceSettled(std::string_view event, engine::Vec3 where) {
    traceWhenSettled_ = std::string(event);
    traceWhere_ = where;
}

void MinigameGarden::Update() {
    Step(engine::Engine::Current().time().deltaTime());
}

// Advances one frame: camera rig, bar, pending trace and target come first and do not all need a
// dog; movement and the arrival test follow and do. The distance is taken before the move, so
// arrival is noticed one frame after the step that got there.
void MinigameGarden::Step(float deltaTime) {
    Dog* dog = TheDog();
    if (engine::SceneObject* root = camRoot.get(); root && dog)
        root->transform().SetPosition(dog->transform().position());
    rectBgBar.Update(deltaTime);
    if (!traceWhenSettled_.empty() && CameraControl::IsTargetReached()) {
        // Where the find or the pile shows once the camera has arrived: what a player taps.
        const engine::Vec2 seen = OnScreen(world(), traceWhere_);
        engine::Trace::Event(traceWhenSettled_, {{"screenX", static_cast<double>(seen.x)},
                                                 {"screenY", static_cast<double>(seen.y)}});
        traceWhenSettled_.clear();
    }
    if (targetType == SniffTargetType::undef)
        SetTarget();
    if (!dog)
        return;
    engine::Transform& at = dog->transform();
    const engine::Vec3 d = targetPosition - at.position();
    distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (moveDog) {
        // The speed nears its target in a straight line without passing it: from 1 towards 3 with
        // an acceleration of 4, a frame of 0.1 seconds gives 1.4.
        if (actSpeed > targetSpeed)
            actSpeed = std::max(targetSpeed, actSpeed - dogAcceleration * deltaTime);
        else
            actSpeed = std::min(targetSpeed, actSpeed + dogAcceleration * deltaTime);
        float a = at.eulerAngles().y;
        // fmod keeps the sign, so a negative angle is lifted by a full turn to bring the yaw into
        // 0 to 360.
        a = std::fmod(a, 360.0f);
        if (a < 0)
            a += 360;
        // The puppy's model looks along its own -z (it faces the viewer at yaw 0): the heading
        // that points it along the move is half a turn from the one of a +z model.
        const float b = 270 - std::atan2(moveVector.y, moveVector.x) * kDegrees;
        dogDirection = b;
        if (std::abs(a - b) > 180)
            a += a > 0 ? -360 : 360;
        const float turn = dogTurnSpeed * deltaTime;
        // The turn is limited per frame and stops at the heading: from 100 towards 103 with 5
        // allowed, the yaw becomes 103.
        const float yaw = b > a ? std::min(a + turn, b) : std::max(a - turn, b);
        at.SetEulerAngles({0, yaw, 0});
        SetMoveMode(distance);
        const engine::Vec3 from = at.position();
        // This is first a proposed place, tested below. The dog takes it over only when it is
        // free; otherwise the next frame starts again from where the dog stands.
        actPosition = {from.x + moveVector.x * actSpeed * deltaTime, from.y,
                       from.z + moveVector.y * actSpeed * deltaTime};
        SetCollide(!CheckPosition(actPosition));
        if (!collided)
            at.SetPosition(actPosition);
    }
    // busy keeps the action from starting again in each frame the dog remains in range.
    if (distance <= targetRange && !busy && targetType != SniffTargetType::undef)
        StartTargetAction();
}

// Picks the first band whose range is greater than the distance, so the bands have to be in
// ascending order. With ranges 2, 5 and 10, a distance of 3 gives band 1; a distance of 20 exceeds
// them all and gives the last, band 2.
void MinigameGarden::SetMoveMode(float d) {
    if (moveRanges.empty()) {
        actMoveMode = 0;
        targetSpeed = 0;
        return;
    }
    std::size_t band = moveRanges.size() - 1;
    for (std::size_t i = 0; i < moveRanges.size(); ++i)
        if (moveRanges[i].range > d) {
            band = i;
            break;
        }
    actMoveMode = static_cast<int>(band);
    targetSpeed = moveRanges[band].speed;
}

bool MinigameGarden::CheckPosition(engine::Vec3 p) const {
    // Until a walkable area has been added, every place is refused. Its edge still belongs to it,
    // whereas the edge of an obstacle already blocks.
    if (!hasMoveRect || !InRect(moveRect, p.x, p.z))
        return false;
    for (const GroundRect& r : colRects)
        if (InRect(r, p.x, p.z))
            return false;
    for (const Circle& c : colCircles) {
        // The circle's centre is a ground point too, with z in its y member.
        const float dx = p.x - c.centre.x;
        const float dz = p.z - c.centre.y;
        if (dx * dx + dz * dz <= c.radius * c.radius)
            return false;
    }
    return true;
}

void MinigameGarden::PlayBand() {
    Dog* dog = TheDog();
    if (!dog || moveRanges.empty())
        return;
    // The index is valid because both callers run SetMoveMode on the same list just before.
    const MoveRange& band = moveRanges[static_cast<std::size_t>(actMoveMode)];
    dog->PlayAnimation(band.animation, true);
    dog->SetLoopSound(band.sound.path, true);
}

// On the first blocked step the dog changes to sniffing on the spot and loses its speed. Each free
// step while walking picks the band anew, so gait and sound change as the target comes nearer.
void MinigameGarden::SetCollide(bool c) {
    if (c && !collided) {
        if (Dog* dog = TheDog()) {
            dog->PlayAnimation("garden_idle_smell", true);
            dog->SetLoopSound(idleSound.path, true);
        }
        actSpeed = targetSpeed = 0;
    } else if (!c && moveDog) {
        const engine::Vec3 d = actPosition - targetPosition;
        SetMoveMode(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z));
        PlayBand();
    }
    collided = c;
}

// Stops the dog, starts the animation and effect for the target's kind, then takes control from
// the player and moves the camera to an anchor. OnActionComplete carries on from here and relies
// on targetType being unchanged until then.
void MinigameGarden::StartTargetAction() {
    Dog* dog = TheDog();
    if (dog)
        dog->Stop();
    if (!soundTarget.empty())
        PlayOneShot(GetComponent<engine::AudioSource>(), soundTarget);
    const engine::Vec3 at = dog ? dog->transform().position() : targetPosition;
    const engine::Quat turn = dog ? dog->transform().rotation() : engine::Quat{1, 0, 0, 0};
    switch (targetType) {
        case SniffTargetType::shit:
            if (dog)
                dog->PlayAnimation(aniShit, false);
            CreateEffect(templateShit, at, turn);
            break;
        case SniffTargetType::dirt:
            if (dog)
                dog->PlayAnimation(aniDirt, false);
            break;
        case SniffTargetType::dig: {
            if (dog)
                dog->PlayAnimation(aniDig, false);
            const bool winter =
                engine::Engine::Current().scenes().activeSceneName() == nameWinterScene;
            // The dog's place is the fallback; a child of the hole named below gives the exact
            // spot, where OnActionComplete later drops the find.
            lastDigPosition = at;
            if (engine::SceneObject* hole =
                    CreateEffect(winter ? templateDigWinter : templateDig, at, turn))
                if (engine::SceneObject* spot = hole->FindChild("excavation_01"))
                    lastDigPosition = spot->transform().position();
            break;
        }
        case SniffTargetType::easter:
            // Only the animation is needed, as the gift was created when the target was chosen.
            if (dog)
                dog->PlayAnimation(aniEaster, false);
            break;
        case SniffTargetType::undef:
            break;
    }
    if (dog)
        dog->SetLoopSound("", false);
    busy = true;
    InventoryPanel::Current().Show(false);
    rectBgBar.SetOnOff(false);
    // The finger may still be down. Without its index OnDrag and OnFingerUp ignore it, so a new
    // touch is needed to walk on.
    fingerIndex = -1;
    moveDog = false;
    engine::SceneObject* first = camTargets[0].get();
    engine::SceneObject* second = camTargets[1].get();
    engine::SceneObject* closer =
        first && second
            ? (first->transform().position().z < second->transform().position().z ? first : second)
            : (first ? first : second);
    if (closer)
        CameraControl::SetTargetObject(closer);
    engine::Trace::Event("garden_action", {{"kind", KindName(targetType)}});
}

void MinigameGarden::BackToWalking() {
    busy = false;
    InventoryPanel::Current().Show(false);
    rectBgBar.SetOnOff(true);
    MoveCameraToStart();
}

// Settles the action for each kind and picks the next target at once. That target cannot trigger
// while busy is still set, which for piles, holes and gifts lasts until BackToWalking.
void MinigameGarden::OnActionComplete() {
    // Animations that end outside a target action are of no interest here.
    if (!busy)
        return;
    MinigameHost& host = MinigameHost::Current();
    InventoryPanel& panel = InventoryPanel::Current();
    switch (targetType) {
        case SniffTargetType::shit: {
            const Dog* dog = TheDog();
            ShowOnScreenOnceSettled("garden_pile_shown",
                                    dog ? dog->transform().position() : targetPosition);
            panel.Show(true);
            // The garden tab is loaded for the bag; XP and the action count follow in OnItemDrop,
            // when the pile is cleaned away.
            panel.Reload(ItemTab::garden);
            SetTarget();
            return;
        }
        case SniffTargetType::dirt:
            // Nothing is left to collect or clean, so walking resumes right here and the XP is
            // granted at once.
            busy = false;
            rectBgBar.SetOnOff(true);
            MoveCameraToStart();
            host.AddXP(xpDirt, MinigameHost::XPType::fun);
            ++numActions;
            SetTarget();
            return;
        case SniffTargetType::dig:
            if (Items* items = Items::instance())
                if (const InteractionItem* find = items->GetDigItem()) {
                    engine::Trace::Event("garden_find", {{"id", std::string_view(find->id)}});
                    ShowOnScreenOnceSettled("garden_find_shown", lastDigPosition);
                    // Without the item manager the find is dropped through the helper function
                    // instead.
                    if (FlyingItemManager* flying = FlyingItemManager::instance())
                        flying->DropItemGarden(find->id, find->sprite, lastDigPosition);
                    else
                        DropFlyingItem(find->id, find->sprite, lastDigPosition);
                }
            break;
        case SniffTargetType::easter:
            if (engine::SceneObject* gift = activeEasterGift.get()) {
                if (Items* items = Items::instance())
                    if (const InteractionItem* find = items->GetGardenEasterGiftItem()) {
                        engine::Trace::Event("garden_find", {{"id", std::string_view(find->id)}});
                        ShowOnScreenOnceSettled("garden_find_shown", gift->transform().position());
                        if (FlyingItemManager* flying = FlyingItemManager::instance())
                            flying->DropItemGarden(find->id, find->sprite,
                                                   gift->transform().position());
                        else
                            DropFlyingItem(find->id, find->sprite, gift->transform().position());
                    }
                // The gift goes only after its position has been used for the find and the trace.
                world().Destroy(*gift);
                activeEasterGift = nullptr;
            }
            break;
        case SniffTargetType::undef:
            SetTarget();
            return;
    }
    // Reached only by the dig and Easter kinds; the others have returned above.
    ++numActions;
    if (!soundItem.empty())
        PlayOneShot(GetComponent<engine::AudioSource>(), soundItem);
    panel.Show(true);
    panel.Reload(ItemTab::main);
    SetTarget();
}

void MinigameGarden::OnItemCollected() {
    const Dog* dog = TheDog();
    const engine::Vec3 at = dog ? dog->transform().position() : actPosition;
    engine::Trace::Event("garden_collected", {{"dogX", static_cast<double>(at.x)},
                                              {"dogZ", static_cast<double>(at.z)}});
    // With the find collected, the action that began in StartTargetAction is over.
    BackToWalking();
}

// Only the bag has an effect, and only when it is dropped on a GardenObject: that object is
// destroyed, XP is granted and the walk resumes.
void MinigameGarden::OnItemDrop(const InteractionItem& _item, engine::Vec2 _position) {
    const ItemGarden* bag = _item.As<ItemGarden>();
    if (!bag || bag->type != GardenItemType::shitbag)
        return;
    engine::SceneObject* picked = ClickRayCast::GetObjectUnderPoint(
        world(), static_cast<int>(_position.x), static_cast<int>(_position.y));
    if (!picked || !picked->GetComponent<GardenObject>())
        return;
    // Something that hangs below the dog is not to be cleaned away.
    if (engine::SceneObject* root = picked->root(); root && root->name() == "dog")
        return;
    world().Destroy(*picked);
    MinigameHost::Current().AddXP(xpShit, MinigameHost::XPType::undef);
    ++numActions;
    engine::Trace::Event("garden_cleaned", {{"xp", static_cast<std::int64_t>(xpShit)}});
    BackToWalking();
}

void MinigameGarden::OnFingerDown(const engine::FingerEvent& finger) {
    const MinigameHost& host = MinigameHost::Current();
    // One finger leads at a time; further fingers are ignored while it is down.
    if (fingerIndex >= 0 || host.IsMapVisible() || host.IsHelpVisible())
        return;
    // A touch on the inventory belongs to the inventory and must not start a walk.
    if (const Inventory* inventory = Inventory::instance();
        inventory && inventory->IsOver(finger.position))
        return;
    // Only noted here: the walk begins in OnGetFocus, which takes over this index once focus is
    // granted.
    lastFingerIndex = finger.fingerIndex;
    fingerPosition = finger.position;
    showHint = false;
    FocusManager::RequestFocus(object(), FocusPriority::Dog);
}

void MinigameGarden::OnGetFocus() {
    // The dog may have become busy, or focus may come with another priority; in both cases no walk
    // starts.
    if (FocusManager::GetFocusPriority() == FocusPriority::Dog && !busy) {
        const engine::Vec3 d = actPosition - targetPosition;
        // Speed and band have to be set before PlayBand, which reads the chosen band.
        SetMoveMode(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z));
        PlayBand();
        ComputeDogDirection();
        moveDog = true;
        fingerIndex = lastFingerIndex;
    }
    FocusManager::ReleaseFocus(&object());
}

void MinigameGarden::OnDrag(const engine::DragGesture& drag) {
    const MinigameHost& host = MinigameHost::Current();
    // A finger that is dragging an inventory item must not steer the dog as well.
    if (drag.phase != engine::GesturePhase::Updated || fingerIndex < 0 || host.IsMapVisible() ||
        host.IsHelpVisible() || InventoryPanel::Current().GetDragItem())
        return;
    fingerPosition = drag.position;
    ComputeDogDirection();
}

void MinigameGarden::OnFingerUp(const engine::FingerEvent& finger) {
    // Only the leading finger ends the walk. After StartTargetAction no finger leads, so lifting
    // it then does not disturb the action's animation.
    if (finger.fingerIndex != fingerIndex || !moveDog)
        return;
    fingerIndex = -1;
    moveDog = false;
    if (!busy)
        if (Dog* dog = TheDog()) {
            dog->PlayAnimation("garden_idle", true);
            dog->SetLoopSound(idleSound.path, true);
        }
}

// Sends a ray from the camera through the finger to the ground plane y = 0 and points moveVector,
// at length 1, from the dog to that place.
void MinigameGarden::ComputeDogDirection() {
    const engine::Camera* camera = engine::Camera::main(world());
    Dog* dog = TheDog();
    if (!camera || !dog)
        return;
    const engine::Ray ray = camera->ScreenPointToRay(fingerPosition);
    // A ray that never comes down to the ground (at or above the horizon) leaves the heading.
    if (ray.direction.y >= -1e-6f || ray.origin.y <= 0)
        return;
    // An origin height of 10 and a direction y of -0.5 give a factor of -20, so the point lies 20
    // directions along the ray, at height 0.
    hitPosition = ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
    const engine::Vec3 from = dog->transform().position();
    const engine::Vec2 d{hitPosition.x - from.x, hitPosition.z - from.z};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // A touch right at the dog has no direction; the previous one is kept and a division by zero
    // avoided.
    if (length > 1e-6f)
        moveVector = d / length;
}

void MinigameGarden::OnGui() {
    MinigameHost::Current().DrawProgress(true, true);
    engine::GuiSystem& gui = engine::GuiSystem::Current();
    GuiScaling::SetScaling(true);
    const engine::Rect& at = rectBgBar.GetRect();
    gui.DrawTexture(at, Picture(texBarBg));
    const engine::TexturePtr fill = Picture(texBar);
    const engine::TexturePtr symbol = Picture(texSymbol);
    const engine::Vec2 bar = SizeOf(fill);
    const engine::Vec2 icon = SizeOf(symbol);
    if (distance < maxDistanceToShow) {
        // The nearer the target, the fuller the bar, in whole units: distance 5 of 20 with a bar
        // height of 200 gives 150. It grows from the lower end, and the symbol rides on its top
        // edge.
        const float f = std::floor((1 - distance / maxDistanceToShow) * bar.y);
        gui.DrawTexture({at.x + offsetBar_x, at.y + offsetBar_y + bar.y - f, bar.x, f}, fill);
        gui.DrawTexture(
            {at.x + offsetIcon_x, at.y + offsetBar_y + bar.y - f + offsetIcon_y, icon.x, icon.y},
            symbol);
    } else {
        // Out of range there is no fill, and the symbol rests at the bar's lower end.
        gui.DrawTexture(
            {at.x + offsetIcon_x, at.y + offsetBar_y + offsetIcon_y + bar.y, icon.x, icon.y},
            symbol);
    }
    if (showHint)
        gui.DrawTexture(rectHint, Picture(texHint));
    GuiScaling::SetScaling(false);
}

void MinigameGarden::OnFade(float _alpha) {
    if (engine::AudioSource* source = GetComponent<engine::AudioSource>())
        source->volume = _alpha;
}

bool MinigameGarden::IsInIdleState() {
    return InventoryPanel::Current().IsAtPosition();
}

void MinigameGarden::DeInit() {
    // The rest of the cleanup is in OnDestroy, so it also happens when the object is destroyed in
    // another way.
    world().Destroy(object());
}

void MinigameGarden::OnDestroy() {
    if (engine::AudioSource* source = GetComponent<engine::AudioSource>())
        source->Stop();
    // The camera anchors hang on the dog, not on this object, and would otherwise outlive the
    // garden.
    for (engine::Handle<engine::SceneObject>& anchor : camTargets)
        if (engine::SceneObject* placed = anchor.get())
            world().Destroy(*placed);
    if (engine::SceneObject* gift = activeEasterGift.get())
        world().Destroy(*gift);
}

}  // namespace game
