#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "loca/XMLNode.h"
#include "platform/Component.h"

namespace game {

// Reads XML documents from the application's text resources ("xml/lang_en").
class XMLFileReader : public engine::Component {
    ENGINE_COMPONENT(XMLFileReader)
  public:
    // The parsed resource; none (with a log line) when it is missing, not UTF-8 text or not a
    // document the parser accepts.
    std::optional<XMLNode> GetXMLFromFile(std::string_view fileName) const;
    // Parses the text of a resource that is already loaded; `name` is used in log lines.
    std::optional<XMLNode> GetXMLFromTextAsset(std::string_view text,
                                               std::string_view name = "text asset") const;
    // The text of a resource as UTF-8; none when it does not exist or cannot be decoded.
    std::optional<std::string> LoadFile(std::string_view fileName) const;

    // Turns the bytes of a text resource into UTF-8 text (TextDecoder: UTF-8, or UTF-16 of
    // either byte order by its mark); text not valid in its encoding is refused with a log line
    // naming the resource and the byte offset.
    static std::optional<std::string> DecodeText(std::string bytes, std::string_view name);

  private:
    static std::optional<XMLNode> Parse(std::string text, std::string_view name);
};

}  // namespace game
