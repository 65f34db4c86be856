#pragma once

#include <GLES3/gl3.h>

#include <string>

namespace platform::gles {

// A linked shader program; empty (id 0) with a log line when a stage does not compile.
class GlProgram {
  public:
    GlProgram() = default;
    GlProgram(const char* vertexSource, const char* fragmentSource, const std::string& name);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint Id() const { return id_; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    // Lets go of a program whose context is gone: nothing is deleted.
    void Forget() { id_ = 0; }

  private:
    GLuint id_ = 0;
};

}  // namespace platform::gles
