/*
 * Checks the path from click calls written in a menu's JSON to C++ methods on a component. The
 * fixture registers a small recording component, builds a menu around a given call list and taps
 * the button; the tests then read what the component recorded and what was logged. Between them
 * they cover calls that work, calls refused while the menu loads, and calls whose objects are
 * destroyed between loading and clicking. The component has to be registered before a menu is
 * built, since the JSON refers to it and its methods by name.
 */
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/Log.h"
#include "platform/ui/UiComponents.h"

namespace {

// What a click may call, with every kind of argument.
class Door : public engine::Component {
    ENGINE_COMPONENT(Door)
  public:
    // The visitor gets a name and a member pointer for each method a click may use. The name is
    // the string the JSON has to match, and the parameter type behind the pointer decides which
    // argument key is accepted, so renaming an entry breaks the menus that use it.
    template <class M>
    static void Methods(M& m) {
        m("Open", &Door::Open);
        m("SetLevel", &Door::SetLevel);
        m("SetVolume", &Door::SetVolume);
        m("SetLabel", &Door::SetLabel);
        m("SetLocked", &Door::SetLocked);
        m("Knock", &Door::Knock);
        m("Hold", &Door::Hold);
        m("Greet", &Door::Greet);
    }
    void Open() { heard.push_back("Open"); }
    void SetLevel(int level) { heard.push_back("SetLevel " + std::to_string(level)); }
    void SetVolume(float volume) { heard.push_back("SetVolume " + std::to_string(volume)); }
    void SetLabel(std::string_view label) { heard.push_back("SetLabel " + std::string(label)); }
    void SetLocked(bool locked) { heard.push_back(locked ? "SetLocked on" : "SetLocked off"); }
    // Const and with a return value, unlike the other methods, so it covers wiring of that
    // signature. Being const, it can write only to the mutable list, which is why its calls never
    // show up in heard.
    bool Knock(const std::string& who) const {
        knocks.push_back(who);
        return true;
    }
    // Dereferences the pointer without a check, so it relies on not being called with null. The
    // last test depends on this: a call whose object is gone has to be skipped, not made with a
    // null argument.
    void Hold(engine::SceneObject* o) { heard.push_back("Hold " + o->name()); }
    void Greet(const engine::SceneObject& o) { heard.push_back("Greet " + o.name()); }
    // Left out of Methods, so a menu naming it must get the unknown-method error even though the
    // member exists.
    void NotListed() {}

