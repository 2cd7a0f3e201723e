/*
 * Lets tests observe a component from outside: the hooks all go through Log into a journal the
 * test owns, and Fields offers values that the object loader can fill from JSON.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/SceneObject.h"

// Writes "name:Hook" into a shared journal for every hook it receives.
class Recorder : public engine::Component {
    ENGINE_COMPONENT(Recorder)
  public:
    // Not owned. While null, hooks are dropped silently; once set, it must outlive the component.
    std::vector<std::string>* journal = nullptr;
    // When not empty, it replaces the object's name in the entries.
    std::string label;
    int counter = 0;
    engine::ObjectRef target;
    // The strings are the JSON keys. The journal is not listed, so a file cannot set it.
    template <class V>
    void Fields(V& v) {
        v("label", label);
        v("counter", counter);
        v("target", target);
    }
    void Log(const char* hook) {
        if (journal)
            journal->push_back((label.empty() ? object().name() : label) + ":" + hook);
    }

  protected:
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void OnDisable() override { Log("OnDisable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnGui() override { Log("OnGui"); }
    void OnDestroy() override { Log("OnDestroy"); }
};
