#pragma once

// Immediate drawing, in design points with the origin at the bottom left and y growing upwards.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace platform {

struct Vec2 {
    float x = 0;
    float y = 0;
};

struct Box {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

struct Color3 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
};

using Color4F = std::array<float, 4>;

enum class Blend {
    Normal,    // (ONE, ONE_MINUS_SRC_ALPHA): textures are premultiplied
    Additive,  // (SRC_ALPHA, ONE)
};

class Texture {
public:
    virtual ~Texture() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

// A GLSL ES program. It gets the attributes a_position and a_texCoord (slot 2), the matrix u_mvp and the sampler
// u_texture. A draw uses the uniform values that hold when it is made.
class ShaderProgram {
public:
    virtual ~ShaderProgram() = default;
    virtual void SetUniform(const char* name, int value) = 0;
    virtual void SetUniform(const char* name, float value) = 0;
    virtual void SetUniform(const char* name, const Color4F& value) = 0;
};

struct Sprite {
    std::shared_ptr<Texture> texture;
    Box source;               // the part of the texture shown, measured from its top left
    Vec2 anchor{0.5F, 0.5F};  // the point that lands on `position`: (0, 0) bottom left, (1, 1) top right
    Vec2 position;
    Vec2 scale{1, 1};    // about the anchor
    float rotation = 0;  // degrees clockwise, about the anchor
    bool flipX = false;  // mirrors the picture within its own rectangle; the anchor stays
    bool flipY = false;
    uint8_t opacity = 255;
    Color3 color;                     // multiplied into the texels
    ShaderProgram* shader = nullptr;  // null: the standard program, the only one that heeds opacity and colour
    Blend blend = Blend::Normal;
};

// One line of UTF-8 text. Its height is the typeface's line height, whatever the text.
struct Label {
    std::string_view text;
    std::string_view typeface;  // empty or unknown: the default
    int size = 16;
    Color3 color;
    uint8_t opacity = 255;
    Vec2 anchor;
    Vec2 position;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // A packaged picture by its file name, or a picture of any common format from memory. Null when unreadable.
    virtual std::shared_ptr<Texture> LoadTexture(std::string_view name) = 0;
    virtual std::shared_ptr<Texture> DecodeTexture(std::span<const uint8_t> bytes) = 0;
    virtual std::unique_ptr<ShaderProgram> CreateShader(const char* vertexSource, const char* fragmentSource) = 0;

    // Between BeginCapture (which clears it to transparent black) and EndCapture all drawing goes into the texture.
    // A sprite then shows it upright, like any other texture.
    virtual std::shared_ptr<Texture> CreateRenderTexture(int width, int height) = 0;
    virtual void BeginCapture(const std::shared_ptr<Texture>& renderTexture) = 0;
    virtual void EndCapture() = 0;

    virtual void Draw(const Sprite& sprite) = 0;
    // Only the sector from twelve o'clock clockwise through `percent` of a full turn.
    virtual void DrawRadial(const Sprite& sprite, float percent) = 0;
    virtual void Draw(const Label& label) = 0;
    virtual Vec2 Measure(const Label& label) = 0;

    // Shapes blend normally and take their colour as it is given.
    virtual void FillConvex(std::span<const Vec2> corners, const Color4F& color) = 0;
    virtual void DrawLines(std::span<const Vec2> points, bool closed, float width, const Color4F& color) = 0;

    virtual void SetScissor(const Box& box) = 0;
    virtual void ClearScissor() = 0;
};

}  // namespace platform
