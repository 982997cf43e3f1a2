#pragma once

#include "platform/sdl/DrawList.h"
#include "platform/sdl/Typeface.h"
#include "platform/sdl/Window.h"

namespace platform::sdl {

// Records a frame's drawing, and rasterises it only on Present or Snapshot. A game that is never looked at therefore
// decodes no picture and needs no GL. What a capture holds is sure only within the frame that made it.
class GlRenderer : public Renderer {
public:
    // With a window, packaged pictures go to GL as they are loaded, so that their first draw does not stutter.
    GlRenderer(Files& files, Vec2 designSize, Window* window = nullptr);

    // Forgets the previous frame.
    void BeginFrame();
    // Shows the recorded frame in the window.
    void Present();
    // Draws the recorded frame off screen at a size in pixels and waits for GL to finish. False without GL.
    bool Rasterise(int width, int height);
    // The same, read back.
    std::optional<Image> Snapshot(int width, int height);

    // Of the recorded frame: sprites, labels and shapes, and the GL calls that draw them.
    int Blits() const { return blits; }
    int DrawCalls() const { return list.DrawCalls(); }

    std::shared_ptr<Texture> LoadTexture(std::string_view name) override;
    std::shared_ptr<Texture> DecodeTexture(std::span<const uint8_t> bytes) override;
    std::unique_ptr<ShaderProgram> CreateShader(const char* vertexSource, const char* fragmentSource) override;
    std::shared_ptr<Texture> CreateRenderTexture(int width, int height) override;
    void BeginCapture(const std::shared_ptr<Texture>& renderTexture) override { list.SetTarget(renderTexture); }
    void EndCapture() override { list.SetTarget(nullptr); }

    void Draw(const Sprite& sprite) override;
    void DrawRadial(const Sprite& sprite, float percent) override;
    void Draw(const Label& label) override;
    Vec2 Measure(const Label& label) override;
    void FillConvex(std::span<const Vec2> outline, const Color4F& color) override;
    void DrawLines(std::span<const Vec2> points, bool closed, float width, const Color4F& color) override;

    void SetScissor(const Box& box) override { list.SetScissor(box); }
    void ClearScissor() override { list.SetScissor(std::nullopt); }

private:
    void DrawPart(const Sprite& sprite, std::span<const Vec2> outline);
    void AddShape(std::span<const Vec2> outline, const Color4F& color);

    Files& files;
    Vec2 designSize;
    Window* window;
    std::unique_ptr<GlTexture> canvas;
    GlShader standard;
    Typeface typeface;
    DrawList list;
    std::vector<Vertex> corners;
    int blits = 0;
};

}  // namespace platform::sdl
