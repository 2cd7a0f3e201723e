#pragma once

#include <string>

#include "platform/Component.h"

namespace game {

// Opens the maker's social page in the browser. One per engine, reachable through instance().
class Facebook : public engine::Component {
    ENGINE_COMPONENT(Facebook)
  public:
    std::string urlApp;  // not used
    std::string urlBrowser;

    template <class V>
    void Fields(V& v) {
        v("urlApp", urlApp);
        v("urlBrowser", urlBrowser);
    }

    static Facebook* instance();
    // False (logged) when the address is not an http or https one or no browser opens.
    bool Show();

  protected:
    void Awake() override;
};

}  // namespace game
