/*
 * Builds scene objects, with their components and children, from JSON files or text. Each load
 * parses its input, creates the objects recursively while a field reader copies JSON values into
 * components, and only then connects references between objects, since these may point to
 * something built later. A template is loaded as a file of its own inside that recursion, with its
 * own error labels and its own references. Mistakes in the data are logged with file and JSON path
 * and mostly skipped, so one load can report many. Roots are handed over for waking last, after
 * their references are set.
 */
#include "platform/ObjectLoader.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/ComponentRegistry.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace engine {

using Json = nlohmann::json;

namespace {

// Bounds the recursion of InstantiateFile, so that a template containing itself ends in an error
// rather than a stack overflow. The outermost file runs at depth 0, so 16 files can be open at
// once and the next is refused.
constexpr int kMaxTemplateDepth = 16;

// The words carry their article because they complete the phrase "expected ..., got ...".
std::string KindOf(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        default:
            return "something else";
    }
}

// Gives a transform the same visiting interface as a component, so JsonFieldReader can read it and
// check for unknown names.
struct TransformFields {
    Vec3 position{0, 0, 0};
    // The w part comes first here, so this is the identity rotation.
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
    template <class V>
    void Fields(V& v) {
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
    }
};

// A JSON number that is a whole number within int's range (1.0 counts, 1.5 does not).
bool ToInt(const Json& j, int& out) {
    // Must come before the signed test, which also accepts unsigned values: 18446744073709551615
    // read as signed would turn into -1 and pass the range check.
    if (j.is_number_unsigned()) {
        if (j.get<unsigned long long>() > static_cast<unsigned long long>(INT32_MAX))
            return false;
        out = static_cast<int>(j.get<unsigned long long>());
        return true;
    }
    if (j.is_number_integer()) {
        const long long v = j.get<long long>();
        if (v < INT32_MIN || v > INT32_MAX)
            return false;
        out = static_cast<int>(v);
        return true;
    }
    if (j.is_number_float()) {
        const double d = j.get<double>();
        // The range is tested before the cast, because casting a double that does not fit is
        // undefined. 2.5 casts to 2, differs from 2.0 and is refused. As in the other branches,
        // `out` is untouched on failure.
        if (!(d >= INT32_MIN && d <= INT32_MAX) || d != static_cast<double>(static_cast<int>(d)))
            return false;
        out = static_cast<int>(d);
        return true;
    }
    return false;
}

// What one file load is doing: its name, its errors, the references to resolve at its end.
struct LoadContext {
    std::string file;
    std::filesystem::path dataDir;
    // The top-level objects of this file, where the search for an object path starts.
    std::vector<SceneObject*> roots;
    struct PendingRef {
        // Points straight at the field to fill, so that field must stay at its address until
        // Resolve has run.
        ObjectRef* ref;
        std::string jsonPath;
    };
    std::vector<PendingRef> refs;
    int errors = 0;

    // Logs and returns, so loading goes on after an error. A line reads like "a.json:
    // /objects/0/layer: reason", and an empty path, the document itself, is shown as "/".
    void Error(const std::string& jsonPath, const std::string& reason) {
        ++errors;
        Log::Error(file + ": " + (jsonPath.empty() ? "/" : jsonPath) + ": " + reason);
    }
};

// Reads a component's fields from its JSON object; reports wrong kinds and unknown fields.
class JsonFieldReader final : public FieldVisitor {
  public:
    // The record becomes the first frame, so a Visit finds one on the stack from the start.
    JsonFieldReader(LoadContext& ctx, const Json& record, std::string path) : ctx_(ctx) {
        Push(&record, std::move(path));
    }

    // Fields in the record that no Visit asked for.
    void ReportUnknown(const std::set<std::string>& reserved) {
        // Compares the record's keys with the names Get was asked for, so it is meaningful only
        // after all visits of this record. `reserved` holds the keys the caller reads by itself.
        Frame& f = frames_.back();
        if (!f.json->is_object())
            return;
        for (const auto& [key, _] : f.json->items())
            if (!f.seen.count(key) && !reserved.count(key))
                ctx_.Error(f.path + "/" + key, "unknown field '" + key + "'");
    }

