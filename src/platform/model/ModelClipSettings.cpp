/*
 * Merges a JSON settings file into a model's clips. ApplyClipSettings reads the file into a
 * ClipSettingsFile, whose Fields checks clip names and event times against the model as part of
 * the read. Only after a clean read are clips replaced, each by a new one from WithSettings, so no
 * clip is edited in place.
 */
#include "platform/model/ModelClipSettings.h"

#include <filesystem>
#include <map>

#include "platform/JsonFields.h"

namespace engine {

namespace {

// Event times are written with a few decimals; the clip's length comes from its keys.
constexpr float kTimeTolerance = 1e-4f;

// The whole file, checked against the model it belongs to.
struct ClipSettingsFile {
    // Must be set before the read, as Fields uses it without a null check.
    const Model* model = nullptr;
    std::map<std::string, ClipSettings> clips;

    void Fields(FieldVisitor& v) {
        v.Require("clips");
        v("clips", clips);
        for (const auto& [name, settings] : clips) {
            const AnimationClip* clip = model->FindClip(name);
            if (!clip) {
                v.Fail("clips/" + name, "the model has no clip '" + name + "'");
                continue;
            }
            for (std::size_t i = 0; i < settings.events.size(); ++i) {
                const float t = settings.events[i].data.time;
                // With a clip of 1 second, an event at 1.00005 passes and one at 1.001 fails.
                if (t < 0 || t > clip->length() + kTimeTolerance)
                    v.Fail("clips/" + name + "/events/" + std::to_string(i) + "/time",
                           "must lie within the clip's " + std::to_string(clip->length()) +
                               " seconds");
            }
        }
    }
};

}  // namespace

void ClipEventSettings::Fields(FieldVisitor& v) {
    v.Require("time");
    v("time", data.time);
    v("function", data.functionName);
    if (data.functionName.empty())
        v.Fail("function", "must name a function");
    v("string", data.stringParameter);
    v("float", data.floatParameter);
    v("int", data.intParameter);
    v("object", data.objectReferenceParameter);
}

// Only the last extension is replaced, so "puppy.v2.glb" gives "puppy.v2.clips.json"; the result
// uses forward slashes on every platform.
std::string ClipSettingsPath(std::string_view modelPath) {
    std::filesystem::path path(modelPath);
    path.replace_extension(".clips.json");
    return path.generic_string();
}

// The name, length and keys are copied; the wrap mode and events come from the settings alone, so
// events already on the source clip are not carried over.
AnimationClipPtr WithSettings(const AnimationClip& clip, const ClipSettings& settings) {
    auto out = std::make_shared<AnimationClip>(clip.name(), clip.length(), settings.wrapMode);
    for (const TransformCurve& curve : clip.curves()) {
        // Positions and scales share one key list, and the curve's property tells which it holds.
        for (const Vec3Key& key : curve.vectorKeys) {
            if (curve.property == AnimatedProperty::Position)
                out->AddPositionKey(curve.path, key.time, key.value);
            else
                out->AddScaleKey(curve.path, key.time, key.value);
        }
        for (const QuatKey& key : curve.rotationKeys)
            out->AddRotationKey(curve.path, key.time, key.value);
    }
    for (const ClipEventSettings& e : settings.events)
        out->AddEvent(e.data);
    return out;
}

Result<void> ApplyClipSettings(Model& model, std::string_view json, std::string_view label) {
    ClipSettingsFile file;
    file.model = &model;
    // Returning here, before the loop, leaves the model's clips untouched when the file has a
    // problem.
    if (auto read = ReadJsonRecord(json, label, file); !read)
        return read;
    for (AnimationClipPtr& clip : model.clips)
        if (auto it = file.clips.find(clip->name()); it != file.clips.end())
            clip = WithSettings(*clip, it->second);
    return {};
}

}  // namespace engine
