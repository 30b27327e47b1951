#pragma once
// The OpenGL 3.3 core entry points. The system's libGL exports every core function, so they are
// linked directly rather than looked up at run time.

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
