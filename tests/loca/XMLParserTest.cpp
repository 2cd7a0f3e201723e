#include <gtest/gtest.h>

#include <string>

#include "loca/XMLNode.h"
#include "loca/XMLParser.h"
#include "platform/Log.h"

using game::XMLNode;
using game::XMLNodeList;
using game::XMLParser;
using game::XMLValue;

namespace {

// For documents that must parse. A failure is recorded but does not stop the test, which goes on
// with the root it was given.
XMLNode ParseOk(std::string_view text) {
    game::XMLParseResult result = XMLParser::TryParse(text);
    EXPECT_TRUE(result.ok()) << result.error;
    // The shortcut for ordinary tags must agree with the character rules.
    EXPECT_TRUE(result.root == XMLParser::TryParseByRules(text).root) << text;
    // The root is a member of a local, so it would be copied without the explicit move.
    return std::move(result.root);
}

// Turns "no text here" into a visible marker, so that a missing value and an empty one compare
// differently. The result is a copy and does not depend on the node.
std::string ValueOf(const XMLNode& node, std::string_view path) {
    std::optional<std::string_view> v = node.GetValue(path);
    return v ? std::string(*v) : std::string("<none>");
}

}  // namespace

TEST(XMLParser, ReadsALanguageFileShape) {
    XMLNode doc = ParseOk(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- texts -->\n<root>\n"
        "  <element sid=\"A\">Hello %BREAK% world</element>\n"
        "  <element sid=\"B\">Grüß dich!</element>\n</root>\n");
    const XMLNodeList* elements = doc.GetNodeList("root>0>element");
    ASSERT_NE(elements, nullptr);
    ASSERT_EQ(elements->size(), 2u);
    EXPECT_EQ(ValueOf((*elements)[0], "@sid"), "A");
    EXPECT_EQ(ValueOf((*elements)[0], "_text"), "Hello %BREAK% world");
    EXPECT_EQ(ValueOf(doc, "root>0>element>1>_text"), "Grüß dich!");
    EXPECT_EQ(ValueOf(doc, "root>0>element>1>_name"), "element");
    EXPECT_FALSE(doc.Contains("_name"));  // the document root has no name
}

// Text on both sides of a child is joined, "x" and "z" giving "xz", so the child's position within
// the text is not kept.
TEST(XMLParser, MixedTextAndChildren) {
    XMLNode doc = ParseOk("<a>x<b>y</b>z</a>");
    const XMLNode* a = doc.GetNode("a>0");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), "xz");
    const XMLNodeList* b = a->GetNodeList("b");
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->size(), 1u);
    EXPECT_EQ((*b)[0].text(), "y");
}

// How the character rules read attributes, including the ones the language files must avoid.
TEST(XMLParser, AttributeRules) {
    struct Case {
        const char* document;
        const char* path;
        const char* expected;  // "<none>" when the path yields no text
    } cases[] = {
        {"<r><a v=\"1\" w=\"two words\" /></r>", "r>0>a>0>@w", "two words"},
        {"<r><a v=\"1\" w=\"2\"/></r>", "r>0>a>0>@v", "1"},
        {"<r><a flag>t</a></r>", "r>0>a>0>@flag", ""},       // value-less in a start tag
        {"<r><a v=abc>t</a></r>", "r>0>a>0>@v", ""},         // unquoted value
        {"<r><a v='1'>t</a></r>", "r>0>a>0>@v", ""},         // single quotes mean nothing
        {"<r><a v=\"x>y\">t</a></r>", "r>0>a>0>@v", "x>y"},  // ">" inside quotes
        {"<r><a v=\"&amp;\"/></r>", "r>0>a>0>_text", ""},    // entities stay as written
        {"<r><a v=\"&amp;\" /></r>", "r>0>a>0>@v", "&amp;"},
        {"<r><a/>t</r>", "r>0>a/>0>_text", "t"},  // no space: "a/" opens an element
        {"<r><a\tv=\"1\">t</a></r>", "r>0>a\tv=\"1\">0>_text", "t"},  // a tab is part of the name
    };
    for (const Case& c : cases) {
        XMLNode doc = ParseOk(c.document);
        EXPECT_EQ(ValueOf(doc, c.path), c.expected) << c.document;
    }
    XMLNode flag = ParseOk("<r><a flag /></r>");
    const XMLValue* value = flag.GetNode("r>0>a>0")->Find("@flag");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->flag(), std::optional<bool>(true));
    EXPECT_EQ(flag.GetValue("r>0>a>0>@flag"), std::nullopt);  // true is not a text
}

