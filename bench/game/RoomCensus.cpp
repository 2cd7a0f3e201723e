/*
 * Walks the world once and tallies its objects, enabled components, skins, playing clips, particle
 * systems and last GUI draw commands into a RoomCensus, then writes that as JSON. RoomCensus::Of
 * first picks one skeleton through LargestSkeleton, because the clip descriptions it gathers later
 * store joints as indexes into that list. The two AddPlayingClips overloads find what an Animator
 * or an Animation plays and hand each clip to Describe. PrintJson only formats the finished
 * struct, so it needs no engine.
 */
#include "RoomCensus.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/gui/GuiDrawList.h"
#include "platform/gui/GuiSystem.h"
#include "platform/model/Model.h"
#include "platform/model/ModelInstance.h"
#include "platform/model/SkinnedMeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace bench {
namespace {

// The hooks that count as per-frame work; Of tests a component's hookBits() against this mask, and
// one shared bit is enough.
constexpr std::uint8_t kFrameHooks =
    engine::Component::kHookUpdate | engine::Component::kHookFixedUpdate |
    engine::Component::kHookLateUpdate | engine::Component::kHookOnGui;

using Skeleton = std::vector<const engine::SceneObject*>;

// A linear search in which the first match wins; an object that is not in the skeleton gives -1.
int IndexIn(const Skeleton& skeleton, const engine::SceneObject* object) {
    const auto found = std::find(skeleton.begin(), skeleton.end(), object);
    return found == skeleton.end() ? -1 : static_cast<int>(found - skeleton.begin());
}

// Curve paths are resolved from `object`, the one carrying the player. Three curves with the paths
// "", "hip" and "hip" give transformCurves 3 but animatedObjects 2, and `joints` then has two
// entries.
RoomCensus::PlayingClip Describe(const engine::SceneObject& object,
                                 const engine::AnimationClip& clip, bool loop,
                                 const Skeleton& skeleton) {
    RoomCensus::PlayingClip out;
    out.object = object.name();
    out.clip = clip.name();
    out.length = clip.length();
    out.loop = loop;
    std::set<std::string_view> paths;
    for (const engine::TransformCurve& curve : clip.curves()) {
        ++out.transformCurves;
        out.transformKeys += static_cast<int>(curve.vectorKeys.size() + curve.rotationKeys.size());
        paths.insert(curve.path);
    }
    out.propertyCurves = static_cast<int>(clip.propertyCurves().size());
    out.animatedObjects = static_cast<int>(paths.size());
    // The set iterates in path order, so `joints` follows the sorted paths and not the order of
    // the curves. An empty path means the player's own object.
    for (const std::string_view path : paths)
        out.joints.push_back(IndexIn(skeleton, path.empty() ? &object : object.FindChild(path)));
    return out;
}

// Adds at most one clip per layer, that of the layer's current state; two layers playing the same
// clip give two entries.
void AddPlayingClips(const engine::Animator& animator, const Skeleton& skeleton,
                     std::vector<RoomCensus::PlayingClip>& out) {
    const engine::AnimatorController* controller = animator.runtimeController();
    if (!controller)
        return;
    for (int layer = 0; layer < animator.layerCount(); ++layer) {
        const engine::AnimatorStateInfo info = animator.GetCurrentStateInfo(layer);
        const engine::AnimatorLayerDefinition& definition =
            controller->layers[static_cast<std::size_t>(layer)];
        // The state info carries only a name hash, so the layer's definition is searched for the
        // state that owns the clip. A hash it does not know, or a state without a clip, adds
        // nothing.
        const int state = definition.FindState(info.nameHash);
        if (state < 0)
            continue;
        const auto& clip = definition.states[static_cast<std::size_t>(state)].clip;
        if (clip)
            out.push_back(Describe(animator.object(), *clip, info.loop, skeleton));
    }
}

// The clips a player holds are its authored default and, on a model's object, the model's clips.
void AddPlayingClips(const engine::Animation& animation, const Skeleton& skeleton,
                     std::vector<RoomCensus::PlayingClip>& out) {
    // A set, because the default clip may also be among the model's clips and would otherwise be
    // listed twice.
    std::set<std::string> names{animation.defaultClip()};
    if (const auto* instance = animation.GetComponent<engine::ModelInstance>())
        if (const engine::ModelPtr& model = instance->loadedModel())
            for (const engine::AnimationClipPtr& clip : model->clips)
                names.insert(clip->name());
    // A name without a state is passed over. Every wrap mode except Once is reported as looping.
    for (const std::string& name : names)
        if (const engine::AnimationState* state = animation.State(name); state && state->playing())
            out.push_back(Describe(animation.object(), state->clip(),
                                   state->wrapMode() != engine::WrapMode::Once, skeleton));
}

// A JSON string of an authored name.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            // Bytes from 0x80 up arrive here unchanged, so UTF-8 names stay intact; the unsigned
            // cast above keeps them from passing for control characters where char is signed.
            out += c;
        }
    }
    return out + '"';
}

