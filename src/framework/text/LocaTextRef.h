#pragma once

// What names a LocaTextAsset: authored as the path of its data file
// ("data/text/demo/play.json"), resolved to the engine's one shared asset when the scene or data
// file is read; or, in code, any asset the caller keeps alive.

#include "platform/DataAsset.h"

namespace framework {

class LocaTextAsset;

class LocaTextRef : public engine::AssetRef<LocaTextAsset> {
  public:
    LocaTextRef();
    // An asset made in code; not owned.
    LocaTextRef(const LocaTextAsset* asset);  // NOLINT(google-explicit-constructor): on purpose

    // The asset, or null when none is named or the named file could not be read.
    const LocaTextAsset* get() const;
    const LocaTextAsset* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

  private:
    const LocaTextAsset* m_Direct = nullptr;
};

}  // namespace framework
