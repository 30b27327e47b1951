#pragma once
// The OpenGL entry points: OpenGL 3.3 core on the desktop, OpenGL ES 3.0 (WebGL 2) in the browser.
// Both are linked directly rather than looked up at run time (the system's libGL exports every core
// function; emscripten binds the WebGL calls itself). The renderer uses only what both have.

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#endif

namespace engine {

// What every shader of the renderer starts with: its language version (and, for ES, the default
// precisions), so one source serves both.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kShaderHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
inline constexpr const char* kShaderHeader = "#version 330 core\n";
#endif

}  // namespace engine