    // A missing field leaves the value as it was, which is how defaults work. A wrong kind is
    // reported and also leaves it alone. The other visits keep to the same rule.
    void Visit(std::string_view n, bool& v) override {
        if (const Json* j = Get(n)) {
            if (j->is_boolean())
                v = j->get<bool>();
            else
                Wrong(n, *j, "a boolean");
        }
    }
    // 3.0 is accepted, while 3.5 is reported as "expected an integer, got a number".
    void Visit(std::string_view n, int& v) override {
        if (const Json* j = Get(n)) {
            if (!ToInt(*j, v))
                Wrong(n, *j, "an integer");
        }
    }
    void Visit(std::string_view n, float& v) override {
        if (const Json* j = Get(n)) {
            if (j->is_number())
                v = j->get<float>();
            else
                Wrong(n, *j, "a number");
        }
    }
    void Visit(std::string_view n, double& v) override {
        if (const Json* j = Get(n)) {
            if (j->is_number())
                v = j->get<double>();
            else
                Wrong(n, *j, "a number");
        }
    }
    void Visit(std::string_view n, std::string& v) override {
        if (const Json* j = Get(n)) {
            if (j->is_string())
                v = j->get<std::string>();
            else
                Wrong(n, *j, "a string");
        }
    }
    // The vector's members lie next to each other, so the address of x serves as an array of
    // floats.
    void Visit(std::string_view n, Vec2& v) override { Floats(n, &v.x, 2); }
    void Visit(std::string_view n, Vec3& v) override { Floats(n, &v.x, 3); }
    void Visit(std::string_view n, Vec4& v) override { Floats(n, &v.x, 4); }
    // Files give rotations as three Euler angles in degrees. The quaternion is replaced only if
    // they were read, so a missing field does not send the old value through a lossy conversion.
    void Visit(std::string_view n, Quat& v) override {
        Vec3 euler = EulerFromQuat(v);
        if (Floats(n, &euler.x, 3))
            v = QuatFromEuler(euler);
    }
    void Visit(std::string_view n, Color& v) override {
        const Json* j = Get(n);
        if (!j)
            return;
        if (j->is_array() && (j->size() == 3 || j->size() == 4)) {
            // With three numbers alpha becomes 1, whatever it was before: [1, 0.5, 0] gives (1,
            // 0.5, 0, 1). The field is written only after each entry has proved to be a number.
            float c[4] = {v.r, v.g, v.b, 1.0f};
            for (std::size_t i = 0; i < j->size(); ++i) {
                if (!(*j)[i].is_number())
                    return Wrong(n, *j, "a colour [r, g, b] or [r, g, b, a]");
                c[i] = (*j)[i].get<float>();
            }
            v = {c[0], c[1], c[2], c[3]};
        } else {
            Wrong(n, *j, "a colour [r, g, b] or [r, g, b, a]");
        }
    }
    void Visit(std::string_view n, Rect& v) override {
        float r[4] = {v.x, v.y, v.width, v.height};
        if (Floats(n, r, 4))
            v = {r[0], r[1], r[2], r[3]};
    }
    void Visit(std::string_view n, AssetPath& v) override {
        std::string s = v.path;
        Visit(n, s);
        // Equal means the field was missing, of the wrong kind or the same as the default, so
        // there is nothing to store and the file is not looked for.
        if (s == v.path)
            return;
        // An empty path is accepted and clears the field. If the file is missing, the old path
        // stays.
        if (!s.empty() && !files::Exists(ctx_.dataDir / s)) {
            ctx_.Error(PathOf(n), "missing file '" + s + "'");
            return;
        }
        v.path = s;
    }
    // Works like an asset path. The template is only checked for existence here, not loaded, so a
    // template may name itself in such a field without recursion.
    void Visit(std::string_view n, TemplateRef& v) override {
        std::string s = v.path;
        Visit(n, s);
        if (s == v.path)
            return;
        if (!s.empty() && !files::Exists(ctx_.dataDir / s)) {
            ctx_.Error(PathOf(n), "missing template '" + s + "'");
            return;
        }
        v.path = s;
    }
    // The target may not be built yet, so only the path is stored and the field is queued for
    // Resolve. JSON null keeps the default; an empty string clears the reference and queues
    // nothing.
    void Visit(std::string_view n, ObjectRef& v) override {
        const Json* j = Get(n);
        if (!j)
            return;
        if (j->is_null())
            return;
        if (!j->is_string())
            return Wrong(n, *j, "an object path");
        v.path = j->get<std::string>();
        v.target.reset();
        if (!v.path.empty())
            ctx_.refs.push_back({&v, PathOf(n)});
    }
    void VisitEnum(std::string_view n, int& v, const std::string_view* names,
                   std::size_t count) override {
        const Json* j = Get(n);
        if (!j)
            return;
        // A name is stored as its position in `names`, so the second name gives 1. An unknown name
        // leaves the value unchanged.
        if (j->is_string()) {
            const std::string s = j->get<std::string>();
            for (std::size_t i = 0; i < count; ++i)
                if (names[i] == s) {
                    v = static_cast<int>(i);
                    return;
                }
            ctx_.Error(PathOf(n), "unknown value '" + s + "'");
        } else if (!ToInt(*j, v)) {
            Wrong(n, *j, "a name or an integer");
        }
    }

