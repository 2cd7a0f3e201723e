/*
 * Checks a key-value store that works in one of two modes. In memory it keeps an ordered list of
 * typed entries, which can be written to and read from a binary stream: version, count, then for
 * each entry a type byte, a length-prefixed key and the value. In pass-through mode the calls go
 * to the engine's preferences instead, where kinds are not kept apart and vectors are split into
 * components. The store is reached through static calls and so outlives a single test; cases such
 * as the eight-byte save need it to be empty at the start.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "FrameworkTest.h"
#include "framework/storage/BinaryStream.h"
#include "framework/storage/Storage.h"
#include "platform/Preferences.h"

using framework::Quaternion;
using framework::Storage;
using framework::Vector2;
using framework::Vector2Int;
using framework::Vector3;
using framework::Vector3Int;
using framework::Vector4;
using Type = framework::Storage::Data::Entry::Type;

namespace {

class StorageTest : public framework_test::FrameworkTest {
  protected:
    static std::string Save() {
        std::ostringstream out;
        Storage::IO::SaveToStream(out);
        return out.str();
    }
    static void Load(const std::string& bytes) {
        std::istringstream in(bytes);
        Storage::IO::LoadFromStream(in);
    }
    // The reference cast throws std::bad_cast if the current store is not the in-memory one, so
    // this helper is for tests that stay out of pass-through mode.
    static const Storage::Data& data() {
        return dynamic_cast<const Storage::Data&>(Storage::data());
    }
};

// Builds four little-endian bytes, lowest first: 0x01020304 becomes 04 03 02 01. The cast to
// unsigned makes the shifts of negative values well defined, so -3 gives FD FF FF FF.
std::string Int32(std::int32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) {
        s[static_cast<std::size_t>(i)] =
            static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    }
    return s;
}

// Prefixes the text with its length in a single byte. The stream stores lengths in seven-bit
// groups, so this matches only up to 127 bytes; "ab" becomes 02 61 62.
std::string Str(const std::string& s) {
    return std::string(1, static_cast<char>(s.size())) + s;
}

}  // namespace

TEST_F(StorageTest, MissingKeyGivesDefaultAndOtherKindGivesDefault) {
    EXPECT_EQ(Storage::GetInt("coins", 5), 5);
    Storage::SetString("coins", "many");
    // The key exists but holds a string, so the integer getter falls back to its default, while
    // HasKey looks at the key alone.
    EXPECT_EQ(Storage::GetInt("coins", 5), 5);
    EXPECT_TRUE(Storage::HasKey("coins"));
    EXPECT_EQ(Storage::GetString("coins", ""), "many");
}

TEST_F(StorageTest, RetypingKeepsThePlaceAndDropsTheOldKind) {
    Storage::SetInt("first", 7);
    Storage::SetInt("k", 1);
    Storage::SetInt("last", 9);
    Storage::SetFloat("k", 2.5f);
    EXPECT_FLOAT_EQ(Storage::GetFloat("k", 0), 2.5f);
    EXPECT_EQ(Storage::GetInt("k", 0), 0);
    ASSERT_EQ(data().entries().size(), 3u);
    // The entry keeps index 1 between its neighbours, so changing the kind rewrites it in place
    // rather than removing and appending it.
    EXPECT_EQ(data().entries()[1].key, "k");
    EXPECT_EQ(data().entries()[1].type, Type::k_Float);
}

TEST_F(StorageTest, KeysDifferingInCaseAreSeparate) {
    Storage::SetInt("Score", 1);
    EXPECT_EQ(Storage::GetInt("score", 0), 0);
    // The failed read of "score" added no entry; reading leaves the store unchanged.
    EXPECT_EQ(data().entries().size(), 1u);
    Storage::SetInt("score", 2);
    EXPECT_EQ(Storage::GetInt("Score", 0), 1);
    EXPECT_EQ(Storage::GetInt("score", 0), 2);
    EXPECT_EQ(data().entries().size(), 2u);
}

TEST_F(StorageTest, QuaternionAndVector4AreDistinctKinds) {
    const Quaternion v(0.5f, 0.1f, 0.2f, 0.3f);  // w, x, y, z
    const Quaternion d(1, 0, 0, 0);
    Storage::SetQuaternion("q", v);
    const Quaternion got = Storage::GetQuaternion("q", d);
    EXPECT_EQ(got.x, v.x);
    EXPECT_EQ(got.y, v.y);
    EXPECT_EQ(got.z, v.z);
    EXPECT_EQ(got.w, v.w);
    Storage::SetVector4("q", Vector4(1, 2, 3, 4));
    // Both kinds consist of four floats, yet the stored kind must match the getter, so the default
    // comes back.
    EXPECT_EQ(Storage::GetQuaternion("q", d), d);
}

TEST_F(StorageTest, AllKindsRoundTripThroughTheStream) {
    Storage::SetInt("i", -123456);
    Storage::SetFloat("f", 3.25f);
    Storage::SetString("s", "h\xC3\xA9llo");
    Storage::SetBool("b", true);
    Storage::SetBool("b0", false);
    Storage::SetVector2("v2", Vector2(1, 2));
    Storage::SetVector3("v3", Vector3(1, 2, 3));
    Storage::SetVector4("v4", Vector4(1, 2, 3, 4));
    Storage::SetQuaternion("q", Quaternion(4, 1, 2, 3));
    Storage::SetVector2Int("i2", Vector2Int(-1, 2));
    Storage::SetVector3Int("i3", Vector3Int(1, -2, 3));
    const std::string bytes = Save();
    // A copy is needed, because DeleteAll and Load change the list that data() refers to.
    const std::vector<Storage::Data::Entry> before = data().entries();

    Storage::DeleteAll();
    EXPECT_FALSE(Storage::HasKey("i"));
    Load(bytes);

    const auto& after = data().entries();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].key, before[i].key);
        // The stream holds no key id, only type, key and value, so equal ids show that loading
        // derives them again from the key.
        EXPECT_EQ(after[i].keyId, before[i].keyId);
        EXPECT_EQ(after[i].type, before[i].type);
    }
    EXPECT_EQ(Storage::GetInt("i", 0), -123456);
    EXPECT_FLOAT_EQ(Storage::GetFloat("f", 0), 3.25f);
    EXPECT_EQ(Storage::GetString("s", ""), "h\xC3\xA9llo");
    EXPECT_TRUE(Storage::GetBool("b", false));
    // The default is the opposite of the stored value, so a lost entry could not pass for a stored
    // false.
    EXPECT_FALSE(Storage::GetBool("b0", true));
    EXPECT_EQ(Storage::GetVector2("v2", {}), Vector2(1, 2));
    EXPECT_EQ(Storage::GetVector3("v3", {}), Vector3(1, 2, 3));
    EXPECT_EQ(Storage::GetVector4("v4", {}), Vector4(1, 2, 3, 4));
    EXPECT_EQ(Storage::GetQuaternion("q", {}), Quaternion(4, 1, 2, 3));
    EXPECT_EQ(Storage::GetVector2Int("i2", {}), Vector2Int(-1, 2));
    EXPECT_EQ(Storage::GetVector3Int("i3", {}), Vector3Int(1, -2, 3));
    // A second save gives the same bytes.
    EXPECT_EQ(Save(), bytes);
}

TEST_F(StorageTest, EmptyStoreSavesAsEightBytes) {
    EXPECT_EQ(Save(), Int32(1) + Int32(0));
}

TEST_F(StorageTest, ExactBytesOfOneIntEntry) {
    Storage::SetInt("ab", 0x01020304);
    // Sixteen bytes in all: version (4), count (4), type (1), key length and text (1 + 2) and the
    // value (4).
    EXPECT_EQ(Save(), Int32(1) + Int32(1) + "\x01" + Str("ab") + Int32(0x01020304));
}

TEST_F(StorageTest, VersionZeroOrCountBelowOneLoadsEmpty) {
    Storage::SetInt("old", 1);
    // The record after version 0 is well formed but is not loaded, and the entry set before the
    // load is dropped as well.
    Load(Int32(0) + Int32(1) + "\x01" + Str("x") + Int32(5));
    EXPECT_TRUE(data().entries().empty());
    // Set again so that the negative count also has an old entry to clear.
    Storage::SetInt("old", 1);
    Load(Int32(1) + Int32(-3));
    EXPECT_TRUE(data().entries().empty());
    // Any version of at least 1 is accepted.
    Load(Int32(7) + Int32(1) + "\x01" + Str("x") + Int32(5));
    EXPECT_EQ(Storage::GetInt("x", 0), 5);
}

TEST_F(StorageTest, TypeZeroRaisesNotSupportedAndLeavesStoreEmpty) {
    Storage::SetInt("old", 1);
    try {
        // The zero type byte is built with an explicit length, because a "\0" literal would be
        // taken as an empty C string and add nothing.
        Load(Int32(1) + Int32(1) + std::string(1, '\0') + Str("x") + Int32(5));
        FAIL() << "no error";
    } catch (const framework::NotImplementedError& e) {
        // The message carries both the type's name and its number. A value without a name, such as
        // 11 in the next test, shows the number in both places.
        EXPECT_EQ(std::string(e.what()), "entry.type 'k_None' (0) not supported yet.");
    }
    EXPECT_TRUE(data().entries().empty());
}

TEST_F(StorageTest, UnknownTypeAfterGoodRecordsKeepsTheGoodOnes) {
    try {
        Load(Int32(1) + Int32(3) + "\x01" + Str("a") + Int32(1) + "\x0B" + Str("b") + Int32(2));
        FAIL() << "no error";
    } catch (const framework::NotImplementedError& e) {
        EXPECT_EQ(std::string(e.what()), "entry.type '11' (11) not supported yet.");
    }
    // Entries are added as they are read, so the first record survives when the second one fails.
    // The third announced record is not reached.
    ASSERT_EQ(data().entries().size(), 1u);
    EXPECT_EQ(Storage::GetInt("a", 0), 1);
}

TEST_F(StorageTest, TruncatedStreamRaisesEndOfStreamAndKeepsWhatWasRead) {
    const std::string full = Int32(1) + Int32(2) + "\x01" + Str("a") + Int32(1) + "\x02" + Str("b");
    // The second record needs a four-byte float but gets only two bytes, so it is not added and
    // one entry remains.
    EXPECT_THROW(Load(full + "\x01\x02"), framework::EndOfStreamError);
    EXPECT_EQ(data().entries().size(), 1u);
    // Two bytes cannot fill the version field; the old entries are gone even though no record was
    // reached. The explicit length keeps the zero byte in the string.
    EXPECT_THROW(Load(std::string("\x01\x00", 2)), framework::EndOfStreamError);
    EXPECT_TRUE(data().entries().empty());
    // A string length beyond the end of the stream.
    EXPECT_THROW(Load(Int32(1) + Int32(1) + "\x01" + "\xFF\xFF\xFF\xFF\x07" + "ab"),
                 framework::EndOfStreamError);
}

TEST_F(StorageTest, BadSevenBitLengthsRaiseFormatErrors) {
    // The fifth byte may contribute only four bits, since 4 * 7 = 28 are already used. 0x7F has
    // more than that, while 0x0F fits but sets the sign bit and gives -1.
    EXPECT_THROW(Load(Int32(1) + Int32(1) + "\x01" + "\xFF\xFF\xFF\xFF\x7F"),
                 framework::StreamFormatError);  // more than 32 bits
    EXPECT_THROW(Load(Int32(1) + Int32(1) + "\x01" + "\xFF\xFF\xFF\xFF\x0F"),
                 framework::StreamFormatError);  // negative length
}

TEST_F(StorageTest, NothingIsReadBeyondTheLastRecord) {
    std::istringstream in(Int32(1) + Int32(1) + "\x01" + Str("a") + Int32(1) + "TRAILER");
    Storage::IO::LoadFromStream(in);
    std::string rest;
    in >> rest;
    // The caller can keep its own data behind the store, because the stream is left just after the
    // last value and still readable.
    EXPECT_EQ(rest, "TRAILER");
}

TEST_F(StorageTest, NegativeStoredBoolReadsFalse) {
    // A bool is a single signed byte and counts as true only above zero: FF becomes -1 and reads
    // false, 05 reads true.
    Load(Int32(1) + Int32(2) + "\x04" + Str("neg") + "\xFF" + "\x04" + Str("pos") + "\x05");
    EXPECT_FALSE(Storage::GetBool("neg", true));
    EXPECT_EQ(data().entries()[0].intValue, -1);
    EXPECT_TRUE(Storage::GetBool("pos", false));
}

TEST_F(StorageTest, InvalidUtf8InKeysBecomesReplacementCharacters) {
    Load(Int32(1) + Int32(1) + "\x01" + Str("a\xFF") + Int32(3));
    // The invalid byte FF turns into the three bytes of U+FFFD, so the key grows from two bytes to
    // four.
    EXPECT_EQ(data().entries()[0].key, "a\xEF\xBF\xBD");
}

TEST_F(StorageTest, AbsentStringValueCannotBeSavedAndStreamEndsInPartialRecord) {
    Storage::SetInt("a", 1);
    Storage::SetString("s", std::nullopt);
    // The entry exists with the string kind, so the result is an empty string and not the default
    // "d".
    EXPECT_EQ(Storage::GetString("s", "d"), "");
    std::ostringstream out;
    EXPECT_THROW(Storage::IO::SaveToStream(out), framework::ArgumentError);
    // Saving writes as it goes: the count 2, the whole first record and the second one's type and
    // key are already out when the absent value raises the error.
    EXPECT_EQ(out.str(), Int32(1) + Int32(2) + "\x01" + Str("a") + Int32(1) + "\x03" + Str("s"));
}

TEST_F(StorageTest, DeleteKeyRemovesFirstMatchAndIgnoresUnknown) {
    Storage::SetInt("a", 1);
    Storage::SetInt("b", 2);
    Storage::DeleteKey("a");
    Storage::DeleteKey("zzz");
    EXPECT_FALSE(Storage::HasKey("a"));
    EXPECT_EQ(Storage::GetInt("b", 0), 2);
    Storage::SetInt("a", 3);
    // A deleted key loses its place; setting it again appends it behind "b".
    EXPECT_EQ(data().entries().back().key, "a");
}

TEST_F(StorageTest, VectorsStoreUnusedComponentsAsZero) {
    Storage::SetVector4("v", Vector4(9, 9, 9, 9));
    Storage::SetVector2("v", Vector2(1, 2));
    // The old nines in z and w are cleared when the shorter vector is stored, so nothing of the
    // previous value remains in the entry.
    EXPECT_EQ(data().entries()[0].vector4Value, Vector4(1, 2, 0, 0));
    Storage::SetVector2Int("i", Vector2Int(3, 4));
    EXPECT_EQ(data().entries()[1].vectorIntValue, Vector3Int(3, 4, 0));
    EXPECT_EQ(Storage::GetVector3("v", Vector3(7)), Vector3(7));
}

TEST_F(StorageTest, HashIsCaseSensitiveAndDeterministic) {
    using Entry = Storage::Data::Entry;
    EXPECT_EQ(Entry::StringToHash("Key"), Entry::StringToHash("Key"));
    EXPECT_NE(Entry::StringToHash("Key"), Entry::StringToHash("key"));
}

TEST_F(StorageTest, SetPassThroughFalseAndDeleteAllLeaveAnEmptyMemoryStore) {
    Storage::SetInt("a", 1);
    Storage::SetPassThrough(false);
    EXPECT_FALSE(Storage::HasKey("a"));
    EXPECT_FALSE(Storage::isPassThrough());
    // Leaving pass-through installs a fresh in-memory store, which is why the key set before is
    // gone. The pointer form of the cast gives null instead of throwing.
    EXPECT_NE(dynamic_cast<Storage::Data*>(&Storage::data()), nullptr);
    Storage::SetInt("a", 1);
    Storage::DeleteAll();
    EXPECT_FALSE(Storage::HasKey("a"));
}

// --- pass-through ------------------------------------------------------------------------------

TEST_F(StorageTest, PassThroughMapsKindsOntoPreferences) {
    // Storage writes straight into this object, so it has to outlive the Storage calls that
    // follow.
    engine::Preferences prefs;
    Storage::SetPassThrough(prefs);
    EXPECT_TRUE(Storage::isPassThrough());
    Storage::SetInt("i", 4);
    Storage::SetFloat("f", 1.5f);
    Storage::SetString("s", "text");
    Storage::SetBool("b", true);
    EXPECT_EQ(prefs.GetInt("i"), 4);
    EXPECT_FLOAT_EQ(prefs.GetFloat("f"), 1.5f);
    EXPECT_EQ(prefs.GetString("s"), "text");
    // Stored as the integer 1, since a bool is kept under the integer kind here.
    EXPECT_EQ(prefs.GetInt("b"), 1);
    EXPECT_TRUE(Storage::GetBool("b", false));
    EXPECT_TRUE(Storage::GetBool("missing", true));
    EXPECT_FALSE(Storage::GetBool("missing", false));
    EXPECT_EQ(Storage::GetInt("missing", 8), 8);
}

TEST_F(StorageTest, PassThroughVectorsAreSplitIntoComponentKeys) {
    engine::Preferences prefs;
    Storage::SetPassThrough(prefs);
    Storage::SetVector3("pos", Vector3(1, 2, 3));
    EXPECT_TRUE(prefs.HasKey("pos.x"));
    EXPECT_TRUE(prefs.HasKey("pos.y"));
    EXPECT_TRUE(prefs.HasKey("pos.z"));
    EXPECT_FALSE(prefs.HasKey("pos.w"));
    // Only the component keys exist, and HasKey and DeleteKey use the bare name, so the vector is
    // not found and its components stay.
    EXPECT_FALSE(Storage::HasKey("pos"));
    Storage::DeleteKey("pos");
    EXPECT_TRUE(prefs.HasKey("pos.x"));
    EXPECT_EQ(Storage::GetVector3("pos", {}), Vector3(1, 2, 3));
    // A partly stored vector mixes stored and default components.
    EXPECT_EQ(Storage::GetVector4("pos", Vector4(9, 9, 9, 9)), Vector4(1, 2, 3, 9));
    Storage::SetVector3Int("cell", Vector3Int(1, 2, 3));
    EXPECT_EQ(prefs.GetInt("cell.z"), 3);
    // No vector kind is recorded in this mode, so a shorter vector can be read from the first
    // components of a longer one.
    EXPECT_EQ(Storage::GetVector2Int("cell", {}), Vector2Int(1, 2));
}

TEST_F(StorageTest, PassThroughVector4AndQuaternionShareTheirKeys) {
    engine::Preferences prefs;
    Storage::SetPassThrough(prefs);
    Storage::SetVector4("r", Vector4(1, 2, 3, 4));
    // Unlike the in-memory store, this mode cannot tell the two kinds apart: both use the same .x
    // to .w keys, so the vector's parts come back as the quaternion's.
    const Quaternion q = Storage::GetQuaternion("r", Quaternion(1, 0, 0, 0));
    EXPECT_EQ(q.x, 1);
    EXPECT_EQ(q.y, 2);
    EXPECT_EQ(q.z, 3);
    EXPECT_EQ(q.w, 4);
}

TEST_F(StorageTest, PassThroughStreamsDoNotTouchTheStream) {
    engine::Preferences prefs;
    Storage::SetPassThrough(prefs);
    std::ostringstream out;
    Storage::IO::SaveToStream(out);
    EXPECT_TRUE(out.str().empty());
    std::istringstream in("garbage");
    Storage::IO::LoadFromStream(in);
    // tellg would return -1 on a failed stream, so 0 shows both that no byte was consumed and that
    // no error was set.
    EXPECT_EQ(in.tellg(), 0);
}

TEST_F(StorageTest, DeleteAllInPassThroughGivesMemoryStoreAndLeavesPreferences) {
    engine::Preferences prefs;
    Storage::SetPassThrough(prefs);
    Storage::SetInt("kept", 1);
    Storage::DeleteAll();
    // The flag stays true although DeleteAll has put an in-memory store in place, so isPassThrough
    // does not tell which store is in use. The preferences keep their key.
    EXPECT_TRUE(Storage::isPassThrough());
    EXPECT_NE(dynamic_cast<Storage::Data*>(&Storage::data()), nullptr);
    EXPECT_FALSE(Storage::HasKey("kept"));
    EXPECT_TRUE(prefs.HasKey("kept"));
}
