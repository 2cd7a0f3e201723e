#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Input.h"

namespace engine {

enum class SwipeDirection { None, Left, Right, Up, Down };
enum class GesturePhase { Started, Updated, Ended };

// Gesture events; positions are in touch space (pixels, origin bottom left).
struct TapGesture {
    Vec2 position;
    int fingerId = 0;
};
struct DragGesture {
    GesturePhase phase = GesturePhase::Started;
    Vec2 position;       // where the finger is
    Vec2 startPosition;  // where it went down
    Vec2 movement;       // since the last event of this drag
    int fingerId = 0;
};
struct SwipeGesture {
    SwipeDirection direction = SwipeDirection::None;
    Vec2 startPosition;
    Vec2 endPosition;
    float velocity = 0;  // pixels per second
    int fingerId = 0;
};
struct FingerEvent {
    int fingerIndex = 0;
    Vec2 position;
    float duration = 0;  // for finger-up: how long it was down
};

// Listener interfaces, implemented by components on the recognizer's object.
class TapListener {
  public:
    virtual ~TapListener() = default;
    virtual void OnTap(const TapGesture& tap) = 0;
};
class DragListener {
  public:
    virtual ~DragListener() = default;
    virtual void OnDrag(const DragGesture& drag) = 0;
};
class SwipeListener {
  public:
    virtual ~SwipeListener() = default;
    virtual void OnSwipe(const SwipeGesture& swipe) = 0;
};
class FingerDownListener {
  public:
    virtual ~FingerDownListener() = default;
    virtual void OnFingerDown(const FingerEvent& finger) = 0;
};
class FingerUpListener {
  public:
    virtual ~FingerUpListener() = default;
    virtual void OnFingerUp(const FingerEvent& finger) = 0;
};

// Base of the recognizers: gets the frame's touches while enabled on an active object.
class GestureRecognizer : public Component {
  public:
    virtual void ProcessTouches(const Input& input) = 0;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A short touch that hardly moved.
class TapRecognizer : public GestureRecognizer {
    ENGINE_COMPONENT(TapRecognizer)
  public:
    float maxDuration = 0.3f;   // seconds
    float maxDistance = 25.0f;  // pixels from where it went down
    template <class V>
    void Fields(V& v) {
        v("maxDuration", maxDuration);
        v("maxDistance", maxDistance);
    }
    void ProcessTouches(const Input& input) override;
};

// One finger moving: started once it left `minDistance`, updated while it moves, ended on release.
class DragRecognizer : public GestureRecognizer {
    ENGINE_COMPONENT(DragRecognizer)
  public:
    float minDistance = 10.0f;
    template <class V>
    void Fields(V& v) {
        v("minDistance", minDistance);
    }
    void ProcessTouches(const Input& input) override;
    bool dragging() const { return dragging_; }

  private:
    int finger_ = -1;
    bool dragging_ = false;
    Vec2 last_{0, 0};
    Vec2 start_{0, 0};
};

// A quick stroke in one of four directions, recognised when the finger lifts.
class SwipeRecognizer : public GestureRecognizer {
    ENGINE_COMPONENT(SwipeRecognizer)
  public:
    float minDistance = 60.0f;   // pixels
    float minVelocity = 300.0f;  // pixels per second
    float maxDuration = 0.8f;    // seconds
    template <class V>
    void Fields(V& v) {
        v("minDistance", minDistance);
        v("minVelocity", minVelocity);
        v("maxDuration", maxDuration);
    }
    void ProcessTouches(const Input& input) override;
};

// Every finger going down, with its index among the fingers now down.
class FingerDownRecognizer : public GestureRecognizer {
    ENGINE_COMPONENT(FingerDownRecognizer)
  public:
    void ProcessTouches(const Input& input) override;
};

class FingerUpRecognizer : public GestureRecognizer {
    ENGINE_COMPONENT(FingerUpRecognizer)
  public:
    void ProcessTouches(const Input& input) override;
};

// The enabled recognizers, fed once per frame after the input has been read.
class GestureSystem {
  public:
    void Add(GestureRecognizer* r);
    void Remove(GestureRecognizer* r);
    void Process(const Input& input);
    void Clear() { recognizers_.clear(); }

  private:
    std::vector<GestureRecognizer*> recognizers_;
};

}  // namespace engine