    // Pushes a frame only when it returns true, so EndRecord must be called in that case and no
    // other.
    bool BeginRecord(std::string_view n) override {
        const Json* j = Get(n);
        if (!j)
            return false;
        if (!j->is_object()) {
            Wrong(n, *j, "an object");
            return false;
        }
        Push(j, PathOf(n));
        return true;
    }
    void EndRecord() override {
        // Has to run before the pop, since it needs the frame's keys and path.
        ReportUnknown({});
        frames_.pop_back();
    }
    bool BeginArray(std::string_view n, std::size_t& size) override {
        const Json* j = Get(n);
        if (!j)
            return false;
        if (!j->is_array()) {
            Wrong(n, *j, "an array");
            return false;
        }
        // `size` is written only on success. The frame pushed here supplies the elements and the
        // path for BeginElement.
        size = j->size();
        Push(j, PathOf(n));
        return true;
    }
    // Offers one element to the next Get with an empty name. The index must be below the size
    // BeginArray gave.
    void BeginElement(std::size_t index) override {
        Frame& f = frames_.back();
        element_ = &(*f.json)[index];
        elementPath_ = f.path + "/" + std::to_string(index);
        // Records inside arrays are reached through Get("") below.
    }
    // Drops an element that nothing read, so it cannot be taken for a later value.
    void EndElement() override { element_ = nullptr; }
    // Array elements have no names, so there are no unknown fields to report.
    void EndArray() override { frames_.pop_back(); }

  private:
    // One level of nesting: the JSON value being read, its path for error lines and the names
    // asked for so far.
    struct Frame {
        const Json* json;
        std::string path;
        std::set<std::string> seen;
    };

    void Push(const Json* j, std::string path) { frames_.push_back({j, std::move(path), {}}); }

