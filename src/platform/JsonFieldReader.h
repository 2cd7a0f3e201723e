/*
 * Fills fields from parsed JSON as a record names them one by one, and reports problems to the
 * shared read context instead of throwing them itself. Each Visit looks its value up through Get,
 * which also notes the path used in error messages. Records, arrays and maps push a frame on a
 * stack when they begin and pop it when they end, so Begin and End calls must pair up. A missing
 * or wrongly typed field leaves the caller's value as it was, so defaults survive.
 */
#pragma once

// The one field reader of authored JSON, written against the JSON library's value type without
// including it: only the .cpp files that parse JSON (and so include the library) instantiate it.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DataPaths.h"
#include "platform/Files.h"
#include "platform/JsonFields.h"
#include "platform/Reflection.h"

namespace engine {

// The wording includes the article so that it completes "expected ..., got ..." in Wrong.
template <class Json>
std::string JsonKindOf(const Json& j) {
    using T = typename Json::value_t;
    switch (j.type()) {
        case T::null:
            return "null";
        case T::boolean:
            return "a boolean";
        case T::number_integer:
        case T::number_unsigned:
            return "an integer";
        case T::number_float:
            return "a number";
        case T::string:
            return "a string";
        case T::array:
            return "an array";
        case T::object:
            return "an object";
        default:
            return "something else";
    }
}

// A JSON number that is a whole number within int's range (1.0 counts, 1.5 and 3e10 do not).
template <class Json>
bool JsonToInt(const Json& j, int& out) {
    // Unsigned values are tested first and compared as unsigned, so one too large for long long
    // can't wrap to a negative before the range check.
    if (j.is_number_unsigned()) {
        const auto v = j.template get<unsigned long long>();
        if (v > static_cast<unsigned long long>(INT32_MAX))
            return false;
        out = static_cast<int>(v);
        return true;
    }
    if (j.is_number_integer()) {
        const long long v = j.template get<long long>();
        if (v < INT32_MIN || v > INT32_MAX)
            return false;
        out = static_cast<int>(v);
        return true;
    }
    if (j.is_number_float()) {
        const double d = j.template get<double>();
        // The range test must come before the cast, because converting an out-of-range double to
        // int is undefined. It is written negated so that NaN fails too. For 1.5 the cast gives 1,
        // which differs, so it is refused.
        if (!(d >= INT32_MIN && d <= INT32_MAX) || d != static_cast<double>(static_cast<int>(d)))
            return false;
        out = static_cast<int>(d);
        return true;
    }
    return false;
}

// A JSON number that a float holds without becoming infinite.
template <class Json>
bool JsonToFloat(const Json& j, double& out) {
    if (!j.is_number())
        return false;
    const double d = j.template get<double>();
    // 1e39 is finite as a double but above FLT_MAX, so it is refused. `out` is written just on
    // success.
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX)
        return false;
    out = d;
    return true;
}

// Reads the fields of one record (and the records and arrays inside it) from a JSON object.
template <class Json>
class JsonFieldReader final : public FieldVisitor {
  public:
    // Keeps a reference to the context and a pointer to the record, so both must outlive the
    // reader. The frame pushed here is the root that the other calls build on.
    JsonFieldReader(JsonReadContext& ctx, const Json& record, std::string path) : ctx_(ctx) {
        Push(&record, std::move(path));
    }

    // Fields in the record that no Visit asked for.
    void ReportUnknown(const std::set<std::string, std::less<>>& reserved) {
        Frame& f = frames_.back();
        if (!f.json->is_object())
            return;
        for (const auto& [key, _] : f.json->items())
            if (!f.seen.count(key) && !reserved.count(key))
                ctx_.Error(f.path + "/" + key, "unknown field '" + key + "'");
    }

