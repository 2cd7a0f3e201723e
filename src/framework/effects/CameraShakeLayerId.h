#pragma once

// The identity of a camera shake layer: a shake config and a layer belong together when they
// name the very same id file ({"type": "CameraShakeLayerId"}).

#include "platform/DataAsset.h"

namespace framework {

class CameraShakeLayerId : public engine::DataAsset {
    ENGINE_DATA_ASSET(CameraShakeLayerId)
};

}  // namespace framework
