#include "loca/XMLParser.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "loca/XMLStorage.h"
#include "platform/Log.h"

namespace game {

namespace {

// A run of characters taken from the document. Most runs (a text, a name, a value) are one
// contiguous slice of the input and stay a view; a run interrupted by markup, such as a text
// with a comment in the middle, is copied once it stops being contiguous.
class Collected {
  public:
    // Inline: it runs for nearly every text and name, and nearly always extends the view.
    void Append(const char* data, std::size_t length) {
        if (length == 0)
            return;
        if (!owning_) {
            if (view_.empty()) {
                view_ = std::string_view(data, length);
                return;
            }
            if (view_.data() + view_.size() == data) {
                view_ = std::string_view(view_.data(), view_.size() + length);
                return;
            }
        }
        AppendCopied(data, length);
    }
    bool empty() const { return owning_ ? owned_.empty() : view_.empty(); }
    bool contiguous() const { return !owning_; }
    std::string_view view() const { return owning_ ? std::string_view(owned_) : view_; }
    void Clear() {
        view_ = {};
        owned_.clear();
        owning_ = false;
    }

  private:
    [[gnu::noinline]] void AppendCopied(const char* data, std::size_t length) {
        if (!owning_) {
            owned_.assign(view_);
            owning_ = true;
        }
        owned_.append(data, length);
    }

    std::string_view view_;
    std::string owned_;
    bool owning_ = false;
};

// Characters that end a tag name, and those that end an attribute name, in the shortcut for
// ordinary tags. The character 0 ends both: the text is kept in a std::string, which has one
// after its end, so the scans need no bounds check (a 0 inside the text sends the tag to the
// rules).
constexpr auto kEndsName = [] {
    std::array<bool, 256> ends{};
    for (unsigned char c : {' ', '>', '<', '\0'})
        ends[c] = true;
    return ends;
}();
constexpr auto kEndsAttributeName = [] {
    std::array<bool, 256> ends{};
    for (unsigned char c : {' ', '=', '>', '/', '<', '"', '\0'})
        ends[c] = true;
    return ends;
}();

bool Ends(const std::array<bool, 256>& table, char c) {
    return table[static_cast<unsigned char>(c)];
}

// The first position at or after `from` holding `a` or `b`, or `size`.
std::size_t FindEither(const char* s, std::size_t from, std::size_t size, char a, char b) {
    for (std::size_t i = from; i < size; ++i)
        if (s[i] == a || s[i] == b)
            return i;
    return size;
}

// Most runs between markup (indentation, attribute values) are short: they are looked at here
// before a call to memchr would pay off.
std::size_t FindChar(const char* s, std::size_t from, std::size_t size, char c) {
    constexpr std::size_t kLookedAtFirst = 8;
    const std::size_t near = std::min(size, from + kLookedAtFirst);
    for (std::size_t i = from; i < near; ++i)
        if (s[i] == c)
            return i;
    if (near == size)
        return size;
    const void* hit = std::memchr(s + near, c, size - near);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - s) : size;
}

// Equal names. Keys and names are short, and most compared ones differ in their length or first
// character: that is checked before a call to memcmp.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    if (a.empty() || a.data() == b.data())
        return true;
    if (a.front() != b.front())
        return false;
    if (a.size() <= 16) {
        for (std::size_t i = 1; i < a.size(); ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }
    return std::memcmp(a.data() + 1, b.data() + 1, a.size() - 1) == 0;
}

}  // namespace

// The state machine. Each position is handled by the first rule that applies, in this order:
// inside a processing instruction, "<?", inside a comment, "<!", inside CDATA, a tag name, the
// end of a self-closing tag, the end of a tag, an attribute name, an attribute value, the start
// of an attribute, and plain text. The fast paths at the top of the loop skip runs of characters
// that no rule but "append" would look at.
class XMLReader {
  public:
    explicit XMLReader(std::string content, bool quickTags = true)
        : storage_(XMLStorage::Ref::Make(std::move(content))),
          content_(storage_->source()),
          quickTags_(quickTags) {}

