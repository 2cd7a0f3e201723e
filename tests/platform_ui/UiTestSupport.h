#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestSupport.h"

namespace ui_testing {

// A headless engine (1280 x 720) with one root canvas and helpers to lay out elements and to
// tap at window positions.
class UiTest : public ::testing::Test {
  protected:
    explicit UiTest(engine::EngineConfig config = {})
        : t(std::move(config)), canvasObject(t.world().CreateObject("canvas")) {
        canvas = &canvasObject.AddComponent<engine::Canvas>();
    }

    engine::World& world() { return t.world(); }
    engine::EventSystem& events() { return t.engine().Service<engine::EventSystem>(); }
    engine::CanvasSystem& canvases() { return t.engine().Service<engine::CanvasSystem>(); }

    // An element with a rectangle fixed at (x, y, width, height) in the parent's canvas space
    // (origin bottom left).
    engine::SceneObject& Element(const std::string& name, engine::SceneObject* parent, float x,
                                 float y, float width, float height) {
        engine::SceneObject& o = world().CreateObject(name, parent ? parent : &canvasObject);
        auto& rect = o.AddComponent<engine::RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.anchoredPosition = {x, y};
        rect.sizeDelta = {width, height};
        return o;
    }
    engine::SceneObject& ImageElement(const std::string& name, engine::SceneObject* parent, float x,
                                      float y, float width, float height) {
        engine::SceneObject& o = Element(name, parent, x, y, width, height);
        o.AddComponent<engine::Image>();
        return o;
    }
    // A button with an image, counting its clicks into `clicks[name]`.
    engine::Button& ButtonElement(const std::string& name, engine::SceneObject* parent, float x,
                                  float y, float width, float height) {
        engine::SceneObject& o = ImageElement(name, parent, x, y, width, height);
        auto& button = o.AddComponent<engine::Button>();
        button.onClick.AddListener([this, name] { clicked.push_back(name); });
        return button;
    }

    // Pointer events use window pixels (origin top left); canvas space is flipped.
    engine::Vec2 Window(engine::Vec2 canvasPoint) const {
        return {canvasPoint.x, 720 - canvasPoint.y};
    }
    void Down(engine::Vec2 p, int finger = 0) {
        t.input().Push(engine::PointerDown{finger, Window(p)});
        t.Frames(1);
    }
    void Move(engine::Vec2 p, int finger = 0) {
        t.input().Push(engine::PointerMove{finger, Window(p)});
        t.Frames(1);
    }
    void Up(engine::Vec2 p, int finger = 0) {
        t.input().Push(engine::PointerUp{finger, Window(p)});
        t.Frames(1);
    }
    void Tap(engine::Vec2 p) {
        Down(p);
        Up(p);
    }
    void Key(engine::Key key) {
        t.input().Push(engine::KeyDown{key});
        t.Frames(1);
        t.input().Push(engine::KeyUp{key});
        t.Frames(1);
    }

    testing_support::TestEngine t;
    engine::SceneObject& canvasObject;
    engine::Canvas* canvas = nullptr;
    std::vector<std::string> clicked;
};

}  // namespace ui_testing
