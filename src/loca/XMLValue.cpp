/*
 * Assigns and compares values whose union holds either a text or flag or a node list, with the
 * mark in the first word deciding which.
 */
#include "loca/XMLValue.h"

#include <new>
#include <utility>

#include "loca/XMLNode.h"

namespace game {

static_assert(sizeof(XMLValue) == 16, "every key of every element holds a value");

XMLValue& XMLValue::operator=(const XMLValue& other) {
    // The copy is finished before anything here is destroyed, so a list copy that throws leaves
    // this value unchanged.
    if (this != &other)
        *this = XMLValue(other);
    return *this;
}

XMLValue& XMLValue::operator=(XMLValue&& other) noexcept {
    if (this == &other)
        return *this;
    // `other` may lie below this value's list: it is taken before the list goes.
    XMLValue taken(std::move(other));
    // The kind may change, say from list to text, so the old member is ended and the new one built
    // in place.
    this->~XMLValue();
    if (taken.isList())
        new (&list_) XMLNodeList(std::move(taken.list_));
    else
        new (&text_) TextRep(taken.text_);
    return *this;
}

bool operator==(const XMLValue& a, const XMLValue& b) {
    if (a.mark() != b.mark())
        return false;
    if (a.isList())
        return a.list_ == b.list_;
    if (a.isFlag())
        return (a.text_.size != 0) == (b.text_.size != 0);
    return a.textView() == b.textView();
}

}  // namespace game
