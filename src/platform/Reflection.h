#pragma once

#include <concepts>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Handle.h"
#include "platform/Math.h"

namespace engine {

class SceneObject;
class DataAsset;
class DataAssets;

// A file below the data folder ("textures/hud/bell.png"), checked when the data is loaded.
struct AssetPath {
    std::string path;
    bool empty() const { return path.empty(); }
    friend bool operator==(const AssetPath&, const AssetPath&) = default;
};

// A template file below the data folder ("templates/puppy01.json").
struct TemplateRef {
    std::string path;
    bool empty() const { return path.empty(); }
    friend bool operator==(const TemplateRef&, const TemplateRef&) = default;
};

// An object of the same scene or template file, authored as a path of names
// ("puppy01/head/nose"), resolved when the file has been loaded.
struct ObjectRef {
    std::string path;
    Handle<SceneObject> target;
    SceneObject* get() const { return target.get(); }
    explicit operator bool() const { return target.get() != nullptr; }
};

// A shared data asset (a sound config, a limit, a text asset, ...) named by its file below the
// data folder ("data/sounds/bark.json"). Reading a scene or template resolves it through the
// engine's DataAssets: every reference to the same file shares one object. Use AssetRef<T>.
class AssetRefBase {
  public:
    AssetPath path;

    bool empty() const { return path.empty(); }
    // The asset's type name that the reference asks for ("SoundConfig").
    std::string_view expectedType() const { return expected_; }
    // Whether `asset` is of the kind this reference holds.
    bool Accepts(const DataAsset& asset) const { return accepts_(asset); }
    // Points at `asset` (null clears); false, and nothing changes, when it is of another kind.
    bool Assign(std::shared_ptr<DataAsset> asset);
    const std::shared_ptr<DataAsset>& asset() const { return asset_; }

  protected:
    AssetRefBase(std::string_view expected, bool (*accepts)(const DataAsset&))
        : expected_(expected), accepts_(accepts) {}

  private:
    std::string_view expected_;
    bool (*accepts_)(const DataAsset&);
    std::shared_ptr<DataAsset> asset_;
};

// Names for an enumeration authored as text. Specialise with a static array `names` whose index
// is the enumerator's value: template <> struct EnumNames<Season> { static constexpr
// std::string_view names[] = {"undef", "easter"}; };
template <class E>
struct EnumNames;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
concept ObjectRefWrapper = requires(T& t) {
    { t.object } -> std::same_as<ObjectRef&>;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::names;
};

// Visits the authored fields of a component or record: loading from JSON, writing defaults,
// diagnostics. Each class lists its fields once in `template <class V> void Fields(V& v)` with
// `v("name", member);`.
class FieldVisitor {
  public:
    virtual ~FieldVisitor() = default;

    virtual void Visit(std::string_view name, bool& value) = 0;
    virtual void Visit(std::string_view name, int& value) = 0;
    virtual void Visit(std::string_view name, float& value) = 0;
    virtual void Visit(std::string_view name, double& value) = 0;
    virtual void Visit(std::string_view name, std::string& value) = 0;
    virtual void Visit(std::string_view name, Vec2& value) = 0;
    virtual void Visit(std::string_view name, Vec3& value) = 0;
    virtual void Visit(std::string_view name, Vec4& value) = 0;
    virtual void Visit(std::string_view name, Quat& value) = 0;  // Euler degrees when authored
    virtual void Visit(std::string_view name, Color& value) = 0;
    virtual void Visit(std::string_view name, Rect& value) = 0;
    virtual void Visit(std::string_view name, AssetPath& value) = 0;
    virtual void Visit(std::string_view name, TemplateRef& value) = 0;
    virtual void Visit(std::string_view name, ObjectRef& value) = 0;
    // Reads the path as an AssetPath and resolves it through the data assets set with
    // SetDataAssets; what fails is reported with Fail under the field's name.
    virtual void Visit(std::string_view name, AssetRefBase& value);
    // An enumeration authored by name; `names[i]` is the name of value i.
    virtual void VisitEnum(std::string_view name, int& value, const std::string_view* names,
                           std::size_t count) = 0;

    // Records and arrays. Begin* return false when the visitor skips the value.
    virtual bool BeginRecord(std::string_view name) = 0;
    virtual void EndRecord() = 0;
    // `size` is the current element count; the visitor may change it (readers do).
    virtual bool BeginArray(std::string_view name, std::size_t& size) = 0;
    virtual void BeginElement(std::size_t index) = 0;
    virtual void EndElement() = 0;
    virtual void EndArray() = 0;

    // A record whose field names are data (a map by name). `keys` holds the names there are;
    // readers replace it with the names they find. Visitors without maps skip them.
    virtual bool BeginMap(std::string_view name, std::vector<std::string>& keys) {
        (void)name;
        (void)keys;
        return false;
    }
    virtual void BeginEntry(std::string_view key) { (void)key; }
    virtual void EndEntry() {}
    virtual void EndMap() {}

    // For checks in Fields that only readers act on: whether the record being read has the field
    // (other visitors answer true), and a problem with a field's value, reported with the
    // field's path ("file.json: /events/0/time: must lie within the clip's length"; other
    // visitors ignore it). An empty name means the record itself.
    virtual bool Has(std::string_view name) {
        (void)name;
        return true;
    }
    virtual void Fail(std::string_view name, std::string_view reason) {
        (void)name;
        (void)reason;
    }
    // Reports a field the record cannot do without when it is not there.
    void Require(std::string_view name) {
        if (!Has(name))
            Fail(name, "is missing");
    }

    template <class T>
    void operator()(std::string_view name, T& value) {
        Dispatch(name, value);
    }

    // Where data asset references are resolved (null: they are read but left unresolved, and
    // a reference that names a file is reported).
    void SetDataAssets(DataAssets* assets) { dataAssets_ = assets; }
    DataAssets* dataAssets() const { return dataAssets_; }

  private:
    DataAssets* dataAssets_ = nullptr;

    template <class T>
    void Dispatch(std::string_view name, T& value) {
        if constexpr (NamedEnum<T>) {
            constexpr std::size_t count = std::size(EnumNames<T>::names);
            int raw = static_cast<int>(value);
            VisitEnum(name, raw, EnumNames<T>::names, count);
            value = static_cast<T>(raw);
        } else if constexpr (std::is_enum_v<T>) {
            int raw = static_cast<int>(value);
            Visit(name, raw);
            value = static_cast<T>(raw);
        } else if constexpr (requires(T & t, FieldVisitor & v) { t.Fields(v); }) {
            if (BeginRecord(name)) {
                value.Fields(*this);
                EndRecord();
            }
        } else if constexpr (IsVector<T>::value) {
            std::size_t size = value.size();
            if (BeginArray(name, size)) {
                value.resize(size);
                for (std::size_t i = 0; i < size; ++i) {
                    BeginElement(i);
                    Dispatch(std::string_view{}, value[i]);
                    EndElement();
                }
                EndArray();
            }
        } else if constexpr (IsStringMap<T>::value) {
            std::vector<std::string> keys;
            for (const auto& entry : value)
                keys.push_back(entry.first);
            if (BeginMap(name, keys)) {
                for (const std::string& key : keys) {
                    BeginEntry(key);
                    Dispatch(std::string_view{}, value[key]);
                    EndEntry();
                }
                EndMap();
            }
        } else if constexpr (std::is_base_of_v<AssetRefBase, T>) {
            Visit(name, static_cast<AssetRefBase&>(value));
        } else if constexpr (ObjectRefWrapper<T>) {
            Visit(name, value.object);
        } else {
            Visit(name, value);
        }
    }
};

}  // namespace engine
