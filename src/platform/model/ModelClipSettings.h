#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Reflection.h"
#include "platform/Result.h"
#include "platform/animation/AnimationClip.h"
#include "platform/model/Model.h"

namespace engine {

// One event of a model's clip, authored as in the clip files: "time", "function", "string",
// "float", "int" and "object".
struct ClipEventSettings {
    AnimationEventData data;

    void Fields(FieldVisitor& v);
};

// How one of a model's clips plays: authored beside the model, since the model file holds only
// the keys.
struct ClipSettings {
    WrapMode wrapMode = WrapMode::Once;
    std::vector<ClipEventSettings> events;

    void Fields(FieldVisitor& v) {
        v("wrapMode", wrapMode);
        v("events", events);
    }
};

// The clip settings file of a model: "models/dog/puppy.glb" has "models/dog/puppy.clips.json".
std::string ClipSettingsPath(std::string_view modelPath);

// Reads a clip settings file, {"clips": {"<clip>": {"wrapMode": ..., "events": [...]}}}, and
// rebuilds the model's clips with their wrap modes and events. Clips the file does not list keep
// playing Once without events. Each problem (a clip the model lacks, a wrong kind, an event
// outside its clip) is logged with the file and the JSON path, and a file with a problem is not
// used at all: the Error is its first problem.
Result<void> ApplyClipSettings(Model& model, std::string_view json, std::string_view label);

// A copy of `clip` with another wrap mode and these events.
AnimationClipPtr WithSettings(const AnimationClip& clip, const ClipSettings& settings);

}  // namespace engine