    void Visit(std::string_view n, bool& v) override {
        if (const Json* j = Get(n)) {
            if (j->is_boolean())
                v = j->template get<bool>();
            else
                Wrong(*j, "a boolean");
        }
    }
    void Visit(std::string_view n, int& v) override {
        if (const Json* j = Get(n)) {
            if (!JsonToInt(*j, v))
                Wrong(*j, "an integer");
        }
    }
    void Visit(std::string_view n, float& v) override {
        double d = 0;
        // Number has already checked the value against float's range, so the narrowing can't give
        // infinity.
        if (Number(n, d))
            v = static_cast<float>(d);
    }
    // Goes through the same check as float, so a double field is also limited to float's range.
    void Visit(std::string_view n, double& v) override { Number(n, v); }
    void Visit(std::string_view n, std::string& v) override {
        if (const Json* j = Get(n)) {
            if (j->is_string())
                v = j->template get<std::string>();
            else
                Wrong(*j, "a string");
        }
    }
    // Floats writes through &v.x as an array, so the vector's components must lie next to each
    // other in order.
    void Visit(std::string_view n, Vec2& v) override { Floats(n, &v.x, 2); }
    void Visit(std::string_view n, Vec3& v) override { Floats(n, &v.x, 3); }
    void Visit(std::string_view n, Vec4& v) override { Floats(n, &v.x, 4); }
    // Rotations are authored as three Euler angles. The quaternion is replaced just when all three
    // were read, so an absent field doesn't push the existing value through a conversion and back.
    void Visit(std::string_view n, Quat& v) override {
        Vec3 euler = EulerFromQuat(v);
        if (Floats(n, &euler.x, 3))
            v = QuatFromEuler(euler);
    }
    void Visit(std::string_view n, Color& v) override {
        const Json* j = Get(n);
        if (!j)
            return;
        constexpr const char* kColour = "a colour [r, g, b] or [r, g, b, a]";
        if (!j->is_array() || (j->size() != 3 && j->size() != 4))
            return Wrong(*j, kColour);
        // Alpha starts at 1 and not at v.a, so [0.2, 0.4, 0.6] gives an opaque colour whatever the
        // default was. Working on a copy leaves v untouched if a later component is bad.
        float c[4] = {v.r, v.g, v.b, 1.0f};
        for (std::size_t i = 0; i < j->size(); ++i) {
            double d = 0;
            if (!JsonToFloat((*j)[i], d))
                return Wrong(*j, kColour);
            c[i] = static_cast<float>(d);
        }
        v = {c[0], c[1], c[2], c[3]};
    }
    void Visit(std::string_view n, Rect& v) override {
        float r[4] = {v.x, v.y, v.width, v.height};
        if (Floats(n, r, 4))
            v = {r[0], r[1], r[2], r[3]};
    }
    void Visit(std::string_view n, AssetPath& v) override { DataFile(n, v.path, "file"); }
    void Visit(std::string_view n, TemplateRef& v) override { DataFile(n, v.path, "template"); }
    void Visit(std::string_view n, ObjectRef& v) override {
        const Json* j = Get(n);
        // Null counts as absent and keeps the current reference.
        if (!j || j->is_null())
            return;
        if (!j->is_string())
            return Wrong(*j, "an object path");
        v.path = j->template get<std::string>();
        v.target.reset();
        // Queues the address of v together with the JSON path, so v must stay where it is for as
        // long as the entry in refs is used.
        if (!v.path.empty())
            ctx_.refs.push_back({&v, currentPath_});
    }
    // Accepts a name, matched exactly, or its index: with 3 names, 0 to 2 are valid and 3 is an
    // error. On an error v keeps its value.
    void VisitEnum(std::string_view n, int& v, const std::string_view* names,
                   std::size_t count) override {
        const Json* j = Get(n);
        if (!j)
            return;
        if (j->is_string()) {
            const std::string s = j->template get<std::string>();
            for (std::size_t i = 0; i < count; ++i)
                if (names[i] == s) {
                    v = static_cast<int>(i);
                    return;
                }
            ctx_.Error(currentPath_, "unknown value '" + s + "'");
            return;
        }
        int index = 0;
        if (!JsonToInt(*j, index))
            return Wrong(*j, "a name or an integer");
        if (index < 0 || static_cast<std::size_t>(index) >= count)
            return ctx_.Error(currentPath_, "unknown value " + std::to_string(index));
        v = index;
    }

    // On false no frame was pushed, so EndRecord must be called just after true; the same holds
    // for arrays and maps.
    bool BeginRecord(std::string_view n) override {
        const Json* j = Get(n);
        if (!j)
            return false;
        if (!j->is_object()) {
            Wrong(*j, "an object");
            return false;
        }
        Push(j, currentPath_);
        return true;
    }
    void EndRecord() override {
        // Must run before the pop, while the record's own frame and its seen names are still on
        // top.
        ReportUnknown({});
        frames_.pop_back();
    }
    bool BeginArray(std::string_view n, std::size_t& size) override {
        const Json* j = Get(n);
        if (!j)
            return false;
        if (!j->is_array()) {
            Wrong(*j, "an array");
            return false;
        }
        size = j->size();
        Push(j, currentPath_);
        return true;
    }
    // Offers the element to the next request with an empty name. In an array at "/items", index 2
    // gets the path "/items/2".
    void BeginElement(std::size_t index) override {
        Frame& f = frames_.back();
        element_ = &(*f.json)[index];
        elementPath_ = f.path + "/" + std::to_string(index);
    }
    // Clears an element that nobody read, so that it can't be taken for a later value.
    void EndElement() override { element_ = nullptr; }
    void EndArray() override { frames_.pop_back(); }
    // An empty name outside an array or map is the record itself (a file that is one map).
    bool BeginMap(std::string_view n, std::vector<std::string>& keys) override {
        const bool itself = n.empty() && !element_;
        const Json* j = itself ? frames_.back().json : Get(n);
        if (!j)
            return false;
        // Marks the keys as seen in the enclosing record, so ReportUnknown doesn't flag a file
        // that is one map. This has to happen before Push, which puts a different frame on top.
        if (itself) {
            currentPath_ = frames_.back().path;
            for (const auto& [key, _] : j->items())
                frames_.back().seen.emplace(key);
        }
        if (!j->is_object()) {
            Wrong(*j, "an object");
            return false;
        }
        keys.clear();
        for (const auto& [key, _] : j->items())
            keys.push_back(key);
        Push(j, currentPath_);
        return true;
    }
    // The key must be one that BeginMap returned, because the lookup result is used without a
    // check for absence.
    void BeginEntry(std::string_view key) override {
        Frame& f = frames_.back();
        element_ = &*f.json->find(key);
        elementPath_ = f.path + "/" + std::string(key);
    }
    void EndEntry() override { element_ = nullptr; }
    void EndMap() override { frames_.pop_back(); }