    // The JSON value for field `n` of the current record, or the current array element.
    const Json* Get(std::string_view n) {
        // An empty name takes the pending array element, and only once; a second call gets null.
        if (n.empty()) {
            const Json* e = element_;
            if (e) {
                currentPath_ = elementPath_;
                element_ = nullptr;  // a record element pushes its own frame
            }
            return e;
        }
        Frame& f = frames_.back();
        currentPath_ = f.path + "/" + std::string(n);
        // Noted before the lookup and whatever the outcome, so a field of the wrong kind is not
        // reported as unknown as well.
        f.seen.insert(std::string(n));
        if (!f.json->is_object())
            return nullptr;
        auto it = f.json->find(n);
        return it == f.json->end() ? nullptr : &*it;
    }
    // Ignores its argument and returns the path set by the latest Get, so it must be used before
    // the next one.
    std::string PathOf(std::string_view) const { return currentPath_; }
    void Wrong(std::string_view n, const Json& j, const std::string& expected) {
        ctx_.Error(PathOf(n), "expected " + expected + ", got " + KindOf(j));
    }
    bool Floats(std::string_view n, float* out, std::size_t count) {
        const Json* j = Get(n);
        if (!j)
            return false;
        if (!j->is_array() || j->size() != count) {
            Wrong(n, *j, "an array of " + std::to_string(count) + " numbers");
            return false;
        }
        // All entries are checked before one is written, so [1, "x", 3] changes nothing.
        for (std::size_t i = 0; i < count; ++i)
            if (!(*j)[i].is_number()) {
                Wrong(n, *j, "an array of " + std::to_string(count) + " numbers");
                return false;
            }
        for (std::size_t i = 0; i < count; ++i)
            out[i] = (*j)[i].get<float>();
        return true;
    }

    LoadContext& ctx_;
    std::vector<Frame> frames_;
    const Json* element_ = nullptr;
    std::string elementPath_;
    std::string currentPath_;
};

}  // namespace

struct ObjectLoader::Impl {
    World& world;
    const ComponentRegistry& registry;
    // Parsed files by path. The pointers are shared, so a build that is under way keeps its JSON
    // even if the entry is erased.
    std::map<std::string, std::shared_ptr<const Json>, std::less<>> cache;
    std::set<std::string, std::less<>> reportedBroken;
    // How many InstantiateFile calls are building right now.
    int depth = 0;

    Impl(World& w, const ComponentRegistry& r) : world(w), registry(r) {}

    // The parsed file; on failure null and `error` says why.
    std::shared_ptr<const Json> Parse(const std::filesystem::path& dataDir, std::string_view path,
                                      std::string& error) {
        // Only successes are stored, so a file that failed is read again on the next request.
        if (auto it = cache.find(path); it != cache.end())
            return it->second;
        ReadResult file = files::ReadAll(dataDir / path);
        if (!file) {
            error = "cannot read file: " + file.error;
            return nullptr;
        }
        auto parsed = ParseText(file.data, error);
        if (parsed)
            cache.emplace(std::string(path), parsed);
        return parsed;
    }

    // Turns the parser's exceptions into a null result with a message, so they do not escape from
    // a load.
    static std::shared_ptr<const Json> ParseText(std::string_view text, std::string& error) {
        try {
            return std::make_shared<const Json>(Json::parse(text));
        } catch (const Json::exception& e) {
            error = std::string("broken JSON: ") + e.what();
            return nullptr;
        }
    }

    void ReadTransform(LoadContext& ctx, SceneObject& o, const Json& t, const std::string& path) {
        if (!t.is_object()) {
            ctx.Error(path, "expected an object, got " + KindOf(t));
            return;
        }
        TransformFields fields;
        // Starts from the current values, so an instance of a template overrides just what it
        // names: giving only "scale" keeps the template's position and rotation.
        fields.position = o.transform().localPosition();
        fields.rotation = o.transform().localRotation();
        fields.scale = o.transform().localScale();
        JsonFieldReader reader(ctx, t, path);
        fields.Fields(reader);
        reader.ReportUnknown({});
        o.transform().SetLocalPosition(fields.position);
        o.transform().SetLocalRotation(fields.rotation);
        o.transform().SetLocalScale(fields.scale);
    }

