/*
 * Loads the real puppy template and checks it against the names that code looks up: bones,
 * animation sets, clip events, breed materials and ear meshes. The fixture registers the component
 * types, then each test instantiates the template and runs one frame, so that components have
 * started before they are queried. A renamed or missing asset shows up here as a failed check that
 * names it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "dog/AnimationQueue.h"
#include "dog/Dog.h"
#include "dog/DogComponents.h"
#include "dog/DogSkinManager.h"
#include "dog/DogSkinner.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/ObjectLoader.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/model/ModelComponents.h"
#include "platform/render/Collider.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Projector.h"
#include "platform/render/Renderer.h"
#include "support/TestSupport.h"

namespace game {
namespace {

// The authored puppy loads without a complaint and holds what the scenes ask for by name.
class DogAssetsTest : public ::testing::Test {
  protected:
    // Registration has to come before Instantiate, because the loader builds the template's
    // components from these types.
    DogAssetsTest() {
        auto& r = t.engine().components();
        RegisterDogComponents(r);
        r.Register<engine::Animation>();
        r.Register<engine::MeshRenderer>();
        r.Register<engine::BoxCollider>();
        r.Register<engine::Projector>();
        r.Register<engine::MaterialList>();
        r.Register<engine::AudioSource>();
        engine::RegisterModelComponents(r);
    }
    testing_support::TestEngine t;
};

// Returns the first set with that name, or null. The pointer leads into q.anims and holds only as
// long as that list is not changed.
const AnimationSet* Find(const AnimationQueue& q, std::string_view id) {
    for (const AnimationSet& s : q.anims)
        if (s.identifier == id)
            return &s;
    return nullptr;
}

TEST_F(DogAssetsTest, PuppyHasItsBonesSetsClipsAndEvents) {
    // Starts before the template is loaded, so that complaints from loading count as well as those
    // from the first frame.
    engine::ScopedLogCapture log;
    engine::SceneObject* puppy = t.engine().loader().Instantiate("templates/dog/puppy01.json");
    ASSERT_NE(puppy, nullptr);
    t.Frames(1);
    // No breed is stored on a first run: the default one is applied, with its message.
    for (const auto& line : log.Lines())
        if (line.text != "Asked skin ID is not assigned! Returning default skin.")
            ADD_FAILURE() << line.text;

    Dog* dog = puppy->GetComponent<Dog>();
    ASSERT_NE(dog, nullptr);
    // The list is addressed by the number of the bone, so it needs one entry for each, even for
    // bones that a model lacks.
    ASSERT_EQ(dog->boneInfos.size(), static_cast<std::size_t>(kNumDogBones));
    // A null here means that a bone is named in the template but no object of that name was found.
    for (int b = 0; b < kNumDogBones; ++b)
        for (int i = 0; i < dog->GetBoneCount(static_cast<DogBone>(b)); ++i)
            EXPECT_NE(dog->GetBone(static_cast<DogBone>(b), i), nullptr) << b << "/" << i;
    EXPECT_EQ(dog->GetBoneCount(DogBone::feet), 4);
    EXPECT_EQ(dog->GetBoneCount(DogBone::ears), 2);

    AnimationQueue* queue = dog->animationQueue();
    ASSERT_NE(queue, nullptr);
    auto* player = queue->GetComponent<engine::Animation>();
    ASSERT_NE(player, nullptr);
    // Accepts the same fallback that the queue uses: a clip under its own name or with "edit_" in
    // front.
    for (const AnimationSet& set : queue->anims)
        for (const AnimationInstance& a : set.anims)
            EXPECT_TRUE(player->HasClip(a.animName) || player->HasClip("edit_" + a.animName))
                << set.identifier << ": " << a.animName;

    struct Needed {
        const char* set;
        const char* event;  // "" = the set only has to exist
    };
    const Needed needed[] = {
        {"idle", ""},
        {"bark", ""},
        {"get_gift", "OnGetGift"},
        {"sleep_in", "OnSleepIn"},
        {"sleep_loop", ""},
        {"sleep_out", "OnWakeUp"},
        {"pose", "OnPosing"},
        {"dance_idle", ""},
        {"dance_02", "OnDanceFinished"},
        {"eat", "OnActionComplete"},
        {"play_toy", "OnActionStart"},
        {"garden_idle", ""},
        {"garden_idle_smell", ""},
        {"garden_dig", "OnActionComplete"},
        {"garden_shit", "OnActionComplete"},
        {"garden_getdirty", "OnActionComplete"},
        {"trampolin_up", ""},
        {"trampolin_up2down", ""},
        {"trampolin_down", ""},
        {"trampolin_down2up", ""},
        {"trampolin_1", ""},
        {"trampolin_4", ""},
    };
    for (const Needed& n : needed) {
        const AnimationSet* set = Find(*queue, n.set);
        ASSERT_NE(set, nullptr) << n.set;
        // `set` is known to exist at this point, which is all that a row without an event asks.
        if (!*n.event)
            continue;
        bool found = false;
        // One clip carrying the event is enough for the whole set. Clips are looked up by their
        // plain name only, and a name without a state is skipped.
        for (const AnimationInstance& a : set->anims)
            if (const engine::AnimationState* s = player->State(a.animName))
                for (const auto& e : s->clip().events())
                    found |= e.functionName == n.event;
        EXPECT_TRUE(found) << n.set << " lacks " << n.event;
    }
    // The trampoline turn exists only as its edit version, and the queue plays that.
    queue->StopAnimation();
    // After the stop the request starts at once, so the clip can be checked without a frame.
    queue->AddAnimation("trampolin_up2down", false);
    EXPECT_EQ(queue->GetCurrentAnim()->animName, "edit_trampolin_idle_UpToDown");
    EXPECT_TRUE(player->IsPlaying("edit_trampolin_idle_UpToDown"));

    // At least four breeds, each with its pictures and a prepared material.
    auto* skins = puppy->GetComponent<DogSkinManager>();
    auto* skinner = puppy->GetComponent<DogSkinner>();
    ASSERT_NE(skins, nullptr);
    ASSERT_NE(skinner, nullptr);
    EXPECT_GE(skins->availableSkins.size(), 4u);
    for (const DogSkin& s : skins->availableSkins) {
        EXPECT_TRUE(
            engine::files::Exists(testing_support::AssetsDir() / s.smallDisplaySprite.path));
        skinner->SetSkin(s);
        ASSERT_NE(skinner->appliedMaterial(), nullptr);
        // SetSkin keeps the old material when a breed has none prepared, so a null check would not
        // notice a gap after the first breed. Comparing the texture does, as the previous breed's
        // picture would still be there.
        EXPECT_EQ(skinner->appliedMaterial()->mainTexturePath, s.texture) << s.identifier;
    }
}

// Each breed draws its own ear shape and none of the others; the rest of the puppy stays drawn.
TEST_F(DogAssetsTest, EachBreedDrawsOnlyItsOwnEars) {
    engine::SceneObject* puppy = t.engine().loader().Instantiate("templates/dog/puppy01.json");
    ASSERT_NE(puppy, nullptr);
    t.Frames(1);
    auto* skins = puppy->GetComponent<DogSkinManager>();
    auto* skinner = puppy->GetComponent<DogSkinner>();
    ASSERT_NE(skins, nullptr);
    ASSERT_NE(skinner, nullptr);
    struct Case {
        const char* breed;
        const char* ears;
    };
    const Case cases[] = {{"beagle", "ears_floppy_long"},
                          {"dalmatian", "ears_floppy_short"},
                          {"poodle", "ears_fluffy"},
                          {"husky", "ears_pointy"},
                          {"labrador", "ears_floppy_short"}};
    // A breed added to the template without a row here fails at this point instead of going
    // unchecked.
    ASSERT_EQ(skins->availableSkins.size(), std::size(cases));
    std::set<std::string> otherParts;  // what the first breed draws besides its ears
    for (const Case& c : cases) {
        skinner->SetSkin(skins->GetSkinForID(c.breed));
        std::set<std::string> ears, others;
        for (const engine::Renderer* r : puppy->GetComponentsInChildren<engine::Renderer>(true)) {
            // The mask has all bits set, so no layer is ruled out and only renderers that are not
            // drawn at all are skipped.
            if (!r->VisibleTo(~0))
                continue;
            // rfind with position 0 tests for a prefix: "ears_pointy" goes to the ears,
            // "puppy_body" to the other parts.
            const std::string& node = r->object().name();
            (node.rfind("ears_", 0) == 0 ? ears : others).insert(node);
        }
        EXPECT_EQ(ears, std::set<std::string>{c.ears}) << c.breed;
        // The first breed supplies the reference, so the comparison below says something only from
        // the second breed on.
        if (otherParts.empty())
            otherParts = others;
        EXPECT_EQ(others, otherParts) << c.breed;
    }
    // Guards against an empty reference: if nothing but ears were drawn for any breed, the
    // comparisons above would still pass.
    EXPECT_TRUE(otherParts.count("puppy_body"));
    EXPECT_TRUE(otherParts.count("puppy_eyes"));
}

}  // namespace
}  // namespace game
