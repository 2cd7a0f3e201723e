/*
 * Admits sounds against a running count and an earliest next start time; each successful TryAlloc
 * needs one matching Release, or its place stays taken.
 */
#include "framework/audio/SoundLimit.h"

#include "framework/EngineAccess.h"

namespace framework {

namespace {

float RealTimeNow() {
    const engine::Time* time = CurrentTime();
    return time ? static_cast<float>(time->realtimeSinceStartup()) : 0.0f;
}

}  // namespace

bool SoundLimit::TryAlloc() {
    if (full())
        return false;
    const float now = RealTimeNow();
    if (m_DelayEnabled && m_AllocTime > now)
        return false;
    ++m_AllocCount;
    // With the delay enabled, a draw of 0.25 at time 10 refuses new copies until 10.25.
    m_AllocTime = now + m_Delay.Random();
    return true;
}

void SoundLimit::Release() {
    --m_AllocCount;
}

void SoundLimit::Reset() {
    m_AllocCount = 0;
    m_AllocTime = 0;
}

}  // namespace framework
