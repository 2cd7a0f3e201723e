#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Reflection.h"
#include "platform/Result.h"

namespace engine {

// What one read of authored JSON is doing: the file it names in its lines, the data folder that
// asset and template paths must stay in, the object references to resolve at its end, and how
// many problems it met. Every problem is logged as one error line "file: /json/path: reason".
struct JsonReadContext {
    std::string file;
    // Asset and template paths must name regular files below it; empty: not checked.
    std::filesystem::path dataDir;
    struct PendingRef {
        ObjectRef* ref;
        std::string jsonPath;
    };
    std::vector<PendingRef> refs;
    int errors = 0;
    std::string firstError;

    void Error(std::string_view jsonPath, std::string_view reason);
};

// Reads a whole JSON text into a record through its `Fields(V&)`, with the checks and the
// diagnostics of scene loading: wrong kinds, unknown fields, numbers that do not fit, and what the
// record's own checks report through FieldVisitor::Fail and Require. Every problem is logged; the
// Error (the first problem) says the record must not be used.
Result<void> ReadJsonText(std::string_view text, JsonReadContext& context,
                          const std::function<void(FieldVisitor&)>& fields);

template <class T>
Result<void> ReadJsonRecord(std::string_view text, std::string_view label, T& record,
                            std::filesystem::path dataDir = {}) {
    JsonReadContext context{std::string(label), std::move(dataDir), {}, 0, {}};
    return ReadJsonText(text, context, [&](FieldVisitor& v) { record.Fields(v); });
}

}  // namespace engine
