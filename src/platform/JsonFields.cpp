/*
 * Parses one JSON text, lets a callback pull its fields through a JsonFieldReader, and turns the
 * problems recorded in the shared context into one failed Result.
 */
#include "platform/JsonFields.h"

#include <nlohmann/json.hpp>

#include "platform/JsonFieldReader.h"
#include "platform/Log.h"

namespace engine {

void JsonReadContext::Error(std::string_view jsonPath, std::string_view reason) {
    std::string line = file + ": " + (jsonPath.empty() ? std::string("/") : std::string(jsonPath)) +
                       ": " + std::string(reason);
    // Only the first line is kept for the caller; later ones are logged and counted.
    if (errors++ == 0)
        firstError = line;
    Log::Error(line);
}

Result<void> ReadJsonText(std::string_view text, JsonReadContext& context,
                          const std::function<void(FieldVisitor&)>& fields) {
    using Json = nlohmann::json;
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        context.Error("", std::string("broken JSON: ") + e.what());
        return engine::Error{context.firstError};
    }
    if (!root.is_object()) {
        context.Error("", "expected an object, got " + JsonKindOf(root));
        return engine::Error{context.firstError};
    }
    // A context may arrive with errors from earlier reads, so success is judged by growth: 2
    // before and 2 after still succeeds.
    const int before = context.errors;
    JsonFieldReader<Json> reader(context, root, "");
    fields(reader);
    reader.ReportUnknown({});
    if (context.errors > before)
        return engine::Error{context.firstError};
    return {};
}

}  // namespace engine
