/*
 * Turns parsed scene and template JSON into live objects in a World. Loads from files and from
 * text end up in Impl::Build, which recurses through children and goes through InstantiateFile
 * whenever an object names a template. Each file gets its own LoadContext, so error lines and
 * object references stay local to that file, and Resolve links the references once the file's
 * objects exist. The public entry points set Impl::dataAssets and open a ConstructionScope before
 * building, and hand finished roots to WakeOnExit last. Parsed templates are cached in Impl,
 * whereas scenes and plain text are parsed anew.
 */
#include "platform/ObjectLoader.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/ComponentRegistry.h"
#include "platform/DataAssets.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/JsonFieldReader.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace engine {

using Json = nlohmann::json;

namespace {

// Compared with Impl::depth before a file is parsed: depths 0 to 15 may load and a request at
// depth 16 is refused, so a template that contains itself ends in an error line, not in endless
// recursion.
constexpr int kMaxTemplateDepth = 16;

// Lets a transform be read through the same field reader as a component; ReadTransform copies the
// values in and out. The quaternion starts with w, so {1, 0, 0, 0} is no rotation.
struct TransformFields {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
    template <class V>
    void Fields(V& v) {
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
    }
};

// One file load: the reading context plus the roots whose references resolve at its end.
struct LoadContext : JsonReadContext {
    LoadContext(std::string fileName, std::filesystem::path data)
        : JsonReadContext{std::move(fileName), std::move(data), {}, 0, {}} {}
    std::vector<SceneObject*> roots;
};

using Reader = JsonFieldReader<Json>;

std::string KindOf(const Json& j) {
    return JsonKindOf(j);
}

bool ToInt(const Json& j, int& out) {
    return JsonToInt(j, out);
}

}  // namespace

struct ObjectLoader::Impl {
    World& world;
    const ComponentRegistry& registry;
    DataAssets* dataAssets = nullptr;  // for the load running now
    // Keyed by the path as written. Entries stay until ClearCache, so edits to a template on disk
    // are not seen before that.
    std::map<std::string, std::shared_ptr<const Json>, std::less<>> cache;
    std::set<std::string, std::less<>> reportedBroken;
    int depth = 0;

    Impl(World& w, const ComponentRegistry& r) : world(w), registry(r) {}

    // The parsed file; on failure null and `error` says why.
    std::shared_ptr<const Json> Parse(const std::filesystem::path& dataDir, std::string_view path,
                                      std::string& error) {
        if (auto it = cache.find(path); it != cache.end())
            return it->second;
        auto file = files::ReadDataFile(dataDir, path);
        if (!file) {
            error = "cannot read file: " + file.error().message;
            return nullptr;
        }
        auto parsed = ParseText(*file, error);
        // Failures are not cached: the file is read again at the next request, so a repaired one
        // loads without ClearCache.
        if (parsed)
            cache.emplace(std::string(path), parsed);
        return parsed;
    }

