#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Reflection.h"
#include "platform/model/ModelCache.h"

namespace engine {

class SceneObject;

// A template instantiated below one of the model's nodes, found by the node's name.
struct ModelAttachment {
    std::string node;
    TemplateRef templatePath;

    template <class V>
    void Fields(V& v) {
        v("node", node);
        v("template", templatePath);
    }
};

// Puts a model into the scene. When it wakes it builds the model's node hierarchy as children
// of its object (each node an object with the node's name and placement, carrying the node's
// mesh), adds the model's clips to the Animation on its own object (adding one when there is
// none) and instantiates the attachments below their nodes.
class ModelInstance : public Component {
    ENGINE_COMPONENT(ModelInstance)
  public:
    AssetPath model;  // "models/dog/puppy.glb"
    std::vector<ModelAttachment> attachments;

    template <class V>
    void Fields(V& v) {
        v("model", model);
        v("attachments", attachments);
    }

    // Builds from a model already in memory (what waking does with the loaded file). Only the
    // first build counts.
    void Build(ModelPtr source);

    const ModelPtr& loadedModel() const { return model_; }
    // The object made for node `index`; null before the build or once it is gone.
    SceneObject* NodeObject(int index) const;
    // The object of the first node of this name.
    SceneObject* FindNode(std::string_view name) const;

  protected:
    void Awake() override;

  private:
    void BuildNodes();
    void AddRenderers();
    void AddClips();
    void Attach();

    ModelPtr model_;
    std::vector<Handle<SceneObject>> nodes_;
};

}  // namespace engine
