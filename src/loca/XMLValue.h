#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "loca/XMLNodeList.h"

namespace game {

// A value of an XMLNode: a text ("_text", "_name", "@attribute"), the boolean true (a value-less
// attribute of a self-closing tag) or the list of the children that share a name. Texts are views
// into the node's storage and stay valid as long as the node (or a copy of it) exists.
//
// Sixteen bytes, as every key of every element holds one: a text is kept as a pointer and a
// 32-bit length, and what the value holds is told by the first word, where a list keeps its mark.
class XMLValue {
  public:
    // The longest text a value holds.
    static constexpr std::size_t kMaxTextSize = std::numeric_limits<std::uint32_t>::max();

    // The empty text.
    XMLValue() noexcept : text_{kTextMark, 0, nullptr} {}
    // `text`; std::length_error when it is longer than kMaxTextSize.
    static XMLValue Text(std::string_view text) {
        if (text.size() > kMaxTextSize)
            throw std::length_error("XML text too long");
        return XMLValue(TextRep{kTextMark, static_cast<std::uint32_t>(text.size()), text.data()});
    }
    static XMLValue Flag(bool flag) noexcept {
        return XMLValue(TextRep{kFlagMark, flag ? 1u : 0u, nullptr});
    }
    // An empty list.
    static XMLValue List() noexcept { return XMLValue(EmptyList{}); }
    // Takes the nodes of `list`, which then hold their storage.
    static XMLValue List(XMLNodeList&& list) noexcept { return XMLValue(std::move(list)); }

    // Inline for texts and flags, which the reader copies and moves by the thousand.
    XMLValue(const XMLValue& other) {
        if (other.isList())
            new (&list_) XMLNodeList(other.list_);
        else
            new (&text_) TextRep(other.text_);
    }
    XMLValue(XMLValue&& other) noexcept {
        if (other.isList())
            new (&list_) XMLNodeList(std::move(other.list_));
        else
            new (&text_) TextRep(other.text_);
    }
    XMLValue& operator=(const XMLValue& other);
    XMLValue& operator=(XMLValue&& other) noexcept;
    ~XMLValue() {
        if (isList())
            list_.~XMLNodeList();
    }

    bool isText() const { return mark() == kTextMark; }
    bool isFlag() const { return mark() == kFlagMark; }
    bool isList() const { return mark() == XMLNodeList::kListMark; }

    // The text, none when the value is not one.
    std::optional<std::string_view> text() const {
        if (!isText())
            return std::nullopt;
        return textView();
    }
    // The flag, none when the value is not one.
    std::optional<bool> flag() const {
        if (!isFlag())
            return std::nullopt;
        return text_.size != 0;
    }
    // The list, null when the value is not one.
    const XMLNodeList* list() const { return isList() ? &list_ : nullptr; }
    XMLNodeList* list() { return isList() ? &list_ : nullptr; }

    // The same kind and equal contents (lists compared node by node).
    friend bool operator==(const XMLValue& a, const XMLValue& b);

  private:
    friend class XMLReader;
    friend class XMLNode;

    static constexpr std::uint32_t kTextMark = 0;
    static constexpr std::uint32_t kFlagMark = std::uint32_t{1} << 30;

    // A text or a flag. Its first word is a mark only, laid out like a list's first word.
    struct TextRep {
        std::uint32_t head;
        std::uint32_t size;  // of a text; 0 or 1 for a flag
        const char* data;
    };

    struct EmptyList {};
    explicit XMLValue(TextRep text) noexcept : text_(text) {}
    explicit XMLValue(EmptyList) noexcept : list_() {}
    explicit XMLValue(XMLNodeList&& list) noexcept : list_(std::move(list)) {}

    // The first word is read through the text's representation whichever member is in use: both
    // begin with it (a common initial sequence).
    std::uint32_t mark() const { return text_.head & XMLNodeList::kMarkMask; }
    std::string_view textView() const { return {text_.data, text_.size}; }
    // The same text without checking that it is one; for the reader's own entries.
    void SetText(std::string_view text) {
        assert(isText() && text.size() <= kMaxTextSize);
        text_.size = static_cast<std::uint32_t>(text.size());
        text_.data = text.data();
    }

    union {
        TextRep text_;
        XMLNodeList list_;
    };
};

}  // namespace game