    // Builds one object (and its subtree) from `j`. Null when nothing could be made.
    SceneObject* Build(LoadContext& ctx, const std::filesystem::path& dataDir, const Json& j,
                       const std::string& path, SceneObject* parent) {
        if (!j.is_object()) {
            ctx.Error(path, "expected an object, got " + KindOf(j));
            return nullptr;
        }
        SceneObject* o = nullptr;
        // The template comes first and the object's own fields are applied on top of it. If the
        // template cannot be made, neither is the object, nor its listed children.
        if (auto t = j.find("template"); t != j.end()) {
            if (!t->is_string()) {
                ctx.Error(path + "/template", "expected a string, got " + KindOf(*t));
                return nullptr;
            }
            o = InstantiateFile(dataDir, t->get<std::string>(), parent, ctx, path + "/template");
            if (!o)
                return nullptr;
        } else {
            o = &world.CreateObject("", parent);
        }
        static const std::set<std::string> kObjectKeys = {"name",     "tag",       "layer",
                                                          "active",   "transform", "components",
                                                          "children", "template",  "keepOnLoad"};
        for (const auto& [key, value] : j.items()) {
            // "template" is on the list although it has been dealt with above; otherwise it would
            // be reported here.
            if (!kObjectKeys.count(key))
                ctx.Error(path + "/" + key, "unknown field '" + key + "'");
        }
        // Reads an optional string and passes it to `apply`. A missing key leaves what the
        // template or a new object has.
        auto str = [&](const char* key, auto&& apply) {
            if (auto it = j.find(key); it != j.end()) {
                if (it->is_string())
                    apply(it->template get<std::string>());
                else
                    ctx.Error(path + "/" + key, "expected a string, got " + KindOf(*it));
            }
        };
        str("name", [&](std::string s) { o->SetName(std::move(s)); });
        str("tag", [&](std::string s) { o->SetTag(std::move(s)); });
        if (auto it = j.find("layer"); it != j.end()) {
            int layer = -1;
            // A value that does not convert fails here as well. The message prints the value
            // itself, since 32 is of the right kind but out of range.
            if (ToInt(*it, layer) && layer >= 0 && layer <= 31)
                o->SetLayer(layer);
            else
                ctx.Error(path + "/layer", "expected an integer 0..31, got " + it->dump());
        }
        if (auto it = j.find("active"); it != j.end()) {
            if (it->is_boolean())
                o->SetActive(it->get<bool>());
            else
                ctx.Error(path + "/active", "expected a boolean, got " + KindOf(*it));
        }
        if (auto it = j.find("keepOnLoad"); it != j.end()) {
            if (it->is_boolean())
                o->SetKeepOnLoad(it->get<bool>());
            else
                ctx.Error(path + "/keepOnLoad", "expected a boolean, got " + KindOf(*it));
        }
        if (auto it = j.find("transform"); it != j.end())
            ReadTransform(ctx, *o, *it, path + "/transform");
        if (auto it = j.find("components"); it != j.end()) {
            if (!it->is_array()) {
                ctx.Error(path + "/components", "expected an array, got " + KindOf(*it));
            } else {
                // These are created in addition to the components a template brought along; they
                // are not matched with them. A bad entry is reported and the rest still load.
                for (std::size_t i = 0; i < it->size(); ++i)
                    BuildComponent(ctx, *o, (*it)[i], path + "/components/" + std::to_string(i));
            }
        }
        if (auto it = j.find("children"); it != j.end()) {
            if (!it->is_array()) {
                ctx.Error(path + "/children", "expected an array, got " + KindOf(*it));
            } else {
                // The result can be ignored: a child is attached through `o` as its parent, and
                // only top-level objects go into the roots.
                for (std::size_t i = 0; i < it->size(); ++i)
                    Build(ctx, dataDir, (*it)[i], path + "/children/" + std::to_string(i), o);
            }
        }
        return o;
    }