TEST(XMLParser, CommentsInstructionsAndCData) {
    // The text is collected in pieces: "a", "b", the CDATA content with its outer spaces, "c" and
    // "d". The comment, the instruction and the DOCTYPE add nothing, and the tag inside the
    // comment creates no child.
    XMLNode doc = ParseOk(
        "<?xml version=\"1.0\"?><r>a<!-- <x>not an element</x> -->b"
        "<![CDATA[ 1 < 2 & <y> ]]>c<?pi stuff?>d<!DOCTYPE r --></r>");
    EXPECT_EQ(ValueOf(doc, "r>0>_text"), "ab 1 < 2 & <y> cd");
    EXPECT_EQ(doc.GetNode("r>0")->size(), 2u);  // only "_text" and "_name"
}

TEST(XMLParser, RejectsWhatItCannotRepresent) {
    std::string deep;
    for (int i = 0; i < 4097; ++i)
        deep += "<a>";
    struct Case {
        std::string document;
        const char* fragment;
    } cases[] = {
        {"<r></r></r>", "closing tag </r> at the top level"},
        {"</r>", "at the top level"},
        {"< />", "self-closing"},
        {"<r><_text>x</_text></r>", "may not be named \"_text\""},
        {"<r><_name /></r>", "may not be named \"_name\""},
        {"<r sid=\"1\"><@sid /></r>", "name of an attribute"},
        {deep, "nested deeper than 4096"},
    };
    for (const Case& c : cases) {
        game::XMLParseResult result = XMLParser::TryParse(c.document);
        EXPECT_FALSE(result.ok()) << c.document;
        EXPECT_NE(result.error.find(c.fragment), std::string::npos) << result.error;
        EXPECT_EQ(result.root.size(), 1u);  // an empty document: only "_text"
    }
    std::string deepest;
    for (int i = 0; i < 4096; ++i)
        deepest += "<a>";
    EXPECT_TRUE(XMLParser::TryParse(deepest).ok());  // the limit itself is allowed

    engine::ScopedLogCapture log;
    XMLNode empty = XMLParser::Parse("<r>\n</r>\n</r>");
    EXPECT_TRUE(log.Contains("XML error at line 3", engine::LogLevel::Error));
    EXPECT_FALSE(empty.Contains("r"));
}

// A document cut off inside a construct keeps what was complete before it, drops the part that
// never ended and says so.
TEST(XMLParser, CutOffInputKeepsWhatWasComplete) {
    struct Case {
        const char* document;
        const char* path;
        const char* expected;  // "<none>" when the path yields no text
        const char* warning;
    } cases[] = {
        {"<r>a<!-- never closed", "r>0>_text", "", "unterminated comment"},
        {"<r>a<![CDATA[ never closed", "r>0>_text", "", "unterminated CDATA section"},
        {"<?xml", "r", "<none>", "unterminated processing instruction"},
        {"<r><a w=\"1\" v=\"cut", "r>0>a>0>@w", "1", "2 element(s) still open"},
        {"<r><a w=\"1\" v=\"cut", "r>0>a>0>@v", "<none>", "still open"},
        {"<r><a v=\"whole\"", "r>0>a>0>@v", "whole", "still open"},
        {"<r><a>x</a><b", "r>0>a>0>_text", "x", "still open"},
    };
    for (const Case& c : cases) {
        engine::ScopedLogCapture log;
        XMLNode doc = ParseOk(c.document);
        EXPECT_EQ(ValueOf(doc, c.path), c.expected) << c.document;
        EXPECT_TRUE(log.Contains(c.warning, engine::LogLevel::Warning)) << c.document;
    }
    EXPECT_EQ(ParseOk("<?xml").size(), 1u);  // nothing but "_text"
}

