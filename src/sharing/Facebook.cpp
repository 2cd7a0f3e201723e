/*
 * Awake stores the component in the current engine's single-instance slot, where instance() finds
 * it; Show hands urlBrowser to the device service and returns its answer.
 */
#include "sharing/Facebook.h"

#include "platform/Engine.h"
#include "platform/SingleInstance.h"
#include "platform/device/DeviceServices.h"

namespace game {

Facebook* Facebook::instance() {
    return engine::SingleInstance<Facebook>::Find();
}

void Facebook::Awake() {
    engine::SingleInstance<Facebook>::Of(engine::Engine::Current()).Set(*this);
}

bool Facebook::Show() {
    return engine::Engine::Current().Service<engine::DeviceServices>().OpenUrl(urlBrowser);
}

}  // namespace game
