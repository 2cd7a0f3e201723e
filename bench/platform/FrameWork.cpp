/*
 * Defines two counters with the same Update body, one an engine component and one behind
 * PlainUpdatable, so that a difference in time comes from the loop that calls them.
 */
#include "FrameWork.h"

#include <benchmark/benchmark.h>

#include "platform/SceneObject.h"

namespace bench {
namespace {

class Counter : public engine::Component {
    ENGINE_COMPONENT(Counter)
  public:
    int value = 0;

  protected:
    // DoNotOptimize keeps the increment from being removed.
    void Update() override { benchmark::DoNotOptimize(++value); }
};

class PlainCounter : public PlainUpdatable {
  public:
    void Update() override { benchmark::DoNotOptimize(++value); }
    int value = 0;
};

}  // namespace

std::unique_ptr<PlainUpdatable> MakePlainCounter() {
    return std::make_unique<PlainCounter>();
}

void AddCounter(engine::SceneObject& object) {
    object.AddComponent<Counter>();
}

}  // namespace bench
