#pragma once
// GlProgram: a linked vertex and fragment shader, its sources given without a version line (the
// platform's kShaderHeader goes first). A shader that does not compile is a programming
// fault of this module; it is logged with GL's message and the program draws nothing.

#include <string>

#include "engine/gl/Gl.h"

namespace engine {

class GlProgram {
public:
  GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool ok() const { return program_ != 0; }
  void Use() const { glUseProgram(program_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
  GLuint program_ = 0;
};

}  // namespace engine