TEST(XMLParser, HostileInputStaysBounded) {
    // A huge attribute value and thousands of distinct attributes and child names on one node.
    std::string big = "<r v=\"" + std::string(1 << 20, 'x') + "\"";
    for (int i = 0; i < 20000; ++i)
        big += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    big += ">";
    for (int i = 0; i < 20000; ++i)
        big += "<c" + std::to_string(i) + " />";
    big += "</r>";
    XMLNode doc = ParseOk(big);
    const XMLNode* r = doc.GetNode("r>0");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetValue("@v")->size(), std::size_t{1} << 20);
    EXPECT_EQ(ValueOf(*r, "@a19999"), "19999");
    EXPECT_NE(r->GetNodeList("c12345"), nullptr);
    EXPECT_EQ(r->size(), 2u + 1u + 20000u + 20000u);
}

TEST(XMLNode, PathResolution) {
    XMLNode doc = ParseOk("<r><e id=\"0\" /><e id=\"1\">t</e></r>");
    EXPECT_EQ(doc.GetNodeList("r>0>e")->size(), 2u);
    EXPECT_EQ(doc.GetNode("r>0>e>1")->text(), "t");
    EXPECT_EQ(ValueOf(doc, "r>0>e>1>@id"), "1");
    EXPECT_EQ(doc.GetNode("r>0>e"), nullptr);      // a list, not a node
    EXPECT_EQ(doc.GetNodeList("r>0>x"), nullptr);  // no such key
    EXPECT_EQ(doc.GetValue(""), std::nullopt);

    engine::ScopedLogCapture log;
    // Indices start at zero, so 2 is the first one past a list of two.
    EXPECT_EQ(doc.GetNode("r>0>e>2"), nullptr);
    EXPECT_TRUE(log.Contains("beyond a list of 2", engine::LogLevel::Error));
    EXPECT_EQ(doc.GetNode("r>first"), nullptr);
    EXPECT_TRUE(log.Contains("bad list index \"first\"", engine::LogLevel::Error));
    // A path that runs into a text stops there and yields that text.
    EXPECT_EQ(ValueOf(doc, "r>0>e>1>@id>more"), "1");
    EXPECT_TRUE(
        log.Contains("xml path search truncated. Wanted: r>0>e>1>@id>more got: >r>0>e>1>@id"));
}

TEST(XMLNode, ValuesOutliveTheirDocument) {
    // Declared outside the block so that they are read after the document is gone, which works
    // only if nodes and lists are deep copies.
    XMLNode kept;
    std::optional<XMLNode> popped;
    {
        XMLNode doc = ParseOk("<r><e>first</e><e>second</e></r>");
        kept = *doc.GetNode("r>0>e>0");
        XMLNodeList list = *doc.GetNodeList("r>0>e");
        // Pop takes from the end of the copied list, so it yields "second" and leaves one element.
        popped = list.Pop();
        EXPECT_EQ(list.size(), 1u);
    }
    EXPECT_EQ(kept.text(), "first");
    ASSERT_TRUE(popped);
    EXPECT_EQ(popped->text(), "second");

    XMLNodeList list;
    EXPECT_EQ(list.Pop(), std::nullopt);
    XMLNode made;
    made.Set("_text", std::string("made by hand"));
    made.Set("@on", true);
    // Pushes a copy because the node is used again; the next line may move it, and the final
    // comparison shows that both ended up equal.
    list.Push(made);
    // The key "extra" does not exist yet; List creates an empty list there and returns it for
    // filling.
    kept.List("extra").Push(std::move(made));
    EXPECT_EQ(ValueOf(kept, "extra>0>_text"), "made by hand");
    EXPECT_TRUE(kept.GetNode("extra>0") != nullptr && *kept.GetNode("extra>0") == list[0]);
}

