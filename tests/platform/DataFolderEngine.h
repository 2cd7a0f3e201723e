#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "support/TestSupport.h"

// A headless engine whose data folder is a fresh temporary folder that a test writes files into.
struct DataFolderEngine {
    testing_support::TempDir data;
    std::unique_ptr<testing_support::TestEngine> t;

    DataFolderEngine() {
        engine::EngineConfig config;
        config.dataDir = data.path();
        t = std::make_unique<testing_support::TestEngine>(config);
    }
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((data.path() / relative).parent_path());
        std::ofstream(data.path() / relative) << text;
    }
};
