/*
 * Looks up draw commands by object name with a linear scan from the back of the picture, so the
 * earliest match wins. Find returns a pointer into the vector, which is valid only until the
 * vector reallocates or drops that command.
 */
#include "platform/ui/UiDrawList.h"

namespace engine {

const UiDrawCommand* UiDrawList::Find(std::string_view objectName) const {
    const int index = IndexOf(objectName);
    return index < 0 ? nullptr : &commands[static_cast<std::size_t>(index)];
}

int UiDrawList::IndexOf(std::string_view objectName) const {
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (commands[i].objectName == objectName)
            return static_cast<int>(i);
    return -1;
}

}  // namespace engine
