#pragma once
// The OpenGL entry points. On the desktop, Mesa's and every vendor's libGL export the GL 3.3
// core functions, so the prototypes are declared straight from the Khronos header and no loader
// is needed; the web build gets the same functions from OpenGL ES 3.0.

#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
#endif

#include <cstddef>

namespace desktop {

// A byte offset into the bound buffer, in the pointer form the GL takes it in.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace desktop
