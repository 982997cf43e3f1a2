/*
 * Records a frame as triangles and batches, then replays them through OpenGL ES. AddConvex,
 * SetTarget and SetScissor only record; Rasterise makes the GL calls. Successive shapes that agree
 * in texture, program, blend and uniforms share one batch and so one draw call, as long as
 * `joinable` says the last batch may still grow. A batch without a program clears its target.
 * Clear begins the next recording and keeps the memory of the last.
 */
#include "platform/sdl/DrawList.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

constexpr size_t kUsualVertices = 32768;
constexpr size_t kUsualBatches = 1024;

// How design points fall on the pixels of what is being drawn into.
struct View {
    Vec2 points;
    int width = 0;
    int height = 0;
    bool topDown = false;  // a texture's first row is its top; the display's is its bottom

    Matrix Projection() const {
        const float up = topDown ? -1 : 1;
        // Written column by column. Of 800 points, x = 400 gives 2 / 800 * 400 - 1 = 0, the
        // middle. Top-down, y = 0 gives 1 instead of -1, which puts the picture's bottom in the
        // last row.
        return {2 / points.x, 0, 0, 0, 0, up * 2 / points.y, 0, 0, 0, 0, 1, 0, -1, -up, 0, 1};
    }
};

// Edges are rounded, not sizes, so boxes that share an edge meet on the same pixel: 50 of 200
// points on 300 pixels is 75.
int ToPixel(float point, float points, int pixels) {
    return static_cast<int>(std::lround(std::clamp(point / points, 0.0F, 1.0F) * static_cast<float>(pixels)));
}

void ApplyScissor(const std::optional<Box>& box, const View& view) {
    if (!box) return glDisable(GL_SCISSOR_TEST);
    const int left = ToPixel(box->x, view.points.x, view.width);
    // Keeps the width from going below zero, which glScissor rejects.
    const int right = std::max(left, ToPixel(box->x + box->width, view.points.x, view.width));
    const int bottom = ToPixel(box->y, view.points.y, view.height);
    const int top = std::max(bottom, ToPixel(box->y + box->height, view.points.y, view.height));
    glEnable(GL_SCISSOR_TEST);
    // Rows count from the top in a texture: with a height of 100 and a top edge at 80, the box
    // starts at row 20.
    glScissor(left, view.topDown ? view.height - top : bottom, right - left, top - bottom);
}

View Enter(GlTexture* texture, const View& view) {
    if (texture != nullptr) {
        texture->BindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // The viewport does not belong to the framebuffer, so each change of target sets it again.
    glViewport(0, 0, view.width, view.height);
    return view;
}

View EnterCapture(Texture& texture) {
    // Inside a texture one point is one pixel, whatever the design size.
    const Vec2 points{static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
    return Enter(&static_cast<GlTexture&>(texture), {points, texture.Width(), texture.Height(), true});
}

void ClearTo(float alpha) {
    // glClear heeds the scissor, and one left from an earlier batch would spare part of the
    // target.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Drawing an opaque texture solid gives the same pixels with or without blending, and is much cheaper without.
void ApplyBlend(Blend blend, bool covers) {
    if (covers) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    const bool additive = blend == Blend::Additive;
    glBlendFunc(additive ? GL_SRC_ALPHA : GL_ONE, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

// GL reads the vertices from this memory when it draws, so the vector must not grow before the
// last draw. Colour bytes arrive in the shader as 0 to 1.
void PointAt(const Vertex& first) {
    glVertexAttribPointer(kPositionSlot, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(kColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, first.color.data());
    glVertexAttribPointer(kTexCoordSlot, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.texCoord);
    for (const GLuint slot : {kPositionSlot, kColorSlot, kTexCoordSlot}) glEnableVertexAttribArray(slot);
}

}  // namespace

DrawList::DrawList() {
    vertices.reserve(kUsualVertices);
    batches.reserve(kUsualBatches);
}

void DrawList::Clear() {
    vertices.clear();
    batches.clear();
    target.reset();
    joinable = false;
    drawCalls = 0;
}

void DrawList::SetTarget(const std::shared_ptr<Texture>& texture) {
    target = texture;
    joinable = false;
    // Queues the clear even if no shape follows, so an empty capture still wipes the texture.
    if (target) batches.emplace_back(target, nullptr, nullptr, Uniforms{}, Blend::Normal, false, std::nullopt, 0);
}

void DrawList::SetScissor(const std::optional<Box>& box) {
    // Joining goes on only if there was no box and there is none now, since a batch has a single
    // scissor.
    joinable = joinable && !box && !scissor;
    scissor = box;
}

void DrawList::AddConvex(std::span<const Vertex> corners, const std::shared_ptr<Texture>& texture,
                         const GlShader& shader, Blend blend, bool solid) {
    if (corners.size() < 3) return;
    // One corner with less than full alpha needs blending, and additive drawing always does.
    solid = solid && blend == Blend::Normal &&
            std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color[3] == 255; });
    const auto matches = [&](const Batch& batch) {
        // Values beyond those the program has named do not split a batch.
        const size_t named = std::min(shader.program->UniformsNamed(), shader.values.size());
        return batch.texture == texture && batch.program == shader.program && batch.blend == blend &&
               std::equal(shader.values.begin(), shader.values.begin() + named, batch.uniforms.begin());
    };
    // Both are built in place: a temporary of either costs more than the rest of a draw.
    if (!joinable || !matches(batches.back())) {
        batches.emplace_back(target, texture, shader.program, shader.values, blend, solid, scissor,
                             static_cast<int>(vertices.size()));
        joinable = true;
        // Counts batches of shapes; the clears are left out.
        ++drawCalls;
    }
    Batch& batch = batches.back();
    // Solid and translucent shapes may join, but a single translucent one makes the whole batch
    // blend.
    batch.solid = batch.solid && solid;
    // Cuts the shape into a fan around its first corner: four corners give the triangles 0 1 2 and
    // 0 2 3, six vertices.
    for (size_t i = 2; i < corners.size(); ++i) {
        vertices.push_back(corners[0]);
        vertices.push_back(corners[i - 1]);
        vertices.push_back(corners[i]);
        batch.vertexCount += 3;
    }
}

// A null canvas means the display's own framebuffer.
void DrawList::Rasterise(Vec2 designSize, int width, int height, GlTexture* canvas) {
    const View display{designSize, width, height};
    View view = Enter(canvas, display);
    ClearTo(1);
    if (!vertices.empty()) PointAt(vertices.front());

    // Null stands for the canvas, which has just been entered, so targets are switched only where
    // they change.
    const Texture* entered = nullptr;
    for (const Batch& batch : batches) {
        if (batch.target.get() != entered) {
            entered = batch.target.get();
            view = batch.target ? EnterCapture(*batch.target) : Enter(canvas, display);
        }
        // A batch whose program cannot be used is skipped, and the rest are still drawn.
        if (!batch.program) {
            ClearTo(0);
        } else if (batch.program->Use(view.Projection(), batch.uniforms)) {
            ApplyScissor(batch.scissor, view);
            GlTexture& texture = static_cast<GlTexture&>(*batch.texture);
            texture.Bind();
            ApplyBlend(batch.blend, batch.solid && texture.IsOpaque());
            glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
        }
    }
    // Leaves the canvas bound even when the last batch went into a texture.
    Enter(canvas, display);
}

}  // namespace platform::sdl