    void BuildComponent(LoadContext& ctx, SceneObject& o, const Json& j, const std::string& path) {
        if (!j.is_object()) {
            ctx.Error(path, "expected an object, got " + KindOf(j));
            return;
        }
        auto type = j.find("type");
        if (type == j.end() || !type->is_string()) {
            ctx.Error(path + "/type", "a component needs a \"type\" string");
            return;
        }
        const std::string typeName = type->get<std::string>();
        std::unique_ptr<Component> c = registry.Create(typeName);
        if (!c) {
            ctx.Error(path + "/type", "unknown component type '" + typeName + "'");
            return;
        }
        // The fields are filled before the component is attached, so the object receives it with
        // its values in place.
        JsonFieldReader reader(ctx, j, path);
        c->VisitFields(reader);
        // These two keys are read here rather than by the component, so it does not ask for them.
        reader.ReportUnknown({"type", "enabled"});
        bool enabled = true;
        if (auto e = j.find("enabled"); e != j.end()) {
            if (e->is_boolean())
                enabled = e->get<bool>();
            else
                ctx.Error(path + "/enabled", "expected a boolean, got " + KindOf(*e));
        }
        // Moving the pointer leaves the component where it is, so the references queued while
        // reading its fields still point to the right place.
        Component& added = o.AddComponent(std::move(c));
        if (!enabled)
            added.SetEnabled(false);
    }

    // Fills the queued references once the objects of the file exist. Paths start at a root's
    // name, so a template cannot refer to objects of the file that uses it.
    void Resolve(LoadContext& ctx) {
        for (const auto& pending : ctx.refs) {
            const std::string& p = pending.ref->path;
            const auto slash = p.find('/');
            // "Door/Hinge/Pin" looks for a root called "Door" and asks it for the child
            // "Hinge/Pin". Without a slash the whole path is the root's name.
            const std::string_view first = std::string_view(p).substr(0, slash);
            SceneObject* found = nullptr;
            for (SceneObject* r : ctx.roots) {
                if (r->name() != first)
                    continue;
                found = slash == std::string::npos
                            ? r
                            : r->FindChild(std::string_view(p).substr(slash + 1));
                // Roots may share a name, so the search goes on until one of them has the rest of
                // the path.
                if (found)
                    break;
            }
            if (found)
                pending.ref->target = found->handle();
            else
                ctx.Error(pending.jsonPath, "no object '" + p + "' in this file");
        }
        // The field pointers are needed only for this pass.
        ctx.refs.clear();
    }

    SceneObject* InstantiateFile(const std::filesystem::path& dataDir, std::string_view file,
                                 SceneObject* parent, LoadContext& outer,
                                 const std::string& outerPath) {
        // Tested before depth is raised, so the early returns leave the count as it was.
        if (depth >= kMaxTemplateDepth) {
            outer.Error(outerPath,
                        "templates nested too deeply (a template that contains itself?)");
            return nullptr;
        }
        std::string error;
        auto json = Parse(dataDir, file, error);
        if (!json) {
            if (depth == 0)
                outer.Error(outerPath, error);  // the file asked for is the one named in the line
            else
                outer.Error(outerPath,
                            "cannot load template '" + std::string(file) + "': " + error);
            return nullptr;
        }
        ++depth;
        // A context of its own makes errors name this file, with paths from its top, and keeps its
        // references apart from those of the file around it.
        LoadContext ctx{std::string(file), dataDir, {}, {}, 0};
        SceneObject* o = Build(ctx, dataDir, *json, "", parent);
        if (o)
            ctx.roots.push_back(o);
        // Runs before returning to the outer file, so a nested template is fully connected before
        // the object using it goes on.
        Resolve(ctx);
        --depth;
        outer.errors += ctx.errors;
        return o;
    }
};

ObjectLoader::ObjectLoader(World& world, const ComponentRegistry& registry,
                           std::filesystem::path dataDir)
    : impl_(std::make_unique<Impl>(world, registry)), dataDir_(std::move(dataDir)) {}

// Defined here because destroying the unique_ptr needs the complete Impl, which only this file
// has.
ObjectLoader::~ObjectLoader() = default;

// The next request for a file reads it from disk again.
void ObjectLoader::ClearCache() {
    impl_->cache.clear();
}

// Does more than look for the file: it must be readable and valid JSON. A success stays in the
// cache for a later Instantiate; a failure is not logged.
bool ObjectLoader::TemplateExists(std::string_view templatePath) {
    std::string error;
    return impl_->Parse(dataDir_, templatePath, error) != nullptr;
}

