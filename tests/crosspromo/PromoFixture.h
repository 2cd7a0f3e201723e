#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "crosspromo/CrossPromo.h"
#include "crosspromo/CrossPromoUI.h"
#include "crosspromo/Options.h"
#include "support/TestSupport.h"

namespace crosspromo_test {

// The shipped cross-promotion template in a headless engine, its starter switched off so that a
// test configures the module itself.
class PromoFixture : public ::testing::Test {
  protected:
    PromoFixture();

    game::CrossPromo::Options MakeOptions(std::string language = "de") const;
    // Frames of `step` seconds until `done` holds or `seconds` of wall time passed.
    bool RunUntil(const std::function<bool()>& done, float step = 1.0f / 30, double seconds = 20);
    bool UpToDate() const;
    std::filesystem::path SaveFile() const { return t.saveDir() / "crosspromo.sav"; }
    // Every file in the save folder, by name, and whether anything appeared beside it.
    std::vector<std::string> SavedFiles() const;
    engine::SceneObject* ButtonOf(const std::string& name) const;
    void Click(engine::SceneObject* button);

    testing_support::TestEngine t;
    engine::SceneObject* root = nullptr;
    game::CrossPromo::CrossPromo* promo = nullptr;
    game::CrossPromo::CrossPromoUI* ui = nullptr;
};

// A PNG of a single colour.
std::string SmallPng(int width, int height);

}  // namespace crosspromo_test
