/*
 * Components inherit these to be told of engine events: SceneManager finds scene-loaded receivers
 * by type after a successful load, and the application hooks default to doing nothing, so a class
 * overrides just what it needs.
 */
#pragma once

#include <string_view>

namespace engine {

// Interfaces a component implements to hear engine notifications.

class ApplicationEventReceiver {
  public:
    virtual ~ApplicationEventReceiver() = default;
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
};

enum class LoadSceneMode { Single, Additive };

struct SceneInfo {
    int index = -1;
    std::string_view name;
};

class SceneLoadedReceiver {
  public:
    virtual ~SceneLoadedReceiver() = default;
    virtual void OnSceneLoaded(const SceneInfo& scene, LoadSceneMode mode) = 0;
};

}  // namespace engine