// The separator is empty before the first number, so no comma leads or trails and an empty vector
// prints as [].
void PrintNumbers(std::FILE* out, const std::vector<int>& numbers) {
    std::fputc('[', out);
    const char* separator = "";
    for (const int number : numbers) {
        std::fprintf(out, "%s%d", separator, number);
        separator = ", ";
    }
    std::fputc(']', out);
}

// The joints of the skin with the most, and each one's nearest joint above it.
Skeleton LargestSkeleton(const std::vector<engine::SceneObject*>& objects,
                         std::vector<int>& parents) {
    // The comparison is strict, so among skins with equally many joints the first in world order
    // is kept.
    const engine::SkinnedMeshRenderer* largest = nullptr;
    for (const engine::SceneObject* object : objects)
        if (object->activeInHierarchy())
            if (const auto* skinned = object->GetComponent<engine::SkinnedMeshRenderer>())
                if (!largest || skinned->jointCount() > largest->jointCount())
                    largest = skinned;
    Skeleton skeleton;
    // Without a skin both lists stay empty, and every joint index in the clips becomes -1.
    if (!largest)
        return skeleton;
    // The position in this list is the index that jointParents and the clips' joints refer to; a
    // null joint keeps its slot so that later indexes do not shift.
    for (std::size_t i = 0; i < largest->jointCount(); ++i)
        skeleton.push_back(largest->joint(i));
    for (const engine::SceneObject* joint : skeleton) {
        int parent = -1;
        // Climbs past objects that are not joints. With hip at 0, a plain helper below it and knee
        // at 1 below the helper, knee finds no index for the helper, then 0 for hip, so the
        // parents are [-1, 0].
        for (const engine::SceneObject* above = joint ? joint->parent() : nullptr;
             above && parent < 0; above = above->parent())
            parent = IndexIn(skeleton, above);
        parents.push_back(parent);
    }
    return skeleton;
}

// The map is ordered by name, so equal counts print identically from run to run.
void PrintCounts(std::FILE* out, const std::map<std::string, int>& counts) {
    std::fputc('{', out);
    const char* separator = "";
    for (const auto& [name, count] : counts) {
        std::fprintf(out, "%s%s: %d", separator, Quoted(name).c_str(), count);
        separator = ", ";
    }
    std::fputc('}', out);
}

}  // namespace

