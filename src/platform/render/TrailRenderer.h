#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/render/Renderer.h"

namespace engine {

// A ribbon behind a moving object: a point is left wherever the object has moved at least
// `minVertexDistance` since the last one, and each point fades out `time` seconds later.
class TrailRenderer final : public Renderer {
    ENGINE_COMPONENT(TrailRenderer)
  public:
    struct Point {
        Vec3 position{0, 0, 0};
        float age = 0;
    };

    float time = 5;
    float startWidth = 1;
    float endWidth = 0;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.1f;
    bool emitting = true;
    // Destroys its object once the trail has run out (every point faded and none added).
    bool autodestruct = false;

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("startWidth", startWidth);
        v("endWidth", endWidth);
        v("startColor", startColor);
        v("endColor", endColor);
        v("minVertexDistance", minVertexDistance);
        v("emitting", emitting);
        v("autodestruct", autodestruct);
        v("material", materialName);
        v("sortingOrder", sortingOrder);
    }

    // Removes every point; the trail starts again from where the object is.
    void Clear();
    // Ages the points by `seconds` and leaves a new one if the object moved far enough (the
    // late update does this with the frame time).
    void Advance(float seconds);

    int positionCount() const { return static_cast<int>(points_.size()); }
    // Oldest first.
    std::span<const Point> points() const { return points_; }

    // A camera-facing ribbon through the points, its width and colour running from the start
    // values at the newest point to the end values.
    void AppendDrawItems(const DrawContext& context, std::vector<DrawItem>& out) const override;

  protected:
    void LateUpdate() override;

  private:
    std::vector<Point> points_;
    std::optional<Vec3> lastAdded_;
    bool hadPoints_ = false;
};

}  // namespace engine
