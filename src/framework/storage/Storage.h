#pragma once

// The framework's typed key/value store.
//
//   framework::Storage::SetInt("Coins", 12);
//   int coins = framework::Storage::GetInt("Coins", 0);
//   std::ostringstream blob;  framework::Storage::IO::SaveToStream(blob);
//
// Values of eleven kinds live either in an in-memory table (`Storage::Data`, the default) that
// can be written to and read from any byte stream in a compact little-endian form, or are
// passed straight to the engine's preference store (`Storage::PassthroughData`). Every getter
// takes a default that it returns for a missing key or an entry of another kind; no conversion
// is made between kinds.
//
// The store belongs to the running engine: each engine starts with an empty in-memory table.
// Main thread only.

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace engine {
class Preferences;
}

namespace framework {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  // components x, y, z, w (glm's constructor takes w first)
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;

class Storage {
  public:
    // The backing store, in its slot order.
    class IData {
      public:
        virtual ~IData() = default;
        virtual Vector2Int GetVector2Int(std::string_view key, Vector2Int defaultValue) = 0;
        virtual void SetVector2Int(std::string_view key, Vector2Int value) = 0;
        virtual Vector3Int GetVector3Int(std::string_view key, Vector3Int defaultValue) = 0;
        virtual void SetVector3Int(std::string_view key, Vector3Int value) = 0;
        virtual Vector2 GetVector2(std::string_view key, Vector2 defaultValue) = 0;
        virtual void SetVector2(std::string_view key, Vector2 value) = 0;
        virtual Vector3 GetVector3(std::string_view key, Vector3 defaultValue) = 0;
        virtual void SetVector3(std::string_view key, Vector3 value) = 0;
        virtual Vector4 GetVector4(std::string_view key, Vector4 defaultValue) = 0;
        virtual void SetVector4(std::string_view key, Vector4 value) = 0;
        virtual Quaternion GetQuaternion(std::string_view key, Quaternion defaultValue) = 0;
        virtual void SetQuaternion(std::string_view key, Quaternion value) = 0;
        virtual float GetFloat(std::string_view key, float defaultValue) = 0;
        virtual void SetFloat(std::string_view key, float value) = 0;
        virtual void SetInt(std::string_view key, std::int32_t value) = 0;
        virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) = 0;
        virtual void SetBool(std::string_view key, bool value) = 0;
        virtual bool GetBool(std::string_view key, bool defaultValue) = 0;
        // An absent value (std::nullopt) can be held by the in-memory table but not written to a
        // stream; the preference store keeps it as the empty string.
        virtual void SetString(std::string_view key, std::optional<std::string_view> value) = 0;
        // An entry holding an absent value reads as the empty string.
        virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
        virtual bool HasKey(std::string_view key) = 0;
        virtual void DeleteKey(std::string_view key) = 0;
        virtual void LoadFromStream(std::istream& stream) = 0;
        virtual void SaveToStream(std::ostream& stream) = 0;
    };

    // The in-memory table, with the stream form.
    class Data final : public IData {
      public:
        struct Entry {
            enum class Type : std::uint8_t {
                k_None = 0,
                k_Int = 1,
                k_Float = 2,
                k_String = 3,
                k_Bool = 4,
                k_Vector2 = 5,
                k_Vector3 = 6,
                k_Vector4 = 7,
                k_Quaternion = 8,
                k_Vector2Int = 9,
                k_Vector3Int = 10,
            };

            std::string key;
            std::int32_t keyId = 0;
            Type type = Type::k_None;
            float floatValue = 0;
            std::int32_t intValue = 0;
            std::optional<std::string> stringValue;
            Vector4 vector4Value{0, 0, 0, 0};
            Vector3Int vectorIntValue{0, 0, 0};

            // The key hash: a deterministic, case-sensitive 32-bit hash of the exact bytes of the
            // key (eight bytes at a time, multiply-mixed). Never stored.
            static std::int32_t StringToHash(std::string_view s);
        };

