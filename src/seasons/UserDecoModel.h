#pragma once

#include <string>
#include <vector>

#include "platform/Handle.h"
#include "platform/Reflection.h"
#include "seasons/UserDecoObject.h"

namespace engine {
class SceneObject;
}

namespace game {

// One look of a decoratable model: a template copied to the object's place, or an object of the
// scene that is shown.
struct UserDecoModelVariation {
    std::string itemID;
    engine::TemplateRef decoTemplate;
    engine::ObjectRef decoObject;

    template <class V>
    void Fields(V& v) {
        v("itemID", itemID);
        v("template", decoTemplate);
        v("decoObject", decoObject);
    }
};

// A decoratable object that changes its model: a rug, a lamp, a garland.
class UserDecoModel : public UserDecoObject {
    ENGINE_COMPONENT(UserDecoModel)
  public:
    std::vector<UserDecoModelVariation> variations;
    // The room's own object (a node of the room model) that every variation takes the place of.
    std::string replaces;

    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("variations", variations);
        v("replaces", replaces);
    }

    bool OnSetItem(std::string_view itemId) override;
    const std::string& actID() const { return actID_; }
    engine::SceneObject* actTemplate() const { return actTemplate_.get(); }

  private:
    std::string actID_;
    engine::Handle<engine::SceneObject> actTemplate_;
};

}  // namespace game