    // Uses no Impl state, which lets ReadScene and InstantiateText call it without an instance or
    // a cache entry. The library's parse exception stops here and becomes text in `error`.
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
        // Start from the object's current values, so that a field absent from the JSON keeps what
        // it had: a template with scale 2, used with only a new position, still has scale 2.
        TransformFields fields;
        fields.position = o.transform().localPosition();
        fields.rotation = o.transform().localRotation();
        fields.scale = o.transform().localScale();
        Reader reader(ctx, t, path);
        reader.SetDataAssets(dataAssets);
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
        // A template is built completely first, and the keys below are then applied on top: name,
        // tag, layer and the like replace its values, while components and children are added to
        // those it brought. If the template cannot be made, this object is dropped together with
        // its own children.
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
            if (!kObjectKeys.count(key))
                ctx.Error(path + "/" + key, "unknown field '" + key + "'");
        }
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
                for (std::size_t i = 0; i < it->size(); ++i)
                    BuildComponent(ctx, *o, (*it)[i], path + "/components/" + std::to_string(i));
            }
        }
        if (auto it = j.find("children"); it != j.end()) {
            if (!it->is_array()) {
                ctx.Error(path + "/children", "expected an array, got " + KindOf(*it));
            } else {
                // A child that cannot be built is skipped and its siblings still load. The index
                // in the path is the position in the JSON array, so skipped entries do not shift
                // it.
                for (std::size_t i = 0; i < it->size(); ++i)
                    Build(ctx, dataDir, (*it)[i], path + "/children/" + std::to_string(i), o);
            }
        }
        return o;
    }

    // A component without a known type is skipped and the rest of the object still loads. One
    // whose fields report errors is added all the same.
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
        Reader reader(ctx, j, path);
        reader.SetDataAssets(dataAssets);
        // Fields are filled before AddComponent, so the component carries its values when it joins
        // the object. "type" and "enabled" are read here, outside the reader, and are therefore
        // named to ReportUnknown as known fields.
        c->VisitFields(reader);
        reader.ReportUnknown({"type", "enabled"});
        bool enabled = true;
        if (auto e = j.find("enabled"); e != j.end()) {
            if (e->is_boolean())
                enabled = e->get<bool>();
            else
                ctx.Error(path + "/enabled", "expected a boolean, got " + KindOf(*e));
        }
        Component& added = o.AddComponent(std::move(c));
        if (!enabled)
            added.SetEnabled(false);
    }

    // Runs after building, when ctx.roots is complete, so a reference may name an object that
    // comes later in the file. ctx.refs holds pointers to the ObjectRef values themselves, which
    // must stay in place until then.
    void Resolve(LoadContext& ctx) {
        for (const auto& pending : ctx.refs) {
            const std::string& p = pending.ref->path;
            const auto slash = p.find('/');
            // For "Player/Arm/Hand" the root name is "Player" and FindChild gets "Arm/Hand".
            // Without a slash, the whole path is the root name and the root itself is the target.
            const std::string_view first = std::string_view(p).substr(0, slash);
            SceneObject* found = nullptr;
            for (SceneObject* r : ctx.roots) {
                if (r->name() != first)
                    continue;
                found = slash == std::string::npos
                            ? r
                            : r->FindChild(std::string_view(p).substr(slash + 1));
                // Roots may share a name: one that lacks the wanted child is passed over and the
                // next is tried.
                if (found)
                    break;
            }
            if (found)
                pending.ref->target = found->handle();
            else
                ctx.Error(pending.jsonPath, "no object '" + p + "' in this file");
        }
        ctx.refs.clear();
    }

    SceneObject* InstantiateFile(const std::filesystem::path& dataDir, std::string_view file,
                                 SceneObject* parent, LoadContext& outer,
                                 const std::string& outerPath) {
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
        // A template has a context of its own, so its error lines name its file and its references
        // search only its own root. They are resolved before control returns to Build, and so
        // before the using object can rename that root: paths inside a template rely on the
        // template's own root name.
        LoadContext ctx(std::string(file), dataDir);
        SceneObject* o = Build(ctx, dataDir, *json, "", parent);
        if (o)
            ctx.roots.push_back(o);
        Resolve(ctx);
        --depth;
        outer.errors += ctx.errors;
        return o;
    }
};

ObjectLoader::ObjectLoader(World& world, const ComponentRegistry& registry,
                           std::filesystem::path dataDir)
    : impl_(std::make_unique<Impl>(world, registry)), dataDir_(std::move(dataDir)) {}

ObjectLoader::~ObjectLoader() = default;

// Assets given through SetDataAssets win. Otherwise the current engine's are used, but only when
// this is that engine's own loader; any other loader gets null.
DataAssets* ObjectLoader::CurrentDataAssets() {
    if (dataAssets_)
        return dataAssets_;
    Engine* engine = Engine::TryCurrent();
    return engine && &engine->loader() == this ? &engine->Service<DataAssets>() : nullptr;
}

void ObjectLoader::ClearCache() {
    impl_->cache.clear();
}

bool ObjectLoader::TemplateExists(std::string_view templatePath) {
    std::string error;
    return impl_->Parse(dataDir_, templatePath, error) != nullptr;
}