RoomCensus RoomCensus::Of(engine::Engine& engine) {
    RoomCensus census;
    const engine::World& world = engine.world();
    // A set, because several skins may share joints: two skins of 20 joints with 15 in common add
    // 25, not 40.
    std::set<const engine::SceneObject*> joints;
    const std::vector<engine::SceneObject*> objects = world.objects();
    // Must come before the loop, which passes the skeleton on with every clip.
    const Skeleton skeleton = LargestSkeleton(objects, census.jointParents);
    for (const engine::SceneObject* object : objects) {
        // An inactive object adds to this count only; its components are not looked at.
        if (!object->activeInHierarchy()) {
            ++census.inactiveObjects;
            continue;
        }
        ++census.activeObjects;
        for (const auto& owned : object->components()) {
            const engine::Component& component = *owned;
            if (!component.enabled() || component.destroyed())
                continue;
            const std::string type(component.TypeName());
            ++census.components[type];
            // A component without any of the frame hooks still counts while it has a running
            // routine, but one that is not runnable never does.
            if (component.runnable() &&
                ((component.hookBits() & kFrameHooks) != 0 || component.runningRoutines() > 0))
                ++census.perFrame[type];
            if (const auto* skinned =
                    dynamic_cast<const engine::SkinnedMeshRenderer*>(&component)) {
                census.skins.push_back({object->name(), static_cast<int>(skinned->jointCount())});
                for (std::size_t i = 0; i < skinned->jointCount(); ++i)
                    if (const engine::SceneObject* joint = skinned->joint(i))
                        joints.insert(joint);
            } else if (const auto* animator = dynamic_cast<const engine::Animator*>(&component)) {
                AddPlayingClips(*animator, skeleton, census.clips);
            } else if (const auto* animation = dynamic_cast<const engine::Animation*>(&component)) {
                AddPlayingClips(*animation, skeleton, census.clips);
            } else if (const auto* system =
                           dynamic_cast<const engine::ParticleSystem*>(&component)) {
                census.particles.push_back({object->name(), system->isPlaying(),
                                            system->particleCount(), system->rateOverTime()});
            }
        }
    }
    // Counted after the walk, when the set is complete; joints on inactive objects are left out.
    for (const engine::SceneObject* joint : joints)
        if (joint->activeInHierarchy())
            ++census.jointObjects;
    // Without a GUI service both counts stay 0. Every command that is not text counts as a
    // picture.
    if (const auto* gui = engine.FindService<engine::GuiSystem>())
        for (const engine::GuiDrawCommand& command : gui->drawList().commands())
            ++(command.kind == engine::GuiCommandKind::Text ? census.guiTexts : census.guiPictures);
    return census;
}

// Keys are fixed text, while authored names go through Quoted, whose temporary strings live until
// the fprintf call using them has ended.
void RoomCensus::PrintJson(std::FILE* out) const {
    std::fprintf(out, "{\n  \"activeObjects\": %d,\n  \"inactiveObjects\": %d,\n", activeObjects,
                 inactiveObjects);
    std::fprintf(out, "  \"jointObjects\": %d,\n  \"components\": ", jointObjects);
    PrintCounts(out, components);
    std::fputs(",\n  \"perFrame\": ", out);
    PrintCounts(out, perFrame);
    std::fputs(",\n  \"skins\": [", out);
    const char* separator = "";
    for (const Skin& skin : skins) {
        std::fprintf(out, "%s\n    {\"object\": %s, \"joints\": %d}", separator,
                     Quoted(skin.object).c_str(), skin.joints);
        separator = ",";
    }
    std::fputs("],\n  \"jointParents\": ", out);
    PrintNumbers(out, jointParents);
    std::fputs(",\n  \"clips\": [", out);
    // Reset for each list; the comma left by the previous one would otherwise precede the first
    // entry.
    separator = "";
    for (const PlayingClip& clip : clips) {
        std::fprintf(out,
                     "%s\n    {\"object\": %s, \"clip\": %s, \"length\": %.4f, \"loop\": "
                     "%s, \"transformCurves\": %d, \"transformKeys\": %d, \"propertyCurves\": %d, "
                     "\"animatedObjects\": %d, \"joints\": ",
                     separator, Quoted(clip.object).c_str(), Quoted(clip.clip).c_str(), clip.length,
                     clip.loop ? "true" : "false", clip.transformCurves, clip.transformKeys,
                     clip.propertyCurves, clip.animatedObjects);
        // The clip's object is still open here: its last key was printed without a value, which
        // this array supplies before the brace closes it.
        PrintNumbers(out, clip.joints);
        std::fputc('}', out);
        separator = ",";
    }
    std::fputs("],\n  \"particles\": [", out);
    separator = "";
    for (const Particles& system : particles) {
        std::fprintf(out,
                     "%s\n    {\"object\": %s, \"playing\": %s, \"alive\": %d, "
                     "\"rateOverTime\": %.3f}",
                     separator, Quoted(system.object).c_str(), system.playing ? "true" : "false",
                     system.alive, system.rateOverTime);
        separator = ",";
    }
    std::fprintf(out, "],\n  \"guiPictures\": %d,\n  \"guiTexts\": %d\n}\n", guiPictures, guiTexts);
}

}  // namespace bench
