/*
 * Hands the folder's component classes to the registry one after another. A new component needs
 * its include and its Register call here before scene or template files can use it.
 */
#include "sharing/SharingComponents.h"

#include "platform/ComponentRegistry.h"
#include "sharing/ExtraInfoModule.h"
#include "sharing/Facebook.h"
#include "sharing/LoadImage.h"
#include "sharing/NativeReviewRequest.h"
#include "sharing/NativeShare.h"
#include "sharing/PrivacyPolicy.h"

namespace game {

void RegisterSharingComponents(engine::ComponentRegistry& registry) {
    registry.Register<NativeShare>();
    registry.Register<Facebook>();
    registry.Register<PrivacyPolicy>();
    registry.Register<NativeReviewRequest>();
    registry.Register<LoadImage>();
    registry.Register<ExtraInfoModule>();
}

}  // namespace game
