#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "loca/XMLNode.h"

namespace game {

// The outcome of parsing a document: the root node, or why there is none.
struct XMLParseResult {
    XMLNode root;
    std::string error;  // empty when the document was accepted
    bool ok() const { return error.empty(); }
};

// The game's own small XML reader: a single pass over the text that builds a tree of XMLNode
// tables. It deliberately keeps the character rules the language files were written for:
//   - only double quotes delimit attribute values; a single quote is an ordinary character;
//   - only the space character separates a tag's name and attributes;
//   - a self-closing tag needs a space before "/>" ("<a/>" opens an element named "a/");
//   - a value-less attribute is true in a self-closing tag and "" in a start tag, and an
//     unquoted value ("v=abc") is stored as "";
//   - character references and entities are not decoded;
//   - closing tags are not matched against the open element's name;
//   - "<!" starts a comment that ends only at "-->" (so does a document type declaration),
//     "<![CDATA[" a section whose content is taken as text, and "<?" a processing
//     instruction that ends at "?>".
// The text is read as UTF-8; every character with a meaning above is ASCII.
//
// Errors end the parse: a closing tag with no open element, an element named "_text" or "_name"
// (or named like an attribute key already on its parent), and nesting deeper than kMaxDepth.
class XMLParser {
  public:
    static constexpr std::size_t kMaxDepth = 4096;

    // The root node of the document; on an error the error is logged and the root is empty.
    static XMLNode Parse(std::string_view content);
    // Like Parse, but hands the error to the caller instead of logging it.
    static XMLParseResult TryParse(std::string_view content);
    // The same for a text the caller hands over, which saves copying it.
    static XMLParseResult TryParseOwned(std::string content);
    // The same parse with every character going through the rules, without the shortcut for
    // ordinary tags; the reference that the shortcut is checked against.
    static XMLParseResult TryParseByRules(std::string_view content);
};

}  // namespace game