SceneObject* ObjectLoader::Instantiate(std::string_view templatePath, SceneObject* parent) {
    World::ConstructionScope scope(impl_->world);
    // Receives the errors of the outermost file; InstantiateFile makes a separate context for the
    // content.
    LoadContext ctx{std::string(templatePath), dataDir_, {}, {}, 0};
    SceneObject* o = impl_->InstantiateFile(dataDir_, templatePath, parent, ctx, "");
    if (o)
        scope.WakeOnExit(*o);
    return o;
}

SceneObject* ObjectLoader::Instantiate(std::string_view templatePath, Vec3 position, Quat rotation,
                                       SceneObject* parent) {
    World::ConstructionScope scope(impl_->world);
    LoadContext ctx{std::string(templatePath), dataDir_, {}, {}, 0};
    SceneObject* o = impl_->InstantiateFile(dataDir_, templatePath, parent, ctx, "");
    if (o) {
        // Set after the build, so these replace the position and rotation from the file, and
        // before the object is handed over for waking.
        o->transform().SetPosition(position);
        o->transform().SetRotation(rotation);
        scope.WakeOnExit(*o);
    }
    return o;
}

SceneObject* ObjectLoader::InstantiateText(std::string_view json, std::string_view label,
                                           SceneObject* parent) {
    std::string error;
    auto parsed = Impl::ParseText(json, error);
    if (!parsed) {
        // `label` takes the place of a file name in error lines. The text itself is not cached.
        Log::Error(std::string(label) + ": /: " + error);
        return nullptr;
    }
    World::ConstructionScope scope(impl_->world);
    LoadContext ctx{std::string(label), dataDir_, {}, {}, 0};
    SceneObject* o = impl_->Build(ctx, dataDir_, *parsed, "", parent);
    if (o) {
        // Resolve searches the roots, so the object must be among them first.
        ctx.roots.push_back(o);
        impl_->Resolve(ctx);
        scope.WakeOnExit(*o);
    }
    return o;
}

// Returns nullopt when the file cannot be read or parsed, but an empty list when it parsed and has
// no "objects" array. A caller can tell the two apart.
std::optional<std::vector<SceneObject*>> ObjectLoader::LoadScene(std::string_view scenePath) {
    impl_->cache.erase(std::string(scenePath));  // scenes are read fresh every time
    std::string error;
    auto json = impl_->Parse(dataDir_, scenePath, error);
    // Removes the entry Parse has just added; `json` keeps the document alive for the rest of the
    // load.
    impl_->cache.erase(std::string(scenePath));
    if (!json) {
        Log::Error(std::string(scenePath) + ": /: " + error);
        return std::nullopt;
    }
    LoadContext ctx{std::string(scenePath), dataDir_, {}, {}, 0};
    const Json* objects = nullptr;
    if (json->is_object()) {
        auto it = json->find("objects");
        // An "objects" of another kind leaves the pointer null and is reported below like a
        // missing one.
        if (it != json->end() && it->is_array())
            objects = &*it;
        for (const auto& [key, _] : json->items())
            if (key != "objects" && key != "name")
                ctx.Error("/" + key, "unknown field '" + key + "'");
    }
    if (!objects) {
        ctx.Error("/objects", "a scene needs an \"objects\" array");
        return std::vector<SceneObject*>{};
    }
    World::ConstructionScope scope(impl_->world);
    // An entry that cannot be built is left out, so the returned list can be shorter than the
    // array.
    for (std::size_t i = 0; i < objects->size(); ++i) {
        SceneObject* o =
            impl_->Build(ctx, dataDir_, (*objects)[i], "/objects/" + std::to_string(i), nullptr);
        if (o)
            ctx.roots.push_back(o);
    }
    // Waits until all roots are built, so the first object can refer to the last.
    impl_->Resolve(ctx);
    // Comes after Resolve, so no object is handed over while references in the scene are still
    // unset.
    for (SceneObject* o : ctx.roots)
        scope.WakeOnExit(*o);
    return ctx.roots;
}

}  // namespace engine
