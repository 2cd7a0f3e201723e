#include "framework/text/LocaTextRef.h"

#include "framework/text/LocaTextAsset.h"

namespace framework {

LocaTextRef::LocaTextRef() = default;

LocaTextRef::LocaTextRef(const LocaTextAsset* asset) : m_Direct(asset) {}

const LocaTextAsset* LocaTextRef::get() const {
    if (const LocaTextAsset* resolved = AssetRef<LocaTextAsset>::get()) {
        return resolved;
    }
    return m_Direct;
}

}  // namespace framework
