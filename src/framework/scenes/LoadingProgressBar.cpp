/*
 * Each update sets the fill's width from the loading progress: at progress 0.5 with m_Width 600,
 * it becomes 300.
 */
#include "framework/scenes/LoadingProgressBar.h"

#include <algorithm>

#include "framework/scenes/Loading.h"
#include "platform/SceneObject.h"

namespace framework {

void LoadingProgressBar::Update() {
    if (engine::RectTransform* fill = m_Fill.get())
        fill->sizeDelta.x = m_Width * std::clamp(Loading::progress(), 0.0f, 1.0f);
}

}  // namespace framework