TEST(XMLNodeList, AListTakenFromItsDocumentCanBeEmptiedAndGrown) {
    // A document's lists live in its storage; one moved out of the document keeps working after
    // the document is gone, also once its last node (which kept the storage alive) is popped.
    XMLNodeList kept;
    {
        XMLNode doc = ParseOk("<r><e>1</e><e>2</e><e>3</e></r>");
        kept = std::move(doc.List("r")[0].List("e"));
    }
    ASSERT_EQ(kept.size(), 3u);
    XMLNode extra;
    extra.Set("_text", "4");
    kept.Push(extra);  // past the slots the document gave it
    EXPECT_EQ(kept.back().text(), "4");
    while (kept.Pop()) {
    }
    EXPECT_TRUE(kept.empty());
    kept.Push(extra);
    EXPECT_EQ(kept[0].text(), "4");
}

TEST(XMLNode, NodesMovedOutOfOrBetweenDocumentsKeepTheirTexts) {
    // A parsed document goes without visiting its nodes; what was moved out of it, or into it
    // from another document, must still hold its own texts.
    XMLNode moved;
    XMLNodeList list;
    {
        XMLNode doc = ParseOk("<r><e>first<c>inner</c></e><e>second</e><f>x</f></r>");
        XMLNode other = ParseOk("<o a=\"from the other\"><p>deep</p></o>");
        moved = std::move(doc.List("r")[0].List("e")[0]);
        list = std::move(doc.List("r")[0].List("f"));
        doc.List("r")[0].List("e").Push(std::move(other));
        EXPECT_EQ(ValueOf(doc, "r>0>e>2>o>0>@a"), "from the other");
    }
    EXPECT_EQ(moved.text(), "first");
    EXPECT_EQ(ValueOf(moved, "c>0>_text"), "inner");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].text(), "x");

    // An edited deep document is still taken apart without recursing once per level.
    std::string deep;
    for (int i = 0; i < 4096; ++i)
        deep += "<a>";
    XMLNode doc = ParseOk(deep);
    doc.List("a")[0].Set("@edited", true);
}

TEST(XMLValue, KindsStayApartAndCopiesOfListsAreTheirOwn) {
    const XMLValue empty;
    EXPECT_EQ(empty.text(), std::optional<std::string_view>(""));
    EXPECT_EQ(XMLValue::Flag(true).flag(), std::optional<bool>(true));
    EXPECT_EQ(XMLValue::Flag(true).text(), std::nullopt);
    EXPECT_EQ(XMLValue::Text("1").flag(), std::nullopt);
    EXPECT_EQ(XMLValue::List().text(), std::nullopt);
    EXPECT_FALSE(XMLValue::Text("1") == XMLValue::Flag(true));
    EXPECT_FALSE(XMLValue::Flag(false) == empty);
    EXPECT_FALSE(XMLValue::List() == empty);
    EXPECT_TRUE(XMLValue::Text("ab") == XMLValue::Text(std::string("ab")));

    XMLValue list = XMLValue::List();
    XMLNode node;
    node.Set("_text", "one");
    list.list()->Push(node);
    XMLValue copy = list;
    copy.list()->Push(node);
    EXPECT_EQ(list.list()->size(), 1u);
    EXPECT_FALSE(copy == list);
    copy = XMLValue::Text("now a text");
    EXPECT_EQ(copy.list(), nullptr);
    list = std::move(copy);
    EXPECT_EQ(list.text(), std::optional<std::string_view>("now a text"));
}
