/*
 * Turns a text resource or a text already in memory into an XMLNode tree. Both ways run through
 * DecodeText and then Parse; only GetXMLFromFile loads bytes first. Each step logs its own failure
 * and returns nullopt, so callers need not log again.
 */
#include "loca/XMLFileReader.h"

#include <utility>

#include "loca/TextDecoder.h"
#include "loca/XMLParser.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace game {

std::optional<std::string> XMLFileReader::DecodeText(std::string bytes, std::string_view name) {
    TextDecoder::Result decoded = TextDecoder::Decode(bytes);
    if (!decoded.ok()) {
        engine::Log::Error("text resource " + std::string(name) + ": " + decoded.error);
        return std::nullopt;
    }
    // The text is a member of a local, which a plain return would copy; the move avoids that.
    return std::move(decoded.text);
}

std::optional<std::string> XMLFileReader::LoadFile(std::string_view fileName) const {
    engine::Engine* engine = engine::Engine::TryCurrent();
    engine::ReadResult read;
    if (engine != nullptr)
        read = engine->device().LoadTextResource(fileName);
    if (!read.ok) {
        // A resource that cannot be read is only a warning, while bad encoding or bad XML is
        // logged as an error.
        engine::Log::Warning("warning, asset not found: " + std::string(fileName));
        return std::nullopt;
    }
    return DecodeText(std::move(read.data), fileName);
}

std::optional<XMLNode> XMLFileReader::Parse(std::string text, std::string_view name) {
    XMLParseResult result = XMLParser::TryParseOwned(std::move(text));
    if (!result.ok()) {
        engine::Log::Error(std::string(name) + ": " + result.error);
        return std::nullopt;
    }
    return std::move(result.root);
}

std::optional<XMLNode> XMLFileReader::GetXMLFromFile(std::string_view fileName) const {
    std::optional<std::string> text = LoadFile(fileName);
    if (!text)
        return std::nullopt;
    return Parse(std::move(*text), fileName);
}

std::optional<XMLNode> XMLFileReader::GetXMLFromTextAsset(std::string_view text,
                                                          std::string_view name) const {
    // Text from memory gets the same check for marks and encoding as a file. The name serves only
    // for log messages.
    std::optional<std::string> decoded = DecodeText(std::string(text), name);
    if (!decoded)
        return std::nullopt;
    return Parse(std::move(*decoded), name);
}

}  // namespace game
