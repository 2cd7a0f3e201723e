/*
 * Checks the parts of rendering that are written as data: curves and cameras read from JSON, and
 * layer names turned into bit masks. The first test registers its component types, instantiates an
 * object from text and reads the fields back through the live components. The second works on a
 * LayerNames table alone, without an engine.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/World.h"
#include "platform/render/AnimationCurve.h"
#include "platform/render/Camera.h"
#include "platform/render/Layers.h"
#include "support/TestSupport.h"

namespace {

// A component of the kind later systems author: a curve among its fields.
class CurveHolder final : public engine::Component {
    ENGINE_COMPONENT(CurveHolder)
  public:
    engine::AnimationCurve curve;
    // The loader passes in a visitor, and the string given here is the key it looks for in the
    // JSON, so it must match the "curve" key in the test's text.
    template <class V>
    void Fields(V& v) {
        v("curve", curve);
    }
};

}  // namespace

TEST(RenderAuthoring, CurvesAndCamerasLoadFromData) {
    testing_support::TestEngine t;
    // Registration comes before the text is instantiated, because the loader finds component types
    // by the names in the data.
    t.engine().components().Register<CurveHolder>();
    t.engine().components().Register<engine::Camera>();
    engine::SceneObject* o = t.engine().loader().InstantiateText(
        R"({"name": "rumble", "tag": "MainCamera", "components": [
            {"type": "CurveHolder", "curve": {"postWrapMode": "Loop", "keys": [
                {"time": 1, "value": 2}, {"time": 0, "value": 0, "outTangent": 2}]}},
            {"type": "Camera", "fieldOfView": 40, "cullingMask": 256,
             "clearColor": [0, 0, 0, 1]}]})",
        "test");
    ASSERT_NE(o, nullptr);
    const auto* holder = o->GetComponent<CurveHolder>();
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->curve.length(), 2);
    EXPECT_FLOAT_EQ(holder->curve.keys()[0].time, 0);  // sorted on load
    EXPECT_EQ(holder->curve.postWrapMode, engine::CurveWrapMode::Loop);
    // Time 1.5 lies half a second past the last key, and looping over keys at 0 and 1 brings it
    // back to 0.5.
    EXPECT_NEAR(holder->curve.Evaluate(1.5f), holder->curve.Evaluate(0.5f), 1e-6f);
    EXPECT_FLOAT_EQ(holder->curve.duration(), 1);

    // Found through the "MainCamera" tag, so this also shows that the tag was read from the data.
    engine::Camera* cam = engine::Camera::main(t.world());
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 40);
    EXPECT_EQ(cam->cullingMask, 256);
    EXPECT_EQ(cam->clearColor, engine::Color::Black());
}

TEST(RenderAuthoring, LayerNamesAndMasks) {
    engine::LayerNames layers;
    EXPECT_EQ(layers.NameToLayer("Default"), 0);
    EXPECT_EQ(layers.NameToLayer("UI"), 5);
    EXPECT_EQ(layers.NameToLayer("Dog"), -1);
    EXPECT_TRUE(layers.SetName(8, "Dog"));
    EXPECT_EQ(layers.LayerToName(8), "Dog");
    // Layer 8 gives 1 << 8 = 256 and layer 5 gives 1 << 5 = 32; the unknown name adds no bit.
    EXPECT_EQ(layers.GetMask({"Dog", "UI", "nothing"}), 256 | 32);
    engine::LogCapture log;
    // Declared after the log it writes to, so it is destroyed first and does not outlive it.
    engine::ScopedLogSink sink(log);
    EXPECT_FALSE(layers.SetName(32, "Far"));
    EXPECT_TRUE(log.Contains("outside", engine::LogLevel::Error));
    EXPECT_EQ(layers.LayerToName(-1), "");
    // Shifting a 32-bit value by 40 is undefined in C++, so the layer number needs a range check;
    // 31 is the highest that fits.
    EXPECT_FALSE(engine::MaskContains(engine::kEverythingMask, 40));
    EXPECT_TRUE(engine::MaskContains(engine::kEverythingMask, 31));
}
