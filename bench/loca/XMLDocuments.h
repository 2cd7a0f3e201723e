#pragma once

#include <string>
#include <string_view>

// The documents the XML benchmark parses, generated so that every run reads the same bytes.
namespace bench::xml_documents {

// A string table shaped like the shipped language files: an XML declaration, a comment, one
// "root" element and thousands of "element" entries with texts in several scripts, some with
// line-break markers.
std::string LanguageFile(std::size_t targetBytes);

// A catalogue of many small elements with attributes and little text, like a file-type database:
// each entry has a comment or two, patterns, aliases and a parent, mostly as self-closing tags.
std::string ElementDense(std::size_t targetBytes);

// A large document that holds both shapes: nested records of a bill of materials (names,
// versions, hashes, licences, properties; elements inside elements) followed by a string table.
std::string Large(std::size_t targetBytes);

}  // namespace bench::xml_documents
