/*
 * Fills the table of OpenGL pointers through the caller's lookup, in list order, and gives up at
 * the first name that comes back null.
 */
#include "platform/backends/sdl/GlFunctions.h"

namespace engine::gl {

bool Functions::Load(void* (*getProc)(const char*), const char** missing) {
// After a failure the earlier pointers stay set and the later ones are untouched; `missing` may be
// null, and the name it receives is a string literal that stays valid.
#define PUP_GL_LOAD(type, name)                         \
    name = reinterpret_cast<type>(getProc("gl" #name)); \
    if (!name) {                                        \
        if (missing)                                    \
            *missing = "gl" #name;                      \
        return false;                                   \
    }
    PUP_GL_FUNCTIONS(PUP_GL_LOAD)
#undef PUP_GL_LOAD
    return true;
}

}  // namespace engine::gl
