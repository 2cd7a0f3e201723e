/*
 * Keeps typed values under string keys, in one of two interchangeable stores held per running
 * engine. Storage::data() returns the current one and creates the in-memory Data on first use;
 * SetPassThrough swaps in a fresh store of the chosen kind. Data holds entries beside a parallel
 * array of key hashes, and its setters, getters and DeleteKey go through Find. Its contents reach
 * a stream only through SaveToStream and LoadFromStream, which must agree on the layout.
 * PassthroughData holds no values itself and turns each call into calls on the preference store.
 */
#include "framework/storage/Storage.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "framework/EngineAccess.h"
#include "framework/EngineState.h"
#include "framework/storage/BinaryStream.h"
#include "framework/text/TextUtility.h"
#include "platform/Preferences.h"

namespace framework {

using Type = Storage::Data::Entry::Type;

// --- the facade --------------------------------------------------------------------------------

namespace {

// The running engine's store (`s_Data`, `s_IsPassThrough`).
struct StorageState final : engine::EngineService {
    // Null until data() or a SetPassThrough call fills it.
    std::unique_ptr<Storage::IData> data;
    bool isPassThrough = false;
};

// For operations that cannot work without an engine. The returned reference belongs to that
// engine's state.
StorageState& State() {
    if (StorageState* state = CurrentState<StorageState>()) {
        return *state;
    }
    throw std::logic_error("framework: the storage needs a running engine (engine::Engine)");
}

}  // namespace

// The reference is good only until the store is replaced by SetPassThrough or DeleteAll, so
// callers should fetch it again rather than keep it.
Storage::IData& Storage::data() {
    StorageState& state = State();
    if (!state.data) {
        state.data = std::make_unique<Data>();
    }
    return *state.data;
}

bool Storage::isPassThrough() {
    // Uses the lookup that may find nothing, so asking without a running engine answers false
    // where State() would throw.
    const StorageState* state = FindCurrentState<StorageState>();
    return state && state->isPassThrough;
}

// Builds a new store even when the mode stays the same. Values in a replaced in-memory store are
// dropped, not copied across, so they need to be saved to a stream first if they matter.
void Storage::SetPassThrough(bool value) {
    StorageState& state = State();
    if (value) {
        state.data = std::make_unique<PassthroughData>();
    } else {
        state.data = std::make_unique<Data>();
    }
    // Set after the store has been built: if the construction throws, both the old store and the
    // old flag remain.
    state.isPassThrough = value;
}

// Same switch, but onto a preference store given by the caller instead of the running engine's
// own.
void Storage::SetPassThrough(engine::Preferences& preferences) {
    StorageState& state = State();
    state.data = std::make_unique<PassthroughData>(preferences);
    state.isPassThrough = true;
}

void Storage::DeleteAll() {
    State().data = std::make_unique<Data>();
}

// --- Storage::Data -----------------------------------------------------------------------------

std::int32_t Storage::Data::Entry::StringToHash(std::string_view s) {
    // Eight bytes at a time (little-endian words), each mixed in with a multiply; the length is
    // part of the seed so that keys with trailing zero bytes differ.
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
    // The hash lives only in memory. Streams carry the key text and LoadFromStream hashes it
    // again, so changing this function does not affect saved data.
    std::uint64_t h = 0xA0761D6478BD642Full ^ (static_cast<std::uint64_t>(s.size()) * kMul);
    const char* p = s.data();
    std::size_t n = s.size();
    while (n >= 8) {
        std::uint64_t word;
        // A copy rather than a pointer cast, because the key's characters need not be aligned for
        // a 64-bit read.
        std::memcpy(&word, p, 8);
        h = (h ^ word) * kMul;
        // A multiply carries changes only towards higher bits; folding the upper half down lets
        // them reach the lower half, which is what the result keeps.
        h ^= h >> 32;
        p += 8;
        n -= 8;
    }
    if (n > 0) {
        // Starts at zero so that the bytes not covered by the remaining 1 to 7 characters are
        // defined. An 11-character key takes one full word above and then 3 characters here.
        std::uint64_t word = 0;
        std::memcpy(&word, p, n);
        h = (h ^ word) * kMul;
        h ^= h >> 32;
    }
    h *= kMul;
    h ^= h >> 29;
    // Keeps the low 32 bits. Different keys can share a hash, which is why Find also compares the
    // text.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(h));
}

// Returns the first match in insertion order, or null. The pointer is into m_Entries, so adding or
// deleting an entry can invalidate it.
Storage::Data::Entry* Storage::Data::Find(std::string_view key) {
    const std::int32_t id = Entry::StringToHash(key);
    // The hashes are scanned in their own packed array; the text comparison runs on a hash match.
    const std::int32_t* ids = m_KeyIds.data();
    // The count comes from m_KeyIds but also indexes m_Entries, so both arrays must have the same
    // length and order.
    const std::size_t n = m_KeyIds.size();
    std::size_t i = 0;
    // Four hashes per step; only a step with a match looks closer.
    for (; i + 4 <= n; i += 4) {
        // Plain | evaluates all four comparisons and leaves a single branch per step.
        if ((ids[i] == id) | (ids[i + 1] == id) | (ids[i + 2] == id) | (ids[i + 3] == id)) {
            for (std::size_t k = i; k < i + 4; ++k) {
                // When the hash matches but the text does not, the scan goes on, so a collision
                // cannot hide a later entry.
                if (ids[k] == id && text::EqualsIgnoreCase(m_Entries[k].key, key)) {
                    return &m_Entries[k];
                }
            }
        }
    }
    // The last 0 to 3 hashes. With 10 entries the loop above covers 0 to 7 and this one covers 8
    // and 9.
    for (; i < n; ++i) {
        if (ids[i] == id && text::EqualsIgnoreCase(m_Entries[i].key, key)) {
            return &m_Entries[i];
        }
    }
    return nullptr;
}

// Common path of the setters. A new entry has its key and hash but no chosen type yet, so the
// caller has to set type and value at once. The reference lasts only until the entries next
// change.
Storage::Data::Entry& Storage::Data::FindOrAdd(std::string_view key) {
    if (Entry* found = Find(key)) {
        return *found;
    }
    Entry& entry = m_Entries.emplace_back();
    entry.key = std::string(key);
    entry.keyId = Entry::StringToHash(key);
    // Appended together with the entry to keep m_KeyIds[i] equal to m_Entries[i].keyId.
    m_KeyIds.push_back(entry.keyId);
    return entry;
}

namespace {

// The entry when it exists and has the requested type, else null.
template <class E>
const E* Typed(const E* entry, Type type) {
    return (entry != nullptr && entry->type == type) ? entry : nullptr;
}

}  // namespace

// Like the other setters, it replaces the entry's type as well as its value. Fields used by an
// earlier type are left alone, since type decides which field is read.
void Storage::Data::SetInt(std::string_view key, std::int32_t value) {
    Entry& e = FindOrAdd(key);
    e.type = Type::k_Int;
    e.intValue = value;
}

std::int32_t Storage::Data::GetInt(std::string_view key, std::int32_t defaultValue) {
    const Entry* e = Typed(Find(key), Type::k_Int);
    return e ? e->intValue : defaultValue;
}

void Storage::Data::SetFloat(std::string_view key, float value) {
    Entry& e = FindOrAdd(key);
    e.type = Type::k_Float;
    e.floatValue = value;
}

float Storage::Data::GetFloat(std::string_view key, float defaultValue) {
    const Entry* e = Typed(Find(key), Type::k_Float);
    return e ? e->floatValue : defaultValue;
}

void Storage::Data::SetString(std::string_view key, std::optional<std::string_view> value) {
    Entry& e = FindOrAdd(key);
    e.type = Type::k_String;
    if (value) {
        e.stringValue = std::string(*value);
    } else {
        // The key still exists with the string type but without a text. GetString then gives an
        // empty string, and WriteValue refuses the entry.
        e.stringValue.reset();
    }
}

std::string Storage::Data::GetString(std::string_view key, std::string_view defaultValue) {
    const Entry* e = Typed(Find(key), Type::k_String);
    if (e == nullptr) {
        return std::string(defaultValue);
    }
    // The default is only for a missing or differently typed key; an absent text reads as empty.
    return e->stringValue.value_or(std::string());
}

void Storage::Data::SetBool(std::string_view key, bool value) {
    Entry& e = FindOrAdd(key);
    // Shares intValue with the integers, but the separate type keeps GetInt from reading a bool.
    e.type = Type::k_Bool;
    e.intValue = value ? 1 : 0;
}

bool Storage::Data::GetBool(std::string_view key, bool defaultValue) {
    const Entry* e = Typed(Find(key), Type::k_Bool);
    // Only positive values count as true. SetBool stores 0 or 1, but a loaded byte can be
    // negative: 0xFF is read as -1 and gives false.
    return e ? e->intValue > 0 : defaultValue;
}

void Storage::Data::SetVector2(std::string_view key, Vector2 value) {
    Entry& e = FindOrAdd(key);
    e.type = Type::k_Vector2;
    // The vector types and the quaternion share one four-component field, with unused components
    // set to zero. The type still separates them, so GetVector3 does not return a stored Vector2.
    e.vector4Value = Vector4(value.x, value.y, 0, 0);
}

Vector2 Storage::Data::GetVector2(std::string_view key, Vector2 defaultValue) {
    const Entry* e = Typed(Find(key), Type::k_Vector2);
    return e ? Vector2(e->vector4Value.x, e->vector4Value.y) : defaultValue;
}

void Storage::Data::SetVector3(std::string_view key, Vector3 value) {
    Entry& e = FindOrAdd(key);
    e.type = Type::k_Vector3;
    e.vector4Value = Vector4(value.x, value.y, value.z, 0);
}

Vector3 Storage::Data::GetVector3(std::string_view key, Vector3 defaultValue) {
    const Entry* e = Typed(Find(key), Type::k_Vector3);
    return e ? Vector3(e->vector4Value.x, e->vector4Value.y, e->vector4Value.z) : defaultValue;
}

void Storage::Data::SetVector4(std::string_view key, Vector4 value) {
    Entry& e = FindOrAdd(key);
    e.type = Type::k_Vector4;
    e.vector4Value = value;
}

Vector4 Storage::Data::GetVector4(std::string_view key, Vector4 defaultValue) {
    const Entry* e = Typed(Find(key), Type::k_Vector4);
    return e ? e->vector4Value : defaultValue;
}

void Storage::Data::SetQuaternion(std::string_view key, Quaternion value) {
    Entry& e = FindOrAdd(key);
    e.type = Type::k_Quaternion;
    // Stored in x, y, z, w order, which is also the stream order.
    e.vector4Value = Vector4(value.x, value.y, value.z, value.w);
}

Quaternion Storage::Data::GetQuaternion(std::string_view key, Quaternion defaultValue) {
    const Entry* e = Typed(Find(key), Type::k_Quaternion);
    if (e == nullptr) {
        return defaultValue;
    }
    const Vector4& v = e->vector4Value;
    // The constructor takes w first, unlike the stored order, so the components must be rearranged
    // here.
    return Quaternion(v.w, v.x, v.y, v.z);
}

void Storage::Data::SetVector2Int(std::string_view key, Vector2Int value) {
    Entry& e = FindOrAdd(key);
    e.type = Type::k_Vector2Int;
    // Integer vectors have a field of their own, which keeps large values exact where a float
    // would round them.
    e.vectorIntValue = Vector3Int(value.x, value.y, 0);
}

Vector2Int Storage::Data::GetVector2Int(std::string_view key, Vector2Int defaultValue) {
    const Entry* e = Typed(Find(key), Type::k_Vector2Int);
    return e ? Vector2Int(e->vectorIntValue.x, e->vectorIntValue.y) : defaultValue;
}

void Storage::Data::SetVector3Int(std::string_view key, Vector3Int value) {
    Entry& e = FindOrAdd(key);
    e.type = Type::k_Vector3Int;
    e.vectorIntValue = value;
}

Vector3Int Storage::Data::GetVector3Int(std::string_view key, Vector3Int defaultValue) {
    const Entry* e = Typed(Find(key), Type::k_Vector3Int);
    return e ? e->vectorIntValue : defaultValue;
}

// True for a key of whatever type, so a getter of another type can still return its default
// afterwards.
bool Storage::Data::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

void Storage::Data::DeleteKey(std::string_view key) {
    if (Entry* e = Find(key)) {
        // The index is taken before the erase, which invalidates e. Both arrays lose the same
        // position and later elements move down by one, so they stay in step and in order. A
        // missing key changes nothing.
        const std::ptrdiff_t index = e - m_Entries.data();
        m_Entries.erase(m_Entries.begin() + index);
        m_KeyIds.erase(m_KeyIds.begin() + index);
    }
}

namespace {

// For a code without a name, such as 11, the message reads: entry.type '11' (11) not supported
// yet.
[[noreturn]] void ThrowUnsupportedType(Type type) {
    const int code = static_cast<int>(type);
    // As the enumeration prints itself: its name when it has one, else the number.
    const std::string name = type == Type::k_None ? "k_None" : std::to_string(code);
    throw NotImplementedError("entry.type '" + name + "' (" + std::to_string(code) +
                              ") not supported yet.");
}

// The type may be a raw byte from a stream, so it can hold a number that no enumerator has. The
// range 1 to 10 covers the ten value types handled by WriteValue and ReadValue; a new type needs
// this limit and both switches extended.
bool Supported(Type type) {
    const auto code = static_cast<std::uint8_t>(type);
    return code >= 1 && code <= 10;
}

// Writes the value alone, with no size or separator. ReadValue must therefore consume exactly the
// same fields in the same order, or every later entry would be read from the wrong position.
void WriteValue(BinaryWriter& writer, const Storage::Data::Entry& entry) {
    switch (entry.type) {
        case Type::k_Int:
            writer.WriteInt32(entry.intValue);
            break;
        case Type::k_Float:
            writer.WriteSingle(entry.floatValue);
            break;
        case Type::k_String:
            // The layout has no mark for an absent string, so this is an error instead of turning
            // it into an empty one.
            if (!entry.stringValue) {
                throw ArgumentError("The string value of entry '" + entry.key +
                                    "' is absent and cannot be written.");
            }
            writer.WriteString(*entry.stringValue);
            break;
        case Type::k_Bool:
            // Narrowing loses nothing for a bool: SetBool stores 0 or 1, and ReadValue can produce
            // only -128 to 127.
            writer.WriteSByte(static_cast<std::int8_t>(entry.intValue));
            break;
        case Type::k_Vector2:
            writer.WriteSingle(entry.vector4Value.x);
            writer.WriteSingle(entry.vector4Value.y);
            break;
        case Type::k_Vector3:
            writer.WriteSingle(entry.vector4Value.x);
            writer.WriteSingle(entry.vector4Value.y);
            writer.WriteSingle(entry.vector4Value.z);
            break;
        case Type::k_Vector4:
        // Both types have the same four-float form; the type byte written before the value tells
        // them apart.
        case Type::k_Quaternion:
            writer.WriteSingle(entry.vector4Value.x);
            writer.WriteSingle(entry.vector4Value.y);
            writer.WriteSingle(entry.vector4Value.z);
            writer.WriteSingle(entry.vector4Value.w);
            break;
        case Type::k_Vector2Int:
            writer.WriteInt32(entry.vectorIntValue.x);
            writer.WriteInt32(entry.vectorIntValue.y);
            break;
        case Type::k_Vector3Int:
            writer.WriteInt32(entry.vectorIntValue.x);
            writer.WriteInt32(entry.vectorIntValue.y);
            writer.WriteInt32(entry.vectorIntValue.z);
            break;
        case Type::k_None:
            ThrowUnsupportedType(entry.type);
    }
}

// Expects entry.type to be set already, since it selects how many fields are taken from the
// stream.
void ReadValue(BinaryReader& reader, Storage::Data::Entry& entry) {
    switch (entry.type) {
        case Type::k_Int:
            entry.intValue = reader.ReadInt32();
            break;
        case Type::k_Float:
            entry.floatValue = reader.ReadSingle();
            break;
        case Type::k_String:
            entry.stringValue = reader.ReadString();
            break;
        case Type::k_Bool:
            entry.intValue = reader.ReadSByte();  // sign-extended
            break;
        case Type::k_Vector2: {
            // Each component is read in its own statement. As constructor arguments the reads
            // could run in any order, and x and y might be swapped.
            const float x = reader.ReadSingle();
            const float y = reader.ReadSingle();
            entry.vector4Value = Vector4(x, y, 0, 0);
            break;
        }
        case Type::k_Vector3: {
            const float x = reader.ReadSingle();
            const float y = reader.ReadSingle();
            const float z = reader.ReadSingle();
            entry.vector4Value = Vector4(x, y, z, 0);
            break;
        }
        case Type::k_Vector4:
        case Type::k_Quaternion: {
            const float x = reader.ReadSingle();
            const float y = reader.ReadSingle();
            const float z = reader.ReadSingle();
            const float w = reader.ReadSingle();
            entry.vector4Value = Vector4(x, y, z, w);
            break;
        }
        case Type::k_Vector2Int: {
            const std::int32_t x = reader.ReadInt32();
            const std::int32_t y = reader.ReadInt32();
            entry.vectorIntValue = Vector3Int(x, y, 0);
            break;
        }
        case Type::k_Vector3Int: {
            const std::int32_t x = reader.ReadInt32();
            const std::int32_t y = reader.ReadInt32();
            const std::int32_t z = reader.ReadInt32();
            entry.vectorIntValue = Vector3Int(x, y, z);
            break;
        }
        // Catches numbers outside the enumeration as well, which a cast from a stream byte can
        // produce.
        default:
            ThrowUnsupportedType(entry.type);
    }
}

}  // namespace

void Storage::Data::SaveToStream(std::ostream& stream) {
    BinaryWriter writer(stream);
    try {
        // The layout version, followed by the entry count. Each entry is then a type byte, the key
        // and the value.
        writer.WriteInt32(1);
        writer.WriteInt32(static_cast<std::int32_t>(m_Entries.size()));
        for (const Entry& entry : m_Entries) {
            writer.WriteByte(static_cast<std::uint8_t>(entry.type));
            writer.WriteString(entry.key);
            if (!Supported(entry.type)) {
                ThrowUnsupportedType(entry.type);
            }
            WriteValue(writer, entry);
        }
    } catch (...) {
        // Flushed also when an error stops the writing; the first error is the one reported.
        stream.flush();
        throw;
    }
    // The normal path flushes here; the handler above covers the path where writing stopped early.
    writer.Flush();
}

void Storage::Data::LoadFromStream(std::istream& stream) {
    // Loading replaces the contents instead of merging. Because the arrays are emptied first, a
    // version or count below 1 leaves an empty store.
    m_Entries = std::vector<Entry>();
    m_KeyIds = std::vector<std::int32_t>();
    BinaryReader reader(stream);
    const std::int32_t version = reader.ReadInt32();
    // Versions above 1 are not refused; they are read with the version 1 layout.
    if (version < 1) {
        return;
    }
    const std::int32_t count = reader.ReadInt32();
    if (count < 1) {
        return;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        Entry entry;
        entry.type = static_cast<Type>(reader.ReadByte());
        entry.key = reader.ReadString();
        // Computed from the key text because the stream does not contain the hash.
        entry.keyId = Entry::StringToHash(entry.key);
        if (!Supported(entry.type)) {
            ThrowUnsupportedType(entry.type);
        }
        ReadValue(reader, entry);
        // Both arrays grow only after the value has been read, so an entry that fails to read is
        // in neither of them and those before it remain. The key is not looked up first: if a
        // stream repeats a key, both entries are kept and Find returns the earlier one.
        m_KeyIds.push_back(entry.keyId);
        m_Entries.push_back(std::move(entry));
    }
}

// --- Storage::PassthroughData ------------------------------------------------------------------

Storage::PassthroughData::PassthroughData() : m_Preferences(&CurrentPreferences()) {}

namespace {

// Builds the name of one component: "pos" and ".x" give "pos.x". The setters and getters must use
// the same suffixes to find each other's values.
std::string ComponentKey(std::string_view key, const char* suffix) {
    std::string k(key);
    k += suffix;
    return k;
}

}  // namespace

void Storage::PassthroughData::SetInt(std::string_view key, std::int32_t value) {
    prefs().SetInt(key, value);
}

std::int32_t Storage::PassthroughData::GetInt(std::string_view key, std::int32_t defaultValue) {
    return prefs().GetInt(key, defaultValue);
}

void Storage::PassthroughData::SetFloat(std::string_view key, float value) {
    prefs().SetFloat(key, value);
}

float Storage::PassthroughData::GetFloat(std::string_view key, float defaultValue) {
    return prefs().GetFloat(key, defaultValue);
}

void Storage::PassthroughData::SetString(std::string_view key,
                                         std::optional<std::string_view> value) {
    // The preference store is given text in every case, so an absent value becomes an empty
    // string.
    prefs().SetString(key, value.value_or(std::string_view{}));
}

std::string Storage::PassthroughData::GetString(std::string_view key,
                                                std::string_view defaultValue) {
    return prefs().GetString(key, defaultValue);
}

void Storage::PassthroughData::SetBool(std::string_view key, bool value) {
    // Kept as an integer without a type mark, so unlike in Data, GetInt on the same key reads the
    // 0 or 1.
    prefs().SetInt(key, value ? 1 : 0);
}

bool Storage::PassthroughData::GetBool(std::string_view key, bool defaultValue) {
    // The default travels as 0 or 1 too, and any nonzero integer counts as true, negative ones
    // included.
    return prefs().GetInt(key, defaultValue ? 1 : 0) != 0;
}

void Storage::PassthroughData::SetVector2(std::string_view key, Vector2 value) {
    prefs().SetFloat(ComponentKey(key, ".x"), value.x);
    prefs().SetFloat(ComponentKey(key, ".y"), value.y);
}

// Each component falls back by itself. With only "pos.x" stored as 3 and a default of (1, 2), the
// result is (3, 2).
Vector2 Storage::PassthroughData::GetVector2(std::string_view key, Vector2 d) {
    return Vector2(prefs().GetFloat(ComponentKey(key, ".x"), d.x),
                   prefs().GetFloat(ComponentKey(key, ".y"), d.y));
}

void Storage::PassthroughData::SetVector3(std::string_view key, Vector3 value) {
    prefs().SetFloat(ComponentKey(key, ".x"), value.x);
    prefs().SetFloat(ComponentKey(key, ".y"), value.y);
    prefs().SetFloat(ComponentKey(key, ".z"), value.z);
}

Vector3 Storage::PassthroughData::GetVector3(std::string_view key, Vector3 d) {
    return Vector3(prefs().GetFloat(ComponentKey(key, ".x"), d.x),
                   prefs().GetFloat(ComponentKey(key, ".y"), d.y),
                   prefs().GetFloat(ComponentKey(key, ".z"), d.z));
}

void Storage::PassthroughData::SetVector4(std::string_view key, Vector4 value) {
    prefs().SetFloat(ComponentKey(key, ".x"), value.x);
    prefs().SetFloat(ComponentKey(key, ".y"), value.y);
    prefs().SetFloat(ComponentKey(key, ".z"), value.z);
    prefs().SetFloat(ComponentKey(key, ".w"), value.w);
}

Vector4 Storage::PassthroughData::GetVector4(std::string_view key, Vector4 d) {
    return Vector4(prefs().GetFloat(ComponentKey(key, ".x"), d.x),
                   prefs().GetFloat(ComponentKey(key, ".y"), d.y),
                   prefs().GetFloat(ComponentKey(key, ".z"), d.z),
                   prefs().GetFloat(ComponentKey(key, ".w"), d.w));
}

void Storage::PassthroughData::SetQuaternion(std::string_view key, Quaternion value) {
    // Uses the same four component keys as a Vector4, so either getter can read what the other
    // setter stored under that key.
    SetVector4(key, Vector4(value.x, value.y, value.z, value.w));
}

Quaternion Storage::PassthroughData::GetQuaternion(std::string_view key, Quaternion d) {
    const Vector4 v = GetVector4(key, Vector4(d.x, d.y, d.z, d.w));
    // Moves w to the front, where the Quaternion constructor expects it.
    return Quaternion(v.w, v.x, v.y, v.z);
}

void Storage::PassthroughData::SetVector2Int(std::string_view key, Vector2Int value) {
    // The component names match those of the float vectors, so a Vector2 and a Vector2Int under
    // one key share the same preference names.
    prefs().SetInt(ComponentKey(key, ".x"), value.x);
    prefs().SetInt(ComponentKey(key, ".y"), value.y);
}

Vector2Int Storage::PassthroughData::GetVector2Int(std::string_view key, Vector2Int d) {
    return Vector2Int(prefs().GetInt(ComponentKey(key, ".x"), d.x),
                      prefs().GetInt(ComponentKey(key, ".y"), d.y));
}

void Storage::PassthroughData::SetVector3Int(std::string_view key, Vector3Int value) {
    prefs().SetInt(ComponentKey(key, ".x"), value.x);
    prefs().SetInt(ComponentKey(key, ".y"), value.y);
    prefs().SetInt(ComponentKey(key, ".z"), value.z);
}

Vector3Int Storage::PassthroughData::GetVector3Int(std::string_view key, Vector3Int d) {
    return Vector3Int(prefs().GetInt(ComponentKey(key, ".x"), d.x),
                      prefs().GetInt(ComponentKey(key, ".y"), d.y),
                      prefs().GetInt(ComponentKey(key, ".z"), d.z));
}

bool Storage::PassthroughData::HasKey(std::string_view key) {
    return prefs().HasKey(key);
}

void Storage::PassthroughData::DeleteKey(std::string_view key) {
    prefs().DeleteKey(key);
}

// Nothing to read: the getters ask the preference store directly, so the stream is left untouched.
void Storage::PassthroughData::LoadFromStream(std::istream&) {}

void Storage::PassthroughData::SaveToStream(std::ostream&) {
    // Writes nothing to the stream. Saving here means asking the preference store to save itself.
    prefs().Save();
}

}  // namespace framework