    XMLParseResult Run() {
        XMLParseResult result;
        result.root = XMLNode::DocumentRoot(storage_, 4);
        result.root.Append("_text", XMLValue());
        open_.push_back(Open{&result.root});
        // Every text is a part of the document, and a value's text has a 32-bit length.
        const bool ok = content_.size() <= XMLValue::kMaxTextSize
                            ? Scan()
                            : Fail(0, "the document is larger than 4 GiB");
        if (!ok) {
            XMLParseResult failure;
            failure.root = XMLNode::DocumentRoot(storage_, 1);
            failure.root.Append("_text", XMLValue());
            failure.error = std::move(error_);
            return failure;
        }
        if (meta_ || comment_ || cdata_) {
            engine::Log::Warning(std::string("XML document ends inside an unterminated ") +
                                 (meta_      ? "processing instruction"
                                  : comment_ ? "comment"
                                             : "CDATA section"));
        } else if (open_.size() > 1) {
            engine::Log::Warning("XML document ends with " + std::to_string(open_.size() - 1) +
                                 " element(s) still open");
        }
        while (!open_.empty())
            CloseCurrent();
        return result;
    }

  private:
    // An element whose closing tag has not been seen yet. Its text is a view of the document as
    // long as it is one run; a second run starts a joined copy, finished when the element closes.
    struct Open {
        XMLNode* node;
        bool joining = false;  // its text is being joined in joined_ of its level
        // The entry of the node that holds its latest child's list.
        std::uint32_t lastChildEntry = std::numeric_limits<std::uint32_t>::max();
    };

    char At(std::size_t k) const { return k < content_.size() ? content_[k] : '\0'; }
    XMLNode& current() { return *open_.back().node; }

