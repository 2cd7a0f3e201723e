// Authored data files from outside (animation clips, animator controllers, mixers): every reader
// must reject what it cannot use with a message and never crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/Log.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioMixer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    engine::ScopedLogSink sink(quiet);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)engine::AnimationClip::FromJson(text, "fuzz.json");
    (void)engine::AnimatorController::FromJson(text, "fuzz.json", [](std::string_view) {
        return std::make_shared<const engine::AnimationClip>("clip", 1.0f, engine::WrapMode::Loop);
    });
    (void)engine::AudioMixer::FromJson(text, "fuzz.json");
    return 0;
}