SceneObject* ObjectLoader::Instantiate(std::string_view templatePath, SceneObject* parent) {
    impl_->dataAssets = CurrentDataAssets();
    World::ConstructionScope scope(impl_->world);
    LoadContext ctx(std::string(templatePath), dataDir_);
    SceneObject* o = impl_->InstantiateFile(dataDir_, templatePath, parent, ctx, "");
    if (o)
        scope.WakeOnExit(*o);
    return o;
}

SceneObject* ObjectLoader::Instantiate(std::string_view templatePath, Vec3 position, Quat rotation,
                                       SceneObject* parent) {
    impl_->dataAssets = CurrentDataAssets();
    World::ConstructionScope scope(impl_->world);
    LoadContext ctx(std::string(templatePath), dataDir_);
    SceneObject* o = impl_->InstantiateFile(dataDir_, templatePath, parent, ctx, "");
    if (o) {
        // The given placement replaces the position and rotation from the file, while the scale
        // stays. It is set before the object is handed to WakeOnExit.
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
    // No context exists yet, so the line is put together by hand in the form that
    // JsonReadContext::Error uses. Nothing has been created in the world at this point.
    if (!parsed) {
        Log::Error(std::string(label) + ": /: " + error);
        return nullptr;
    }
    impl_->dataAssets = CurrentDataAssets();
    World::ConstructionScope scope(impl_->world);
    LoadContext ctx(std::string(label), dataDir_);
    SceneObject* o = impl_->Build(ctx, dataDir_, *parsed, "", parent);
    if (o) {
        ctx.roots.push_back(o);
        impl_->Resolve(ctx);
        scope.WakeOnExit(*o);
    }
    return o;
}

struct ObjectLoader::ParsedScene {
    std::string path;
    std::shared_ptr<const Json> json;
};

Result<std::shared_ptr<const ObjectLoader::ParsedScene>> ObjectLoader::ReadScene(
    const std::filesystem::path& dataDir, std::string_view scenePath) {
    auto file = files::ReadDataFile(dataDir, scenePath);
    if (!file)
        return Error{"cannot read file: " + file.error().message};
    std::string error;
    auto json = Impl::ParseText(*file, error);
    if (!json)
        return Error{error};
    return std::make_shared<const ParsedScene>(ParsedScene{std::string(scenePath), json});
}

// Nullopt is kept for a file that cannot be read or parsed. A parsed scene without an "objects"
// array gives an empty vector instead, with the error logged by BuildScene.
std::optional<std::vector<SceneObject*>> ObjectLoader::LoadScene(std::string_view scenePath) {
    auto scene = ReadScene(dataDir_, scenePath);  // scenes are read fresh every time
    if (!scene) {
        Log::Error(std::string(scenePath) + ": /: " + scene.error().message);
        return std::nullopt;
    }
    return BuildScene(**scene);
}

std::vector<SceneObject*> ObjectLoader::BuildScene(const ParsedScene& scene) {
    const Json* json = scene.json.get();
    impl_->dataAssets = CurrentDataAssets();
    LoadContext ctx(scene.path, dataDir_);
    const Json* objects = nullptr;
    if (json->is_object()) {
        auto it = json->find("objects");
        if (it != json->end() && it->is_array())
            objects = &*it;
        for (const auto& [key, _] : json->items())
            if (key != "objects" && key != "name")
                ctx.Error("/" + key, "unknown field '" + key + "'");
    }
    if (!objects) {
        ctx.Error("/objects", "a scene needs an \"objects\" array");
        return {};
    }
    World::ConstructionScope scope(impl_->world);
    for (std::size_t i = 0; i < objects->size(); ++i) {
        SceneObject* o =
            impl_->Build(ctx, dataDir_, (*objects)[i], "/objects/" + std::to_string(i), nullptr);
        if (o)
            ctx.roots.push_back(o);
    }
    // Waits until all roots are built, so that a reference in the first can reach the last. The
    // roots go to WakeOnExit only after this, with the resolved targets already set.
    impl_->Resolve(ctx);
    for (SceneObject* o : ctx.roots)
        scope.WakeOnExit(*o);
    return ctx.roots;
}

}  // namespace engine