    bool Scan() {
        const char* s = content_.data();
        const std::size_t n = content_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (meta_) {
                i = FindChar(s, i, n, '?');
                if (i == n)
                    break;
                if (At(i + 1) == '>') {
                    meta_ = false;
                    ++i;
                }
                continue;
            }
            if (comment_) {
                i = FindEither(s, i, n, '-', '<');
            } else if (cdata_) {
                std::size_t j = FindEither(s, i, n, ']', '<');
                text_.Append(s + i, j - i);
                i = j;
            } else if (!inElement_) {
                std::size_t j = i == nextMarkupFrom_ ? nextMarkup_ : FindChar(s, i, n, '<');
                text_.Append(s + i, j - i);
                i = j;
                if (i < n && quickTags_ && name_.empty()) {
                    switch (CommonTag(i)) {
                        case Tag::kDone:
                            continue;
                        case Tag::kRejected:
                            return false;
                        case Tag::kOther:
                            break;
                    }
                }
            } else if (quoted_) {
                std::size_t j = FindChar(s, i, n, '"');
                attrValue_.Append(s + i, j - i);
                i = j;
            } else if (collectingName_) {
                std::size_t j = i;
                while (j < n && s[j] != ' ' && s[j] != '>' && s[j] != '<')
                    ++j;
                name_.Append(s + i, j - i);
                i = j;
            } else if (collectingAttrName_) {
                std::size_t j = i;
                while (j < n && s[j] != ' ' && s[j] != '=' && s[j] != '>' && s[j] != '/' &&
                       s[j] != '<')
                    ++j;
                attrName_.Append(s + i, j - i);
                i = j;
            }
            if (i >= n)
                break;

            const char c = s[i];
            if (!quoted_ && c == '<' && At(i + 1) == '?') {
                meta_ = true;
                continue;
            }
            if (comment_) {
                if (c == '-' && At(i + 1) == '>' && i > 0 && s[i - 1] == '-') {
                    comment_ = false;
                    ++i;
                }
                continue;
            }
            if (!quoted_ && c == '<' && At(i + 1) == '!') {
                if (n > i + 9 && content_.compare(i, 9, "<![CDATA[") == 0) {
                    cdata_ = true;
                    i += 8;
                } else {
                    comment_ = true;
                }
                continue;
            }
            if (cdata_) {
                if (c == ']' && At(i + 1) == ']' && At(i + 2) == '>') {
                    cdata_ = false;
                    i += 2;
                } else {
                    text_.Append(s + i, 1);
                }
                continue;
            }
            if (inElement_) {
                if (!InElement(c, i))
                    return false;
                continue;
            }
            if (c == '<') {
                inElement_ = true;
                collectingName_ = true;
            } else {
                text_.Append(s + i, 1);
            }
        }
        return true;
    }

    enum class Tag { kDone, kRejected, kOther };

    // The tags of ordinary documents, `<name>`, `</name>`, `<name a="v" b="w">` and
    // `<name a="v" />`, handled in one go with the same effects the character rules have on
    // them. Anything else (comments, instructions, value-less or unquoted attributes, odd
    // characters in names, more than kMaxQuickAttributes attributes, a tag cut off by the end of
    // the text) is left to the rules: kOther, with nothing changed. On kDone, i is at the tag's
    // last character.
    static constexpr std::size_t kMaxQuickAttributes = 8;

    Tag CommonTag(std::size_t& i) {
        const char* s = content_.data();
        const std::size_t n = content_.size();
        std::size_t p = i + 1;
        if (p >= n || s[p] == '?' || s[p] == '!')
            return Tag::kOther;
        std::size_t nameStart = p;
        while (!Ends(kEndsName, s[p]))
            ++p;
        if (s[p] == '\0' || p == nameStart || s[p] == '<')
            return Tag::kOther;
        std::string_view name(s + nameStart, p - nameStart);

        // Offsets only, left uninitialised: this runs for every tag.
        struct Attribute {
            std::size_t name, nameEnd, value, valueEnd;
        };
        Attribute attributes[kMaxQuickAttributes];
        std::size_t count = 0;
        bool selfClosing = false;
        if (s[p] == ' ') {
            while (true) {
                while (s[p] == ' ')
                    ++p;
                if (p >= n)
                    return Tag::kOther;
                if (s[p] == '>')
                    break;
                if (s[p] == '/') {
                    if (p + 1 < n && s[p + 1] == '>') {
                        selfClosing = true;
                        ++p;
                        break;
                    }
                    return Tag::kOther;
                }
                std::size_t attrStart = p;
                while (!Ends(kEndsAttributeName, s[p]))
                    ++p;
                if (p + 1 >= n || p == attrStart || s[p] != '=' || s[p + 1] != '"' ||
                    count == kMaxQuickAttributes)
                    return Tag::kOther;
                std::size_t valueStart = p + 2;
                std::size_t valueEnd = FindChar(s, valueStart, n, '"');
                if (valueEnd == n)
                    return Tag::kOther;
                attributes[count++] = {attrStart, p, valueStart, valueEnd};
                p = valueEnd + 1;
            }
        }

        // The same steps the rules take: the name ends the element's opening (or closes the
        // current one), then each attribute is stored, then ">" or " />".
        // An element whose text runs up to a closing tag has no children: like a self-closing
        // one, it is complete with its attributes. The position found is kept for the scan.
        bool complete = selfClosing;
        if (!selfClosing && name.front() != '/') {
            nextMarkupFrom_ = p + 1;
            nextMarkup_ = FindChar(s, p + 1, n, '<');
            complete = nextMarkup_ + 1 < n && s[nextMarkup_ + 1] == '/';
        }
        bool ok = name.front() == '/'
                      ? CloseElement(i, name)
                      : OpenElement(i, name,
                                    complete ? std::optional(static_cast<std::uint32_t>(count))
                                             : std::nullopt);
        text_.Clear();
        if (!ok)
            return Tag::kRejected;
        for (std::size_t k = 0; k < count; ++k) {
            const Attribute& a = attributes[k];
            const std::string_view attrName(s + a.name, a.nameEnd - a.name);
            const std::string_view value(s + a.value, a.valueEnd - a.value);
            bool repeated = false;
            for (std::size_t j = 0; j < k && !repeated; ++j)
                repeated = SameName(std::string_view(s + attributes[j].name,
                                                     attributes[j].nameEnd - attributes[j].name),
                                    attrName);
            if (repeated || name.front() == '/') {
                // A repeated attribute replaces the first; a closing tag's attributes go to the
                // element it returns to. The general step does both.
                attrName_.Append(attrName.data(), attrName.size());
                StoreAttribute(XMLValue::Text(value));
            } else {
                // A new element has no other keys of this form yet, and room for them.
                current().AppendTextInRoom(AttributeKey(attrName), value);
            }
        }
        if (selfClosing) {
            if (open_.size() <= 1) {
                Fail(p, "a self-closing tag \"/>\" with no open element");
                return Tag::kRejected;
            }
            CloseCurrent();
        }
        i = p;
        return Tag::kDone;
    }

    // Inside a tag, at position i; false when the document is rejected.
    bool InElement(char c, std::size_t& i) {
        const char* s = content_.data();
        if (collectingName_) {
            if (c != ' ' && c != '>') {
                name_.Append(s + i, 1);
                return true;
            }
            collectingName_ = false;
            if (c == '>')
                inElement_ = false;
            if (name_.empty()) {
                // "< a" and "<>": the terminator becomes the name and name collection stops.
                name_.Append(s + i, 1);
                return true;
            }
            bool closing = name_.view().front() == '/';
            if (!(closing ? CloseElement(i, name_.view())
                          : OpenElement(i, Kept(name_), std::nullopt)))
                return false;
            name_.Clear();
            text_.Clear();
            return true;
        }
        if (!quoted_ && c == '/' && At(i + 1) == '>') {
            if (!attrName_.empty()) {
                if (attrValue_.empty())
                    StoreAttribute(XMLValue::Flag(true));
                else
                    StoreAttribute(XMLValue::Text(Kept(attrValue_)));
            }
            EndTag();
            if (open_.size() <= 1)
                return Fail(i, "a self-closing tag \"/>\" with no open element");
            CloseCurrent();
            ++i;
            return true;
        }
        if (!quoted_ && c == '>') {
            if (!attrName_.empty())
                StoreAttribute(XMLValue::Text(Kept(attrValue_)));
            EndTag();
            return true;
        }
        if (collectingAttrName_) {
            if (c == ' ' || c == '=') {
                collectingAttrName_ = false;
                collectingAttrValue_ = true;
            } else {
                attrName_.Append(s + i, 1);
            }
            return true;
        }
        if (collectingAttrValue_) {
            if (c == '"') {
                if (quoted_) {
                    StoreAttribute(XMLValue::Text(Kept(attrValue_)));
                    collectingAttrValue_ = false;
                    quoted_ = false;
                } else {
                    quoted_ = true;
                }
            } else if (quoted_) {
                attrValue_.Append(s + i, 1);
            } else if (c == ' ') {
                StoreAttribute(XMLValue());
                collectingAttrValue_ = false;
            }
            return true;
        }
        if (c != ' ') {
            collectingAttrName_ = true;
            attrName_.Clear();
            attrName_.Append(s + i, 1);
            attrValue_.Clear();
            quoted_ = false;
        }
        return true;
    }

    // A collected run as a view that lives in the storage: the document itself when the run is
    // one slice of it, otherwise a copy.
    std::string_view Kept(const Collected& run) {
        return run.contiguous() ? run.view() : storage_->Keep(run.view());
    }

    // Stores the pending attribute on the current node and empties the attribute buffers.
    void StoreAttribute(XMLValue&& value) {
        XMLNode& node = current();
        std::string_view name = attrName_.view();
        bool stored = false;
        // The key is "@" + name; look for it without building it first.
        for (std::uint32_t k = 0; k < node.size_ && !node.index_; ++k) {
            std::string_view key = node.entries_[k].key;
            if (key.size() == name.size() + 1 && key[0] == '@' && SameName(key.substr(1), name)) {
                node.entries_[k].value = std::move(value);
                stored = true;
                break;
            }
        }
        if (!stored) {
            std::string_view key = AttributeKey(name);
            if (XMLValue* existing = node.index_ ? node.FindMutable(key) : nullptr)
                *existing = std::move(value);
            else
                node.Append(key, std::move(value));
        }
        attrName_.Clear();
        attrValue_.Clear();
    }

    // "@" + `name` in the storage. The same few attribute names come back on element after
    // element, so keys are remembered, in a small table by a hash of their length and first,
    // middle and last characters (each in one of two neighbouring places), and shared.
    std::string_view AttributeKey(std::string_view name) {
        std::uint32_t hash = static_cast<std::uint32_t>(name.size()) * 0x9E3779B1u;
        if (!name.empty()) {
            auto at = [&](std::size_t k) { return static_cast<unsigned char>(name[k]); };
            hash ^= at(0) * 0x85EBCA77u ^ at(name.size() / 2) * 0xC2B2AE3Du ^
                    at(name.size() - 1) * 0x27D4EB2Fu;
        }
        const std::size_t slot = (hash >> 16) % std::size(knownKeys_);
        const std::size_t neighbour = (slot + 1) % std::size(knownKeys_);
        for (std::size_t at : {slot, neighbour}) {
            const std::string_view known = knownKeys_[at];
            if (known.size() == name.size() + 1 && SameName(known.substr(1), name))
                return known;
        }
        std::string_view& place = knownKeys_[knownKeys_[slot].empty() ? slot : neighbour];
        place = storage_->Keep('@', name);
        return place;
    }

    void EndTag() {
        inElement_ = false;
        collectingAttrName_ = false;
        collectingAttrValue_ = false;
        attrName_.Clear();
        attrValue_.Clear();
    }

    // Adds the collected text to the current element's own text.
    void FlushText() {
        if (text_.empty())
            return;
        Open& open = open_.back();
        XMLValue& ownValue = open.node->entries_[0].value;
        const std::string_view own = ownValue.textView();
        if (open.joining) {
            Joined(open_.size() - 1).append(text_.view());
        } else if (own.empty()) {
            ownValue.SetText(Kept(text_));
        } else {
            std::string& joined = Joined(open_.size() - 1);
            joined.assign(own);
            joined.append(text_.view());
            open.joining = true;
        }
    }

    // Moves a joined text into the storage once its element is complete.
    void FinishText(Open& open, std::size_t level) {
        if (!open.joining)
            return;
        std::string& joined = Joined(level);
        open.node->entries_[0].value.SetText(storage_->Keep(joined));
        joined.clear();
        open.joining = false;
    }

    // The buffer in which the text of the element open at `level` is joined; kept from element
    // to element so that joining allocates only while the buffers grow.
    std::string& Joined(std::size_t level) {
        if (joined_.size() <= level)
            joined_.resize(level + 1);
        return joined_[level];
    }

    // Opens a child of the current element named `name`, a view that lives in the storage. A
    // child that is known to be complete with `attributes` attributes (a self-closing tag) gets
    // a table of that size in the storage; any other is built in its level's scratch table and
    // moved into the storage, at its size, when it closes.
    bool OpenElement(std::size_t at, std::string_view name,
                     std::optional<std::uint32_t> attributes) {
        if (name == "_text" || name == "_name")
            return Fail(at, "an element may not be named \"" + std::string(name) + "\"");
        if (open_.size() > XMLParser::kMaxDepth)
            return Fail(at, "elements nested deeper than " + std::to_string(XMLParser::kMaxDepth) +
                                " levels");
        Open& open = open_.back();
        XMLNode& parent = *open.node;
        XMLNodeList* list = nullptr;
        std::string_view keptName;
        // Siblings mostly share their name (the entries of a table): try the last one's first.
        if (open.lastChildEntry < parent.size_ &&
            SameName(parent.entries_[open.lastChildEntry].key, name)) {
            list = parent.entries_[open.lastChildEntry].value.list();
            keptName = parent.entries_[open.lastChildEntry].key;
        } else if (const std::uint32_t entry = EntryIndex(parent, name); entry < parent.size_) {
            list = parent.entries_[entry].value.list();
            if (list == nullptr)
                return Fail(at, "element <" + std::string(name) +
                                    "> has the name of an attribute of its parent");
            open.lastChildEntry = entry;
            keptName = parent.entries_[entry].key;
        }
        if (list == nullptr) {
            keptName = name;
            list = &parent.AppendList(keptName);
            open.lastChildEntry = parent.size_ - 1;
        }
        FlushText();
        if (list->size() == list->capacity())
            GrowInStorage(*list, at);
        // Made in its slot: a node moved in would hold the storage, which is the root's to hold.
        XMLNode* slot = &list->nodes_[list->size_];
        XMLNode& child =
            attributes ? *new (slot) XMLNode(*storage_, 2 + *attributes)
                       : *new (slot) XMLNode(*storage_, Scratch(open_.size()), kScratchEntries);
        ++list->size_;
        child.StartElement(keptName);
        open_.push_back(Open{&child});
        return true;
    }

    // Ends the current element: its joined text and its table go into the storage.
    void CloseCurrent() {
        Open& open = open_.back();
        const std::size_t level = open_.size() - 1;
        FinishText(open, level);
        XMLNode& node = *open.node;
        if (level < scratch_.size() && node.entries_ == Scratch(level)) {
            auto* table = static_cast<XMLNode::Entry*>(
                storage_->Allocate(sizeof(XMLNode::Entry) * node.size_, alignof(XMLNode::Entry)));
            for (std::uint32_t k = 0; k < node.size_; ++k) {
                XMLNode::Entry& from = node.entries_[k];
                // A text or a flag is copied and needs no ending; only a list is moved.
                if (from.value.isList())
                    RelocateList(from, &table[k]);
                else
                    new (&table[k]) XMLNode::Entry{from.key, XMLValue(from.value.text_)};
            }
            node.entries_ = table;
            node.capacity_ = node.size_;
        }
        open_.pop_back();
    }

    // Moves a list entry of a scratch table into `to`, its nodes staying where they are. The
    // entry left behind is empty and needs no ending either.
    static void RelocateList(XMLNode::Entry& from, XMLNode::Entry* to) {
        XMLNodeList& source = from.value.list_;
        auto* moved = new (to) XMLNode::Entry{from.key, XMLValue::List()};
        XMLNodeList& target = moved->value.list_;
        target.nodes_ = std::exchange(source.nodes_, nullptr);
        target.size_ = std::exchange(source.size_, 0);
        target.head_ = std::exchange(source.head_, XMLNodeList::kListMark);
    }

    // The scratch table of an element open at `level` (the root is level 0). An element with
    // more keys than it holds moves to a growing table in the storage, as any node does.
    static constexpr std::uint32_t kScratchEntries = 16;
    XMLNode::Entry* Scratch(std::size_t level) {
        while (scratch_.size() <= level)
            scratch_.push_back(std::make_unique_for_overwrite<std::byte[]>(sizeof(XMLNode::Entry) *
                                                                           kScratchEntries));
        return reinterpret_cast<XMLNode::Entry*>(scratch_[level].get());
    }

    // Where `key` is among the node's entries; its size when it is not.
    static std::uint32_t EntryIndex(const XMLNode& node, std::string_view key) {
        if (node.index_) {
            const auto it = node.index_->find(key);
            return it == node.index_->end() ? node.size_ : it->second;
        }
        for (std::uint32_t i = 0; i < node.size_; ++i)
            if (SameName(node.entries_[i].key, key))
                return i;
        return node.size_;
    }

    // A full list of the document gets new slots in the storage: twice as many, or for a long
    // list an estimate of its final length. The old slots stay in the storage unused.
    void GrowInStorage(XMLNodeList& list, std::size_t at) {
        std::size_t capacity = list.size() >= kListsGrownByEstimate
                                   ? EstimatedLength(list, at)
                                   : std::max<std::size_t>(1, list.size() * 2);
        capacity = std::min<std::size_t>(capacity, XMLNodeList::kCapacityMask);
        auto* slots =
            static_cast<XMLNode*>(storage_->Allocate(sizeof(XMLNode) * capacity, alignof(XMLNode)));
        if (list.nodes_ == nullptr) {
            // A new list: nothing to move.
            list.nodes_ = slots;
            list.SetCapacity(static_cast<std::uint32_t>(capacity), true);
            return;
        }
        list.MoveInto(slots, static_cast<std::uint32_t>(capacity), true);
    }

    // Long lists, such as the entries of a string table, are usually most of their document.
    // Rather than doubling (and moving every node each time), a full list grows to the length it
    // would reach if it went on to the end of the text as densely as it has so far. Room that
    // stays unused is never touched, so it costs address space only.
    static constexpr std::size_t kListsGrownByEstimate = 64;

    std::size_t EstimatedLength(const XMLNodeList& list, std::size_t at) const {
        double perByte =
            static_cast<double>(list.size()) / static_cast<double>(std::max<std::size_t>(at, 1));
        double estimate = perByte * static_cast<double>(content_.size()) * 1.0625 + 16.0;
        double atLeast = 2.0 * static_cast<double>(list.size());
        double atMost = static_cast<double>(XMLNodeList::kCapacityMask);
        return static_cast<std::size_t>(std::min(std::max(estimate, atLeast), atMost));
    }

    bool CloseElement(std::size_t at, std::string_view name) {
        FlushText();
        if (open_.size() <= 1)
            return Fail(at, "closing tag <" + std::string(name) +
                                "> at the top level, with no open element");
        CloseCurrent();
        return true;
    }

    bool Fail(std::size_t at, std::string message) {
        auto upTo = content_.begin() + static_cast<std::ptrdiff_t>(std::min(at, content_.size()));
        auto line = 1 + std::count(content_.begin(), upTo, '\n');
        error_ = "XML error at line " + std::to_string(line) + ": " + std::move(message);
        return false;
    }

    XMLStorage::Ref storage_;
    std::string_view content_;
    bool quickTags_;
    std::vector<Open> open_;                             // the root first, the current element last
    std::vector<std::unique_ptr<std::byte[]>> scratch_;  // by level, see Scratch
    std::vector<std::string> joined_;                    // by level, see Joined
    // The first "<" at or after nextMarkupFrom_, when CommonTag has looked for it.
    std::size_t nextMarkupFrom_ = std::numeric_limits<std::size_t>::max();
    std::size_t nextMarkup_ = 0;
    Collected text_;
    Collected name_;
    Collected attrName_;
    Collected attrValue_;
    bool meta_ = false;
    bool comment_ = false;
    bool cdata_ = false;
    bool inElement_ = false;
    bool collectingName_ = false;
    bool collectingAttrName_ = false;
    bool collectingAttrValue_ = false;
    bool quoted_ = false;
    std::string error_;
    std::string_view knownKeys_[256];
};

XMLParseResult XMLParser::TryParse(std::string_view content) {
    return XMLReader(std::string(content)).Run();
}

XMLParseResult XMLParser::TryParseOwned(std::string content) {
    return XMLReader(std::move(content)).Run();
}

XMLParseResult XMLParser::TryParseByRules(std::string_view content) {
    return XMLReader(std::string(content), false).Run();
}

XMLNode XMLParser::Parse(std::string_view content) {
    XMLParseResult result = TryParse(content);
    if (!result.ok())
        engine::Log::Error(result.error);
    return std::move(result.root);
}

}  // namespace game