        Vector2Int GetVector2Int(std::string_view key, Vector2Int defaultValue) override;
        void SetVector2Int(std::string_view key, Vector2Int value) override;
        Vector3Int GetVector3Int(std::string_view key, Vector3Int defaultValue) override;
        void SetVector3Int(std::string_view key, Vector3Int value) override;
        Vector2 GetVector2(std::string_view key, Vector2 defaultValue) override;
        void SetVector2(std::string_view key, Vector2 value) override;
        Vector3 GetVector3(std::string_view key, Vector3 defaultValue) override;
        void SetVector3(std::string_view key, Vector3 value) override;
        Vector4 GetVector4(std::string_view key, Vector4 defaultValue) override;
        void SetVector4(std::string_view key, Vector4 value) override;
        Quaternion GetQuaternion(std::string_view key, Quaternion defaultValue) override;
        void SetQuaternion(std::string_view key, Quaternion value) override;
        float GetFloat(std::string_view key, float defaultValue) override;
        void SetFloat(std::string_view key, float value) override;
        void SetInt(std::string_view key, std::int32_t value) override;
        std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) override;
        void SetBool(std::string_view key, bool value) override;
        bool GetBool(std::string_view key, bool defaultValue) override;
        void SetString(std::string_view key, std::optional<std::string_view> value) override;
        std::string GetString(std::string_view key, std::string_view defaultValue) override;
        bool HasKey(std::string_view key) override;
        void DeleteKey(std::string_view key) override;

        // Replaces the entries with the stream's records. Raises EndOfStreamError,
        // StreamFormatError or NotImplementedError (type code outside 1 to 10); the entries read
        // before the error stay. Reads nothing beyond the last record.
        void LoadFromStream(std::istream& stream) override;
        // Writes version 1, the count and the records, then flushes. Raises NotImplementedError
        // for an entry of type k_None (after its type byte and key), ArgumentError for a string
        // entry without a value, StreamWriteError when the stream refuses bytes.
        void SaveToStream(std::ostream& stream) override;

        // The entries in list order (read access for tests and tools).
        const std::vector<Entry>& entries() const { return m_Entries; }

      private:
        // The first entry whose hash and key (ordinal, ignoring case) match, or null.
        Entry* Find(std::string_view key);
        Entry& FindOrAdd(std::string_view key);

