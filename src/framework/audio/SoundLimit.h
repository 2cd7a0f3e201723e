#pragma once

// A shared budget that several sound configs point to: how many of them play at once, how often
// a new copy may start, and how much each new copy ducks the older ones.
//
//   {"type": "SoundLimit", "m_MaxCountEnabled": true, "m_MaxCount": 2}

#include <string_view>

#include "framework/scenes/ValueTypes.h"
#include "platform/DataAsset.h"

namespace framework {

class SoundLimit : public engine::DataAsset {
    ENGINE_DATA_ASSET(SoundLimit)
  public:
    enum class MaxCountResolution { None = 0, StopOldest = 1, StopFarthest = 2 };

    bool maxCountEnabled() const { return m_MaxCountEnabled; }
    int maxCount() const { return m_MaxCount; }
    MaxCountResolution maxCountResolution() const { return m_MaxCountResolution; }
    FloatRange delay() const { return m_Delay; }
    bool volumeScaleEnabled() const { return m_VolumeScaleEnabled; }
    float volumeScale() const { return m_VolumeScale; }

    // Refuses while the count is full or the delay since the last admission has not run out.
    bool TryAlloc();
    void Release();
    // Counters back to their start (authoring tools).
    void Reset();

    int allocCount() const { return m_AllocCount; }
    float allocTime() const { return m_AllocTime; }
    // Whether the count is full (max count enabled and reached).
    bool full() const { return m_MaxCountEnabled && m_AllocCount >= m_MaxCount; }

    void SetMaxCount(bool enabled, int count, MaxCountResolution resolution) {
        m_MaxCountEnabled = enabled;
        m_MaxCount = count;
        m_MaxCountResolution = resolution;
    }
    void SetDelay(bool enabled, FloatRange delay) {
        m_DelayEnabled = enabled;
        m_Delay = delay;
    }
    void SetVolumeScale(bool enabled, float scale) {
        m_VolumeScaleEnabled = enabled;
        m_VolumeScale = scale;
    }

    template <class V>
    void Fields(V& v) {
        v("m_VolumeScaleEnabled", m_VolumeScaleEnabled);
        v("m_VolumeScale", m_VolumeScale);
        v("m_DelayEnabled", m_DelayEnabled);
        v("m_Delay", m_Delay);
        v("m_MaxCountEnabled", m_MaxCountEnabled);
        v("m_MaxCount", m_MaxCount);
        v("m_MaxCountResolution", m_MaxCountResolution);
    }

  private:
    bool m_VolumeScaleEnabled = false;
    float m_VolumeScale = 0.8f;
    bool m_DelayEnabled = false;
    FloatRange m_Delay{0.25f, 0};
    bool m_MaxCountEnabled = false;
    int m_MaxCount = 1;
    MaxCountResolution m_MaxCountResolution = MaxCountResolution::StopOldest;
    int m_AllocCount = 0;
    float m_AllocTime = 0;  // real time before which no new copy is admitted
};

}  // namespace framework

template <>
struct engine::EnumNames<framework::SoundLimit::MaxCountResolution> {
    static constexpr std::string_view names[] = {"None", "StopOldest", "StopFarthest"};
};
