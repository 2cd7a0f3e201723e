#pragma once

// A test with an engine of its own: everything the framework remembers lives in that engine, so
// each test starts from the framework's start-up state.

#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace framework_test {

class FrameworkTest : public ::testing::Test {
  protected:
    testing_support::TestEngine frameworkEngine;
};

}  // namespace framework_test
