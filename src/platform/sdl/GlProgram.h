#pragma once

#include <string>
#include <vector>

#include "platform/Renderer.h"

namespace platform::sdl {

enum Attribute : unsigned { kPositionSlot = 0, kColorSlot = 1, kTexCoordSlot = 2 };

using Matrix = std::array<float, 16>;

struct UniformValue {
    enum class Type { Unset, Int, Float, Vec4 };

    bool operator==(const UniformValue&) const = default;

    Type type = Type::Unset;
    Color4F floats{};
    int integer = 0;
};

// A program's own uniforms, in the order in which they were first set.
using Uniforms = std::array<UniformValue, 8>;

// A GLSL ES program that is compiled when it is first rasterised with.
class GlProgram {
public:
    GlProgram(std::string vertexSource, std::string fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // The place of a uniform in Uniforms.
    size_t IndexOf(const char* uniform);
    // Uniforms from this place on have never been set, in any values of this program.
    size_t UniformsNamed() const { return uniformNames.size(); }
    // Needs a current context. False when the program does not compile.
    bool Use(const Matrix& projection, const Uniforms& values);

private:
    void Link();

    std::string vertexSource;
    std::string fragmentSource;
    std::vector<std::string> uniformNames;
    std::vector<int> locations;
    int projectionLocation = -1;
    unsigned name = 0;
    bool linked = false;
};

// The program as the game holds it. Recorded draws share the GlProgram and copy the values.
class GlShader : public ShaderProgram {
public:
    GlShader(const char* vertexSource, const char* fragmentSource);

    void SetUniform(const char* name, int value) override;
    void SetUniform(const char* name, float value) override;
    void SetUniform(const char* name, const Color4F& value) override;

    const std::shared_ptr<GlProgram> program;
    Uniforms values;

private:
    void Set(const char* name, const UniformValue& value);
};

}  // namespace platform::sdl
