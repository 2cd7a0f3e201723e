/*
 * Pins down when component hooks run and how activation, enabling and destruction affect them. A
 * recording component writes each hook into a journal as "name:Hook", and the tests run frames and
 * compare the entries. Activation and enabling act at once, inside the call, whereas Start waits
 * for a frame and destruction for the end of one. Many tests therefore clear the journal between a
 * change and the next frame to tell the two apart. The last tests cover lookup and sibling order.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/Engine.h"
#include "support/TestSupport.h"

using namespace engine;
using testing_support::TestEngine;
using Journal = std::vector<std::string>;

namespace {
// The journal is attached only after AddComponent returns. On an active object Awake and OnEnable
// have already run by then and go unrecorded; on an inactive one they come later and are recorded.
// Without a label the entries carry the object's name.
Recorder& Add(SceneObject& o, Journal& j, std::string label = {}) {
    auto& r = o.AddComponent<Recorder>();
    r.journal = &j;
    r.label = std::move(label);
    return r;
}
// Creates one recording object from inside an Update, and only once. The journal pointer must be
// set before the first frame, since Update dereferences it.
struct Spawner : Component {
    ENGINE_COMPONENT(Spawner)
  public:
    Journal* j = nullptr;
    bool done = false;
    void Update() override {
        if (done)
            return;
        done = true;
        Add(world().CreateObject("spawned"), *j);
    }
};
// Looks for an exact entry anywhere, where the order does not matter.
bool Has(const Journal& j, const std::string& entry) {
    return std::find(j.begin(), j.end(), entry) != j.end();
}
}  // namespace

TEST(Lifecycle, HooksRunInFrameOrderAndStartComesOnce) {
    Journal j;  // outlives the engine, whose teardown still reports OnDisable and OnDestroy
    TestEngine t;
    // With a fixed step as long as a frame, each frame owes exactly one FixedUpdate, which makes
    // the expected list predictable.
    t.engine().time().SetFixedDeltaTime(1.0f / 60.0f);
    SceneObject& o = t.world().CreateObject("o");
    // Awake and OnEnable are due at creation; the component was added after them, so they
    // are written into the journal right after AddComponent.
    auto& r = o.AddComponent<Recorder>();
    r.journal = &j;
    t.engine().AddEndOfFrameHook([&] { j.push_back("endOfFrame"); });
    t.Frames(2);
    // Two frames: Start appears only in the first, and the end-of-frame hook falls between
    // LateUpdate and OnGui.
    const Journal expected = {"o:Start",      "o:FixedUpdate", "o:Update",      "o:LateUpdate",
                              "endOfFrame",   "o:OnGui",       "o:FixedUpdate", "o:Update",
                              "o:LateUpdate", "endOfFrame",    "o:OnGui"};
    EXPECT_EQ(j, expected);
}

TEST(Lifecycle, AwakeAndEnableAtCreationDestroyAtEndOfFrame) {
    Journal j;  // outlives the engine, whose teardown still reports OnDisable and OnDestroy
    TestEngine t;
    SceneObject& o = t.world().CreateObject("o");
    Add(o, j);
    t.Frames(1);
    // The reference o dangles once the object is gone, so the check after the frame needs a
    // handle, which then turns false.
    const Handle<SceneObject> handle = o.handle();
    t.world().Destroy(o);
    EXPECT_TRUE(handle);  // still there until the frame ends
    j.clear();
    t.Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(Has(j, "o:Update"));  // the frame of the Destroy still updated it
    EXPECT_TRUE(Has(j, "o:OnDisable"));
    EXPECT_TRUE(Has(j, "o:OnDestroy"));
    EXPECT_EQ(t.world().Find("o"), nullptr);
}

TEST(Lifecycle, InactiveParentDeactivatesSubtreeAndDelaysAwake) {
    Journal j;  // outlives the engine, whose teardown still reports OnDisable and OnDestroy
    TestEngine t;
    SceneObject& parent = t.world().CreateObject("parent");
    SceneObject& child = t.world().CreateObject("child", &parent);
    parent.SetActive(false);
    // The child's own flag is untouched; only the combined state, which includes its parents,
    // changes.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    Add(child, j, "c");
    EXPECT_TRUE(j.empty()) << "no Awake on an inactive object";
    t.Frames(1);
    EXPECT_TRUE(j.empty()) << "no Start or Update while inactive";

    parent.SetActive(true);
    // Both hooks run inside SetActive, with no frame in between. Start follows in the next frame.
    EXPECT_EQ(j, (Journal{"c:Awake", "c:OnEnable"}));
    j.clear();
    t.Frames(1);
    EXPECT_EQ(j.front(), "c:Start");

    j.clear();
    parent.SetActive(false);
    EXPECT_EQ(j, Journal{"c:OnDisable"});
    EXPECT_EQ(t.world().Find("child"), nullptr) << "Find sees active objects only";
    // The path lookup still reaches the child through its inactive parent.
    EXPECT_EQ(t.world().FindIncludingInactive("parent/child"), &child);
}

TEST(Lifecycle, AnAwakeComponentDeactivatedBeforeItsStartStartsWhenReactivatedLater) {
    Journal j;  // outlives the engine, whose teardown still reports OnDisable and OnDestroy
    TestEngine t;
    SceneObject& o = t.world().CreateObject("o");
    Add(o, j);
    // Awake has run by now, but no frame has, so Start is still owed.
    o.SetActive(false);
    t.Frames(3);
    EXPECT_FALSE(Has(j, "o:Start"));
    j.clear();
    o.SetActive(true);
    t.Frames(1);
    // OnEnable runs again but Awake does not, and the postponed Start still comes ahead of the
    // first updates.
    EXPECT_EQ(j, (Journal{"o:OnEnable", "o:Start", "o:FixedUpdate", "o:Update", "o:LateUpdate",
                          "o:OnGui"}));
}

TEST(Lifecycle, DisabledComponentGetsNoUpdatesButKeepsItsObjectActive) {
    Journal j;  // outlives the engine, whose teardown still reports OnDisable and OnDestroy
    TestEngine t;
    SceneObject& o = t.world().CreateObject("o");
    Recorder& r = Add(o, j);
    r.SetEnabled(false);
    // Reported inside SetEnabled, before any frame.
    EXPECT_TRUE(Has(j, "o:OnDisable"));
    j.clear();
    t.Frames(1);
    EXPECT_TRUE(j.empty());
    r.SetEnabled(true);
    t.Frames(1);
    // Start was also held back while the component was disabled, so it is made up for here.
    EXPECT_EQ(j, (Journal{"o:OnEnable", "o:Start", "o:FixedUpdate", "o:Update", "o:LateUpdate",
                          "o:OnGui"}));
}

TEST(Lifecycle, ComponentsAddedDuringUpdateStartNextFrame) {
    Journal j;  // outlives the engine, whose teardown still reports OnDisable and OnDestroy
    TestEngine t;
    t.world().CreateObject("s").AddComponent<Spawner>().j = &j;
    t.Frames(1);
    // The empty journal covers the rest of that frame too: no LateUpdate and no OnGui reach the
    // newcomer.
    EXPECT_TRUE(j.empty())
        << "a component made during Update waits for its Start in the next frame";
    j.clear();
    t.Frames(1);
    EXPECT_EQ(j.front(), "spawned:Start");
}

TEST(Lifecycle, FindByNameTagAndType) {
    TestEngine t;
    SceneObject& a = t.world().CreateObject("dog");
    a.SetTag("Player");
    SceneObject& head = t.world().CreateObject("head", &a);
    head.AddComponent<Recorder>();
    EXPECT_EQ(t.world().Find("dog"), &a);
    EXPECT_EQ(t.world().Find("dog/head"), &head);
    EXPECT_EQ(t.world().FindWithTag("Player"), &a);
    EXPECT_EQ(t.world().FindObjectOfType<Recorder>()->object().name(), "head");
    EXPECT_EQ(a.GetComponentInChildren<Recorder>(), head.GetComponent<Recorder>());
    // The search upwards begins at the object itself, so head finds its own component.
    EXPECT_EQ(head.GetComponentInParent<Recorder>(), head.GetComponent<Recorder>());
}

TEST(Lifecycle, SiblingIndexOrdersChildrenAndRoots) {
    TestEngine t;
    SceneObject& parent = t.world().CreateObject("parent");
    SceneObject& a = t.world().CreateObject("a", &parent);
    SceneObject& b = t.world().CreateObject("b", &parent);
    SceneObject& c = t.world().CreateObject("c", &parent);
    // Moving c from 2 to 0 shifts a and b up by one; moving it back to the end restores a, b, c.
    c.SetSiblingIndex(0);
    EXPECT_EQ(parent.children(), (std::vector<SceneObject*>{&c, &a, &b}));
    c.SetAsLastSibling();
    EXPECT_EQ(c.siblingIndex(), 2);
    SceneObject& root2 = t.world().CreateObject("root2");
    // Roots are ordered in the same way, so the later root2 moves ahead of parent.
    root2.SetAsFirstSibling();
    EXPECT_EQ(t.world().roots().front(), &root2);
    EXPECT_EQ(b.siblingIndex(), 1);
}
