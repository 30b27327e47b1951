/*
 * Turns two shader sources into one linked GL program and keeps just the program's id. Both stages
 * are compiled before either result is checked, so one run logs the errors of both; after a failed
 * compile or link the id is 0, which ok() reports.
 */
#include "engine/gl/GlProgram.h"

#include "engine/log/Log.h"

namespace engine {
namespace {

GLuint Compile(const char* name, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  const char* parts[2] = {kShaderHeader, source};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Log::Error(std::string("render: shader ") + name + " does not compile: " + log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
  const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
  const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  if (vs && fs) {
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[1024] = {};
      glGetProgramInfoLog(program_, sizeof log, nullptr, log);
      Log::Error(std::string("render: shader ") + name + " does not link: " + log);
      glDeleteProgram(program_);
      program_ = 0;
    }
  }
  // A shader attached to a living program is only marked for deletion and goes when the program
  // does, so neither id needs keeping.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

}  // namespace engine
