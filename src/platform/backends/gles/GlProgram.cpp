/*
 * Compiles a vertex and a fragment shader, links them into one program, and leaves the id at 0
 * with a log line when a step fails. Construction and destruction both issue GL calls, so a
 * current context is needed for each.
 */
#include "platform/backends/gles/GlProgram.h"

#include <vector>

#include "platform/core/Log.h"

namespace platform::gles {

namespace {

GLuint Compile(GLenum stage, const char* source, const std::string& name) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // A log length of 0 still gives one zeroed char, so the text below stays a terminated, empty
    // string.
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, text.data());
    Log::Error("shader " + name + " does not compile: " + std::string(text.data()));
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource,
                     const std::string& name) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, name);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, name);
    // Both stages have been compiled by now even if the first failed, so one run logs the errors
    // of both.
    if (vs && fs) {
        id_ = glCreateProgram();
        glAttachShader(id_, vs);
        glAttachShader(id_, fs);
        glLinkProgram(id_);
        GLint ok = GL_FALSE;
        glGetProgramiv(id_, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            Log::Error("shader " + name + " does not link");
            glDeleteProgram(id_);
            id_ = 0;
        }
    }
    // A shader still attached to a program is only marked here; GL frees it together with the
    // program.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

}  // namespace platform::gles
