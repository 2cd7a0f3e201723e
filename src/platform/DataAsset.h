#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Reflection.h"

namespace engine {

// Puts the type name and the field visit into a data asset class. First thing in the class body:
//   class SoundLimit : public engine::DataAsset { ENGINE_DATA_ASSET(SoundLimit) public: ... };
// An abstract base that references name (AssetRef<AbstractSound>) uses it too.
#define ENGINE_DATA_ASSET(Type)                                  \
  public:                                                        \
    static constexpr std::string_view kTypeName = #Type;         \
    std::string_view TypeName() const override {                 \
        return kTypeName;                                        \
    }                                                            \
    void VisitFields(::engine::FieldVisitor& visitor) override { \
        this->Fields(visitor);                                   \
    }                                                            \
                                                                 \
  private:

// Shared data authored in a JSON file of its own ({"type": "SoundLimit", ...fields...}) and
// referenced from scenes, templates and other data assets by path. One object per file and
// engine, shared by every reference: state it keeps while the game runs is shared too.
class DataAsset {
  public:
    DataAsset() = default;
    virtual ~DataAsset() = default;
    DataAsset(const DataAsset&) = delete;
    DataAsset& operator=(const DataAsset&) = delete;

    virtual std::string_view TypeName() const = 0;
    virtual void VisitFields(FieldVisitor& visitor) = 0;
    // Data assets without authored fields inherit this empty list.
    template <class V>
    void Fields(V&) {}

    // The file it was read from, below the data folder; empty for one made in code.
    const std::string& assetPath() const { return assetPath_; }

  protected:
    // After the fields were read without a problem: derived values, caches.
    virtual void OnLoaded() {}

  private:
    friend class DataAssets;
    std::string assetPath_;
};

// A field that names a data asset of kind T (or of a kind derived from it) by path and resolves
// to the shared object: `AssetRef<SoundConfig> cue;` with `v("cue", cue);` in Fields.
template <class T>
class AssetRef : public AssetRefBase {
  public:
    AssetRef() : AssetRefBase(T::kTypeName, &IsKind) {}

    T* get() const { return static_cast<T*>(asset().get()); }
    std::shared_ptr<T> shared() const { return std::static_pointer_cast<T>(asset()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

  private:
    static bool IsKind(const DataAsset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; }
};

}  // namespace engine