        std::vector<Entry> m_Entries;
        std::vector<std::int32_t> m_KeyIds;  // m_Entries[i].keyId, packed for the lookup walk
    };

    // Passes every value to the engine's preference store; holds no state of its own.
    class PassthroughData final : public IData {
      public:
        // Uses the preference store of the running engine (engine::Engine::Current()).
        PassthroughData();
        explicit PassthroughData(engine::Preferences& preferences) : m_Preferences(&preferences) {}

        Vector2Int GetVector2Int(std::string_view key, Vector2Int defaultValue) override;
        void SetVector2Int(std::string_view key, Vector2Int value) override;
        Vector3Int GetVector3Int(std::string_view key, Vector3Int defaultValue) override;
        void SetVector3Int(std::string_view key, Vector3Int value) override;
        Vector2 GetVector2(std::string_view key, Vector2 defaultValue) override;
        void SetVector2(std::string_view key, Vector2 value) override;
        Vector3 GetVector3(std::string_view key, Vector3 defaultValue) override;
        void SetVector3(std::string_view key, Vector3 value) override;
        Vector4 GetVector4(std::string_view key, Vector4 defaultValue) override;
        void SetVector4(std::string_view key, Vector4 value) override;
        Quaternion GetQuaternion(std::string_view key, Quaternion defaultValue) override;
        void SetQuaternion(std::string_view key, Quaternion value) override;
        float GetFloat(std::string_view key, float defaultValue) override;
        void SetFloat(std::string_view key, float value) override;
        void SetInt(std::string_view key, std::int32_t value) override;
        std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) override;
        void SetBool(std::string_view key, bool value) override;
        bool GetBool(std::string_view key, bool defaultValue) override;
        void SetString(std::string_view key, std::optional<std::string_view> value) override;
        std::string GetString(std::string_view key, std::string_view defaultValue) override;
        bool HasKey(std::string_view key) override;
        void DeleteKey(std::string_view key) override;
        // Does nothing.
        void LoadFromStream(std::istream& stream) override;
        // Asks the preference store to write its pending changes; the stream is not touched.
        void SaveToStream(std::ostream& stream) override;

      private:
        engine::Preferences& prefs() const { return *m_Preferences; }
        engine::Preferences* m_Preferences;
    };

    // Reads or writes the current store from or to a caller-owned stream.
    class IO {
      public:
        static void LoadFromStream(std::istream& stream) { data().LoadFromStream(stream); }
        static void SaveToStream(std::ostream& stream) { data().SaveToStream(stream); }
    };

    static void SetInt(std::string_view key, std::int32_t value) { data().SetInt(key, value); }
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) {
        return data().GetInt(key, defaultValue);
    }
    static void SetFloat(std::string_view key, float value) { data().SetFloat(key, value); }
    static float GetFloat(std::string_view key, float defaultValue) {
        return data().GetFloat(key, defaultValue);
    }
    static void SetString(std::string_view key, std::optional<std::string_view> value) {
        data().SetString(key, value);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue) {
        return data().GetString(key, defaultValue);
    }
    static void SetBool(std::string_view key, bool value) { data().SetBool(key, value); }
    static bool GetBool(std::string_view key, bool defaultValue) {
        return data().GetBool(key, defaultValue);
    }
    static void SetVector2(std::string_view key, Vector2 value) { data().SetVector2(key, value); }
    static Vector2 GetVector2(std::string_view key, Vector2 defaultValue) {
        return data().GetVector2(key, defaultValue);
    }
    static void SetVector3(std::string_view key, Vector3 value) { data().SetVector3(key, value); }
    static Vector3 GetVector3(std::string_view key, Vector3 defaultValue) {
        return data().GetVector3(key, defaultValue);
    }
    static void SetVector4(std::string_view key, Vector4 value) { data().SetVector4(key, value); }
    static Vector4 GetVector4(std::string_view key, Vector4 defaultValue) {
        return data().GetVector4(key, defaultValue);
    }
    static void SetQuaternion(std::string_view key, Quaternion value) {
        data().SetQuaternion(key, value);
    }
    static Quaternion GetQuaternion(std::string_view key, Quaternion defaultValue) {
        return data().GetQuaternion(key, defaultValue);
    }
    static void SetVector2Int(std::string_view key, Vector2Int value) {
        data().SetVector2Int(key, value);
    }
    static Vector2Int GetVector2Int(std::string_view key, Vector2Int defaultValue) {
        return data().GetVector2Int(key, defaultValue);
    }
    static void SetVector3Int(std::string_view key, Vector3Int value) {
        data().SetVector3Int(key, value);
    }
    static Vector3Int GetVector3Int(std::string_view key, Vector3Int defaultValue) {
        return data().GetVector3Int(key, defaultValue);
    }
    static bool HasKey(std::string_view key) { return data().HasKey(key); }
    static void DeleteKey(std::string_view key) { data().DeleteKey(key); }

    // True after pass-through was selected (also after a later DeleteAll).
    static bool isPassThrough();
    // The backing store becomes a new PassthroughData (over the running engine's preferences)
    // when `value` is true, else a new, empty Data. Nothing is copied between the two.
    static void SetPassThrough(bool value);
    // As SetPassThrough(true), over the given preference store.
    static void SetPassThrough(engine::Preferences& preferences);
    // The backing store becomes a new, empty Data, in both modes; isPassThrough is unchanged and
    // the preference store is left untouched.
    static void DeleteAll();

    // The running engine's store; raises std::logic_error without a running engine.
    static IData& data();
};

}  // namespace framework
