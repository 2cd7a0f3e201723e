/*
 * Turns a loaded model into scene objects below the component's own object. Awake loads the file
 * and hands it to Build, which can also be called directly with a model in memory. Build creates
 * the nodes, then the renderers, then adds the clips and attachments. The steps share nodes_,
 * which has one handle per model node at the same index, so a node index from the model leads
 * straight to its object.
 */
#include "platform/model/ModelInstance.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/animation/Animation.h"
#include "platform/model/SkinnedMeshRenderer.h"

namespace engine {

void ModelInstance::Awake() {
    // If Build has already run, waking must not load the file again; an empty path leaves the
    // component waiting for a direct Build.
    if (model.empty() || model_)
        return;
    Engine* engine = Engine::TryCurrent();
    if (!engine) {
        Log::Error("ModelInstance on '" + object().name() + "': no engine to load models with");
        return;
    }
    if (ModelPtr loaded = engine->Service<ModelCache>().Load(model.path))
        Build(std::move(loaded));
}

void ModelInstance::Build(ModelPtr source) {
    if (!source || model_)
        return;
    // Set before the steps below because they all read it; it also marks the component as built,
    // which turns later calls away.
    model_ = std::move(source);
    {
        // The node objects wake together once the hierarchy and its renderers are complete.
        World::ConstructionScope scope(world());
        // All nodes must exist before the renderers are added, since a skin may name joints
        // anywhere in the hierarchy.
        BuildNodes();
        AddRenderers();
        for (int root : model_->roots)
            if (SceneObject* o = NodeObject(root))
                scope.WakeOnExit(*o);
    }
    AddClips();
    Attach();
}

SceneObject* ModelInstance::NodeObject(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < nodes_.size()
               ? nodes_[static_cast<std::size_t>(index)].get()
               : nullptr;
}

SceneObject* ModelInstance::FindNode(std::string_view name) const {
    return model_ ? NodeObject(model_->FindNode(name)) : nullptr;
}

void ModelInstance::BuildNodes() {
    // Starts with an empty handle for each node. Nodes that no root leads to keep it, and
    // AddRenderers passes over them.
    nodes_.assign(model_->nodes.size(), {});
    std::vector<std::pair<int, SceneObject*>> pending;
    // Each entry pairs a node with the object to create it under. Pushing in reverse creates
    // siblings in the model's order, and a parent's object exists before its children are popped.
    for (auto it = model_->roots.rbegin(); it != model_->roots.rend(); ++it)
        pending.emplace_back(*it, &object());
    while (!pending.empty()) {
        const auto [index, parent] = pending.back();
        pending.pop_back();
        const ModelNode& node = model_->nodes[static_cast<std::size_t>(index)];
        SceneObject& o = world().CreateObject(node.name, parent);
        // The layer is copied once, at build time.
        o.SetLayer(object().layer());
        o.transform().SetLocalPosition(node.position);
        o.transform().SetLocalRotation(node.rotation);
        o.transform().SetLocalScale(node.scale);
        nodes_[static_cast<std::size_t>(index)] = o.handle();
        for (auto child = node.children.rbegin(); child != node.children.rend(); ++child)
            pending.emplace_back(*child, &o);
    }
}

void ModelInstance::AddRenderers() {
    for (std::size_t n = 0; n < model_->nodes.size(); ++n) {
        const ModelNode& node = model_->nodes[n];
        SceneObject* o = nodes_[n].get();
        if (!o || node.mesh < 0)
            continue;
        const ModelMesh& mesh = model_->meshes[static_cast<std::size_t>(node.mesh)];
        // Each part has its own material, so a mesh with three parts puts three renderers on the
        // same object.
        for (std::size_t p = 0; p < mesh.primitives.size(); ++p) {
            const int part = static_cast<int>(p);
            // Both a skin on the node and joint data in the part are needed; one mesh can
            // therefore mix bending and rigid parts.
            if (node.skin >= 0 && mesh.primitives[p].skinned()) {
                auto& renderer = o->AddComponent<SkinnedMeshRenderer>();
                renderer.SetMesh(model_, node.mesh, part);
                std::vector<Handle<SceneObject>> joints;
                // The skin's order is kept and empty handles are included, because vertices name
                // joints by their position in this list; leaving one out would shift all that
                // follow.
                for (int joint : model_->skins[static_cast<std::size_t>(node.skin)].joints)
                    joints.push_back(nodes_[static_cast<std::size_t>(joint)]);
                renderer.SetSkin(node.skin, std::move(joints));
            } else {
                o->AddComponent<ModelMeshRenderer>().SetMesh(model_, node.mesh, part);
            }
        }
    }
}

void ModelInstance::AddClips() {
    if (model_->clips.empty())
        return;
    // An Animation already on the object is reused and gains the model's clips.
    Animation* animation = GetComponent<Animation>();
    if (!animation)
        animation = &object().AddComponent<Animation>();
    for (const AnimationClipPtr& clip : model_->clips)
        animation->AddClip(clip);
}

void ModelInstance::Attach() {
    if (attachments.empty())
        return;
    // May be null when Build was called directly; node names are still checked then, but nothing
    // is instantiated.
    Engine* engine = Engine::TryCurrent();
    for (const ModelAttachment& a : attachments) {
        SceneObject* node = FindNode(a.node);
        if (!node) {
            Log::Warning("ModelInstance on '" + object().name() + "': " + model_->source +
                         " has no node '" + a.node + "' for " + a.templatePath.path);
            continue;
        }
        if (engine && !a.templatePath.empty())
            engine->loader().Instantiate(a.templatePath.path, node);
    }
}

}  // namespace engine
