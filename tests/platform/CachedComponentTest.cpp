/*
 * Checks that a cached component lookup gives the same answers as a fresh one while components are
 * added and destroyed, and while one cache is asked about different objects.
 */
#include "platform/CachedComponent.h"

#include <gtest/gtest.h>

#include "Recorder.h"
#include "support/TestSupport.h"

using engine::CachedComponent;
using engine::SceneObject;

TEST(CachedComponent, AnswersAsGetComponentWhileComponentsComeAndGo) {
    testing_support::TestEngine t;
    SceneObject& o = t.world().CreateObject("o");
    SceneObject& other = t.world().CreateObject("other");
    CachedComponent<Recorder> cache;
    // Finding nothing must not stick: the component added next has to be found.
    EXPECT_EQ(cache.Get(o), nullptr);
    Recorder& first = o.AddComponent<Recorder>();
    EXPECT_EQ(cache.Get(o), &first);
    Recorder& second = o.AddComponent<Recorder>();
    EXPECT_EQ(cache.Get(o), &first);
    t.world().Destroy(first);  // gone for lookups at once, freed at the end of the frame
    // Checked before the frame ends, while the destroyed component still exists in memory.
    EXPECT_EQ(cache.Get(o), &second);
    t.Frames(1);
    EXPECT_EQ(cache.Get(o), &second);
    // The answer remembered for o must not be given for another object.
    EXPECT_EQ(cache.Get(other), nullptr);
    Recorder& elsewhere = other.AddComponent<Recorder>();
    EXPECT_EQ(cache.Get(other), &elsewhere);
    EXPECT_EQ(cache.Get(o), &second);
}
