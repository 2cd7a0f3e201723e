#pragma once

// Brings the framework's process-wide state back to its start-up values, so that each test
// starts from the same place whether tests run in one process or one per process.

#include <gtest/gtest.h>

#include "framework/messaging/Message.h"
#include "framework/scenes/Commandline.h"
#include "framework/scenes/ModuleUtility.h"
#include "framework/scenes/PlatformUtility.h"
#include "framework/scenes/TimeManager.h"
#include "framework/storage/SaveManager.h"
#include "framework/storage/Storage.h"
#include "framework/text/LanguageUtility.h"
#include "framework/text/LocaTextAsset.h"

namespace framework_test {

inline void ResetFramework() {
    framework::Message::ResetAllForTests();
    framework::PlatformUtility::ResetCacheForTests();
    framework::LanguageUtility::ResetCacheForTests();
    framework::Commandline::ClearForTests();
    framework::SaveManager::ResetForTests();
    framework::Storage::SetPassThrough(false);
    framework::TimeManager::Reset();
    framework::ModuleUtility::ClearForTests();
    framework::LocaTextAsset::s_ShowIdentifier = false;
}

// A test whose framework state is reset before and after it.
class FrameworkTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetFramework(); }
    void TearDown() override { ResetFramework(); }
};

}  // namespace framework_test