    // Shared by the wired methods and the listener that the first test adds in code, so one vector
    // shows the order across both.
    std::vector<std::string> heard;
    mutable std::vector<std::string> knocks;
};

class WiredButtonTest : public ui_testing::UiTest {
  protected:
    WiredButtonTest() {
        engine::RegisterUiComponents(t.engine().components());
        t.engine().components().Register<Door>();  // with the methods it lists
    }
    // A menu with a door and a button at (10, 20, 100, 40) whose click list is `calls`.
    engine::SceneObject* Menu(const std::string& calls) {
        // The calls are pasted between the brackets of onClick as they stand, so they must be
        // comma-separated JSON objects. Positions matter too: the button is the third component of
        // the third child, which gives /children/2/components/2 in an expected error, and
        // "menu.json" is the name that error starts with.
        return t.engine().loader().InstantiateText(R"({"name": "menu", "children": [
            {"name": "door", "components": [{"type": "Door"}]},
            {"name": "plain"},
            {"name": "play", "components": [
               {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                "pivot": [0, 0], "anchoredPosition": [10, 20], "sizeDelta": [100, 40]},
               {"type": "Image"},
               {"type": "Button", "onClick": [)" + calls +
                                                       R"(]}]}]})",
                                                   "menu.json", &canvasObject);
    }
};

}  // namespace

TEST_F(WiredButtonTest, AClickCallsTheAuthoredMethodsInOrderThenTheCodeListeners) {
    engine::ScopedLogCapture log;
    // An int is accepted for a float parameter: "int": 2 reaches SetVolume as 2.0, which
    // std::to_string writes as 2.000000. The reverse is refused, as the next test shows with 1.5
    // for SetLevel.
    engine::SceneObject* menu = Menu(R"(
        {"target": "menu/door", "component": "Door", "method": "Open"},
        {"target": "menu/door", "component": "Door", "method": "SetLevel", "int": 3},
        {"target": "menu/door", "component": "Door", "method": "SetVolume", "float": 0.5},
        {"target": "menu/door", "component": "Door", "method": "SetVolume", "int": 2},
        {"target": "menu/door", "component": "Door", "method": "SetLabel", "string": "hi"},
        {"target": "menu/door", "component": "Door", "method": "SetLocked", "bool": true},
        {"target": "menu/door", "component": "Door", "method": "Knock", "string": "puppy"},
        {"target": "menu/door", "component": "Door", "method": "Hold", "object": "menu/plain"},
        {"target": "menu/door", "component": "Door", "method": "Greet", "object": "menu/play"})");
    ASSERT_NE(menu, nullptr);
    // The streamed message is evaluated only when the check fails, and then there is at least one
    // line, so front() is not called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    auto* door = menu->FindChild("door")->GetComponent<Door>();
    auto* button = menu->FindChild("play")->GetComponent<engine::Button>();
    button->onClick.AddListener([&] { door->heard.push_back("code"); });

    // The button spans x 10 to 110 and y 20 to 60, so this point lies inside it.
    Tap({50, 40});
    EXPECT_EQ(door->heard, (std::vector<std::string>{
                               "Open", "SetLevel 3", "SetVolume 0.500000", "SetVolume 2.000000",
                               "SetLabel hi", "SetLocked on", "Hold plain", "Greet play", "code"}));
    EXPECT_EQ(door->knocks, std::vector<std::string>{"puppy"});
    Tap({500, 500});  // beside the button
    // Eight authored calls land in heard and the code listener adds the ninth; Knock went to the
    // other list. A tap that misses must leave the count as it was.
    EXPECT_EQ(door->heard.size(), 9u);
}

// Wrong names, arguments and object paths are reported with the JSON path of the offending key. In
// the last case the target exists but lacks the component, and the message names the button and
// the target object instead.
TEST_F(WiredButtonTest, ACallThatCannotBeMadeIsALoadErrorNamingIt) {
    struct Case {
        const char* call;
        const char* error;
    };
    const Case cases[] = {
        {R"({"target": "menu/door", "component": "Door", "method": "NotListed"})",
         "menu.json: /children/2/components/2/onClick/0/method: unknown method 'NotListed' of "
         "Door"},
        {R"({"target": "menu/door", "component": "Window", "method": "Open"})",
         "onClick/0/method: unknown method 'Open' of Window"},
        {R"({"target": "menu/door", "component": "Door", "method": "Open", "int": 1})",
         "onClick/0/int: Door.Open takes no argument"},
        {R"({"target": "menu/door", "component": "Door", "method": "SetLevel"})",
         "onClick/0/method: Door.SetLevel takes an int argument"},
        {R"({"target": "menu/door", "component": "Door", "method": "SetLevel", "float": 1.5})",
         "onClick/0/float: Door.SetLevel takes an int argument"},
        {R"({"target": "menu/door", "component": "Door", "method": "SetLocked", "int": 1,
             "bool": true})",
         "onClick/0: a call takes one argument at most"},
        {R"({"target": "menu/door", "component": "Door"})", "onClick/0/method: is missing"},
        {R"({"target": "menu/door", "component": "Door", "method": "Hold"})",
         "onClick/0/method: Door.Hold takes an object argument"},
        {R"({"target": "menu/door", "component": "Door", "method": "Open", "object": "menu"})",
         "onClick/0/object: Door.Open takes no argument"},
        {R"({"target": "menu/door", "component": "Door", "method": "Hold", "object": "menu/x"})",
         "onClick/0/object: no object 'menu/x' in this file"},
        {R"({"target": "menu/cellar", "component": "Door", "method": "Open"})",
         "onClick/0/target: no object 'menu/cellar' in this file"},
        {R"({"target": "menu/plain", "component": "Door", "method": "Open"})",
         "play: onClick/0: 'plain' has no Door to call Open on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // A fresh capture per round keeps an error from an earlier case from satisfying the check
        // of a later one.
        engine::ScopedLogCapture log;
        engine::SceneObject* menu = Menu(c.call);
        // A bad call does not stop the load: the menu still has to come back, with the problem
        // reported in the log.
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(log.Contains(c.error, engine::LogLevel::Error))
            << (log.Lines().empty() ? "(no line)" : log.Lines()[0].text);
        // Removes this menu before the next round builds another with the same object names.
        t.world().DestroyImmediate(*menu);
    }
}

// The first call loses its target, the second its argument, the third aims at an object without a
// Door, and the fourth is sound. The warnings use the authored indexes 0, 1 and 2, so a call that
// cannot be made keeps its place in the list.
TEST_F(WiredButtonTest, AClickWhoseTargetIsGoneWarnsAndTheOtherCallsStillRun) {
    engine::SceneObject* menu = Menu(R"(
        {"target": "menu/plain", "component": "Door", "method": "Open"},
        {"target": "menu/door", "component": "Door", "method": "Hold", "object": "menu/plain"},
        {"target": "menu/play", "component": "Door", "method": "Open"},
        {"target": "menu/door", "component": "Door", "method": "Open"})");
    ASSERT_NE(menu, nullptr);
    t.world().DestroyImmediate(*menu->FindChild("plain"));
    // Capturing starts after the load, which already reports calls whose target has no such
    // component, so the lines found below come from the click.
    engine::ScopedLogCapture log;
    Tap({50, 40});
    EXPECT_TRUE(log.Contains("play: onClick/0: cannot call Door.Open: its object is gone",
                             engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("play: onClick/1: cannot call Door.Hold: the object it passes is gone",
                             engine::LogLevel::Warning));
    EXPECT_TRUE(
        log.Contains("play: onClick/2: cannot call Door.Open: the object has no such "
                     "component",
                     engine::LogLevel::Warning));
    EXPECT_EQ(menu->FindChild("door")->GetComponent<Door>()->heard,
              std::vector<std::string>{"Open"});
}
