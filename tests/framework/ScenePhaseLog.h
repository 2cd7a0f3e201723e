#pragma once

#include <string>
#include <vector>

#include "framework/messaging/Message.h"
#include "framework/messaging/Messages.h"

namespace framework_test {

// Hears the scene phases on the bus, in order. Subscribe it permanently: ordinary subscriptions
// end with the reset it wants to hear.
struct ScenePhaseLog : framework::IMessageReceiver<framework::UnloadingSceneMessage>,
                       framework::IMessageReceiver<framework::LoadingSceneMessage>,
                       framework::IMessageReceiver<framework::ResetMessageSystemMessage>,
                       framework::IMessageReceiver<framework::LoadingSceneCompletedMessage> {
    std::vector<std::string> heard;
    void OnReceiveMessage(const framework::UnloadingSceneMessage&) override {
        heard.push_back("unloading");
    }
    void OnReceiveMessage(const framework::LoadingSceneMessage&) override {
        heard.push_back("loading");
    }
    void OnReceiveMessage(const framework::ResetMessageSystemMessage&) override {
        heard.push_back("reset");
    }
    void OnReceiveMessage(const framework::LoadingSceneCompletedMessage&) override {
        heard.push_back("completed");
    }
};

}  // namespace framework_test