    // Just looks: the field isn't marked as seen, so it must still be visited to avoid an unknown
    // field error.
    bool Has(std::string_view n) override {
        if (n.empty())
            return true;
        const Frame& f = frames_.back();
        return f.json->is_object() && f.json->find(n) != f.json->end();
    }
    void Fail(std::string_view n, std::string_view reason) override {
        // Builds the path from the current frame, so it doesn't depend on which field was read
        // last.
        const Frame& f = frames_.back();
        ctx_.Error(n.empty() ? f.path : f.path + "/" + std::string(n), reason);
    }

  private:
    // One open record, array or map. The JSON is not owned; `seen` holds the names asked for, and
    // std::less<> lets it be searched with a string_view.
    struct Frame {
        const Json* json;
        std::string path;
        std::set<std::string, std::less<>> seen;
    };

    void Push(const Json* j, std::string path) { frames_.push_back({j, std::move(path), {}}); }

    // The JSON value for field `n` of the current record, or the current array element.
    const Json* Get(std::string_view n) {
        if (n.empty()) {
            const Json* e = element_;
            if (e) {
                currentPath_ = elementPath_;
                // An element is handed out once. Clearing it here keeps nested fields, and
                // BeginMap's test for the record itself, from mistaking it for their own.
                element_ = nullptr;  // a record element pushes its own frame
            }
            return e;
        }
        Frame& f = frames_.back();
        // The path and the seen mark are set before the lookup, so both are right even when the
        // field turns out to be missing.
        currentPath_ = f.path + "/" + std::string(n);
        if (!f.seen.contains(n))
            f.seen.emplace(n);
        if (!f.json->is_object())
            return nullptr;
        auto it = f.json->find(n);
        return it == f.json->end() ? nullptr : &*it;
    }
    // Reports at currentPath_, so it must follow the Get of the same field with no other Get in
    // between.
    void Wrong(const Json& j, const std::string& expected) {
        ctx_.Error(currentPath_, "expected " + expected + ", got " + JsonKindOf(j));
    }
    bool Number(std::string_view n, double& out) {
        const Json* j = Get(n);
        if (!j)
            return false;
        if (JsonToFloat(*j, out))
            return true;
        // Separates a number that is too large, shown with its value, from a value of another
        // kind.
        if (j->is_number())
            ctx_.Error(currentPath_, "expected a finite number, got " + j->dump());
        else
            Wrong(*j, "a number");
        return false;
    }
    // All or nothing: the values are collected first and copied once all have passed, so [1, 2,
    // "x"] changes nothing. `count` can be at most 4, the size of the buffer.
    bool Floats(std::string_view n, float* out, std::size_t count) {
        const Json* j = Get(n);
        if (!j)
            return false;
        const std::string expected = "an array of " + std::to_string(count) + " numbers";
        if (!j->is_array() || j->size() != count) {
            Wrong(*j, expected);
            return false;
        }
        double values[4] = {};
        for (std::size_t i = 0; i < count; ++i)
            if (!JsonToFloat((*j)[i], values[i])) {
                Wrong(*j, expected);
                return false;
            }
        for (std::size_t i = 0; i < count; ++i)
            out[i] = static_cast<float>(values[i]);
        return true;
    }
    // An asset or template path: a regular file below the data folder.
    void DataFile(std::string_view n, std::string& value, std::string_view what) {
        std::string s = value;
        Visit(n, s);
        // Equal means the field was missing, of the wrong kind or the same as the default; in each
        // case there is nothing to store and no file check is made.
        if (s == value)
            return;
        // An empty path is stored without a lookup, and an empty data folder turns the file check
        // off.
        if (!s.empty() && !ctx_.dataDir.empty()) {
            auto resolved = ResolveDataPath(ctx_.dataDir, s);
            if (!resolved) {
                ctx_.Error(currentPath_, resolved.error().message);
                return;
            }
            std::error_code ec;
            // The error_code overload reports a file system failure as false instead of throwing.
            // A folder, which exists but isn't a regular file, gets its own message.
            if (!std::filesystem::is_regular_file(*resolved, ec)) {
                ctx_.Error(currentPath_, files::Exists(*resolved)
                                             ? "'" + s + "' is not a regular file"
                                             : "missing " + std::string(what) + " '" + s + "'");
                return;
            }
        }
        value = s;
    }

    JsonReadContext& ctx_;
    std::vector<Frame> frames_;
    // The array element or map entry waiting to be read; null once taken or when none is open.
    const Json* element_ = nullptr;
    std::string elementPath_;
    // Path of the value last looked up, used by the error messages and for queued references.
    std::string currentPath_;
};

}  // namespace engine
