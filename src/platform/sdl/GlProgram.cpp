/*
 * Compiles GLSL programs late and feeds them their uniforms. A GlShader asks IndexOf for the place
 * of a uniform's name and keeps the value at that place in its own array; Use links the program on
 * first need and uploads the values place by place. Names, values and looked-up locations share
 * one index, so a name must keep its place once it has one.
 */
#include "platform/sdl/GlProgram.h"

#include <GLES2/gl2.h>
#include <SDL_log.h>

#include <algorithm>

namespace platform::sdl {
namespace {

// A failed compile is only logged here. The shader is attached all the same, so the link fails
// too, and that is what Use goes by.
void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "A shader does not compile: %s", log.data());
    }
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion, and goes when the program does.
    glDeleteShader(shader);
}

void Upload(GLint location, const UniformValue& value) {
    switch (value.type) {
        case UniformValue::Type::Unset: break;
        case UniformValue::Type::Int: glUniform1i(location, value.integer); break;
        case UniformValue::Type::Float: glUniform1f(location, value.floats[0]); break;
        case UniformValue::Type::Vec4: glUniform4fv(location, 1, value.floats.data()); break;
    }
}

}  // namespace

GlProgram::GlProgram(std::string vertexSource, std::string fragmentSource)
    : vertexSource(std::move(vertexSource)), fragmentSource(std::move(fragmentSource)) {}

GlProgram::~GlProgram() {
    if (name != 0) glDeleteProgram(name);
}

size_t GlProgram::IndexOf(const char* uniform) {
    // For an unknown name this is one past the last index, which is just where emplace_back then
    // puts it.
    const size_t index = std::ranges::find(uniformNames, std::string_view(uniform)) - uniformNames.begin();
    if (index == uniformNames.size()) uniformNames.emplace_back(uniform);
    return index;
}

bool GlProgram::Use(const Matrix& projection, const Uniforms& values) {
    // A failed link leaves name set and linked false, so it is tried and logged once, not at every
    // draw.
    if (name == 0) Link();
    if (!linked) return false;

    glUseProgram(name);
    glUniformMatrix4fv(projectionLocation, 1, GL_FALSE, projection.data());
    for (size_t i = 0; i < std::min(uniformNames.size(), values.size()); ++i) {
        // Names may be added after the link, so each location is looked up when its place is first
        // reached. A name that the program does not use gives -1, which glUniform ignores.
        if (i == locations.size()) locations.push_back(glGetUniformLocation(name, uniformNames[i].c_str()));
        Upload(locations[i], values[i]);
    }
    return true;
}

void GlProgram::Link() {
    name = glCreateProgram();
    Attach(name, GL_VERTEX_SHADER, vertexSource);
    Attach(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Slots count only from the next link on, so they are bound before it.
    glBindAttribLocation(name, kPositionSlot, "a_position");
    glBindAttribLocation(name, kColorSlot, "a_color");
    glBindAttribLocation(name, kTexCoordSlot, "a_texCoord");
    glLinkProgram(name);

    GLint status = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &status);
    linked = status != GL_FALSE;
    if (!linked) return SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "A shader program does not link");
    projectionLocation = glGetUniformLocation(name, "u_mvp");
}

GlShader::GlShader(const char* vertexSource, const char* fragmentSource)
    : program(std::make_shared<GlProgram>(vertexSource, fragmentSource)) {}

void GlShader::SetUniform(const char* name, int value) { Set(name, {UniformValue::Type::Int, {}, value}); }
void GlShader::SetUniform(const char* name, float value) { Set(name, {UniformValue::Type::Float, {value}}); }
void GlShader::SetUniform(const char* name, const Color4F& value) { Set(name, {UniformValue::Type::Vec4, value}); }

void GlShader::Set(const char* name, const UniformValue& value) {
    // Uniforms has eight places: a ninth name gets index 8, and its value is dropped.
    if (const size_t index = program->IndexOf(name); index < values.size()) values[index] = value;
}

}  // namespace platform::sdl
