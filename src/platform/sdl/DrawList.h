#pragma once

#include <optional>

#include "platform/sdl/GlProgram.h"
#include "platform/sdl/GlTexture.h"

namespace platform::sdl {

struct Vertex {
    Vec2 position;
    Vec2 texCoord;
    Pixel color;
};

// One frame's drawing, in order. Recording needs no GL, and once the list has grown to its scene, no memory.
class DrawList {
public:
    DrawList();

    void Clear();
    // Null draws on the display. A texture is cleared first.
    void SetTarget(const std::shared_ptr<Texture>& texture);
    void SetScissor(const std::optional<Box>& box);
    // Joins the previous batch when nothing differs but the vertices. `solid`: the program gives each texel its own
    // opacity, the corners are fully opaque and the blend is normal; an opaque texture then covers what lies below.
    void AddConvex(std::span<const Vertex> corners, const std::shared_ptr<Texture>& texture, const GlShader& shader,
                   Blend blend, bool solid = false);

    // Draws the list with the current context, the design space stretched over `width` by `height` pixels of the
    // display or, if one is given, of `canvas`.
    void Rasterise(Vec2 designSize, int width, int height, GlTexture* canvas);

    // The GL calls that Rasterise takes to draw it.
    int DrawCalls() const { return drawCalls; }

private:
    // Without a program, a batch only clears its target.
    struct Batch {
        // Spelt out, so that a batch is built in place also where aggregates cannot be built from parentheses.
        Batch(std::shared_ptr<Texture> target, std::shared_ptr<Texture> texture, std::shared_ptr<GlProgram> program,
              const Uniforms& uniforms, Blend blend, bool solid, std::optional<Box> scissor, int firstVertex)
            : target(std::move(target)),
              texture(std::move(texture)),
              program(std::move(program)),
              uniforms(uniforms),
              blend(blend),
              solid(solid),
              scissor(scissor),
              firstVertex(firstVertex) {}

        std::shared_ptr<Texture> target;
        std::shared_ptr<Texture> texture;
        std::shared_ptr<GlProgram> program;
        Uniforms uniforms;
        Blend blend = Blend::Normal;
        bool solid = false;  // every draw of it
        std::optional<Box> scissor;
        int firstVertex = 0;
        int vertexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    std::shared_ptr<Texture> target;
    std::optional<Box> scissor;
    bool joinable = false;  // the last batch has the present target and scissor
    int drawCalls = 0;
};

}  // namespace platform::sdl
