/*
 * Turns sprites, labels and shapes into corners in design space and hands them to a DrawList,
 * which is drawn later at whatever pixel size is asked for. Sprites and glyphs pass through
 * DrawPart, which scales, turns and textures an outline; plain shapes pass through AddShape. Both
 * build their corners in one shared scratch vector. BeginFrame has to come before the drawing of a
 * frame, as it empties the list and the count of blits.
 */
#include "platform/sdl/GlRenderer.h"

#include <GLES2/gl2.h>
#include <SDL_video.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Utf8.h"

namespace platform::sdl {
namespace {

constexpr char kVertexSource[] = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_mvp;
varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
    gl_Position = u_mvp * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

constexpr char kFragmentSource[] = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;

void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }
)";

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr size_t kUsualCorners = 512;

// Outlines within a sprite run from (0, 0) at its bottom left to (1, 1) at its top right.
constexpr Vec2 kWholeSprite[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// Adding 127 before the division rounds to the nearest value: a channel of 200 at opacity 128
// gives (25600 + 127) / 255 = 100.
Pixel Premultiplied(Color3 color, uint8_t opacity) {
    const auto scaled = [opacity](uint8_t channel) { return static_cast<uint8_t>((channel * opacity + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), opacity};
}

Pixel ToPixel(const Color4F& color) {
    Pixel pixel{};
    std::ranges::transform(color, pixel.begin(), [](float channel) {
        // Clamped first, as a value beyond 255 would not fit the byte. A channel of 0.5 gives
        // 127.5, which lround takes to 128.
        return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255));
    });
    return pixel;
}

// Where a clock's hand meets the sprite's edge after part of a turn.
Vec2 EdgeAt(float turns) {
    // Sine goes to x and cosine to y, so the hand starts at the top and turns clockwise. Dividing
    // by twice the longer component puts that one exactly 0.5 from the centre, on the edge: 0
    // turns give (0.5, 1), 0.125 turns the corner (1, 1), and 0.25 turns (1, 0.5).
    const Vec2 hand{std::sin(turns * kFullTurn), std::cos(turns * kFullTurn)};
    const float reach = 2 * std::max(std::abs(hand.x), std::abs(hand.y));
    return {0.5F + hand.x / reach, 0.5F + hand.y / reach};
}

}  // namespace

GlRenderer::GlRenderer(Files& files, Vec2 designSize, Window* window)
    : files(files), designSize(designSize), window(window), standard(kVertexSource, kFragmentSource), typeface(files) {
    // DrawPart and AddShape both clear and refill this vector, so it keeps its memory from draw to
    // draw.
    corners.reserve(kUsualCorners);
}

void GlRenderer::BeginFrame() {
    list.Clear();
    blits = 0;
}

void GlRenderer::Present() {
    int width = 0;
    int height = 0;
    // Asks for pixels, not window units, since the two differ on high-density displays.
    SDL_GL_GetDrawableSize(window->Handle(), &width, &height);
    list.Rasterise(designSize, width, height, nullptr);
    SDL_GL_SwapWindow(window->Handle());
}

bool GlRenderer::Rasterise(int width, int height) {
    if (window == nullptr && !Window::OpenOffscreen()) return false;
    // The canvas is kept from call to call and made anew only when the size changes.
    if (!canvas || canvas->Width() != width || canvas->Height() != height) {
        canvas = std::make_unique<GlTexture>(width, height);
    }
    list.Rasterise(designSize, width, height, canvas.get());
    glFinish();
    return true;
}

std::optional<Image> GlRenderer::Snapshot(int width, int height) {
    if (!Rasterise(width, height)) return std::nullopt;
    Image image(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL returns the bottom row first, while Image starts at the top, so rows trade places in
    // pairs. With a height of 5, row 0 swaps with 4 and 1 with 3, and the middle row stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + width, &image.At(0, height - 1 - y));
    }
    return image;
}

std::shared_ptr<Texture> GlRenderer::LoadTexture(std::string_view name) {
    const std::optional<Bytes> bytes = files.ReadPackaged(name);
    if (!bytes) return nullptr;
    const auto size = PngSize(*bytes);
    // With no window, a readable header is enough: the texture gets its size now, and its source
    // reads and decodes the file again when it is first bound. That source holds a reference to
    // files, which must therefore outlive the texture. Bytes without a usable header go to the
    // decoder at once, so that the caller learns of a bad picture as null.
    if (!size || window != nullptr) return DecodeTexture(*bytes);
    return std::make_shared<GlTexture>((*size)[0], (*size)[1], [&package = files, file = std::string(name)] {
        return Image::Decode(package.ReadPackaged(file).value_or(Bytes()));
    });
}

std::shared_ptr<Texture> GlRenderer::DecodeTexture(std::span<const uint8_t> bytes) {
    std::optional<Image> image = Image::Decode(bytes);
    if (!image) return nullptr;
    const int width = image->width;
    const int height = image->height;
    // The source gives its image away, so it can be called only once; GlTexture::Create keeps to
    // that by emptying its source as it calls it.
    auto texture =
        std::make_shared<GlTexture>(width, height, [kept = std::move(image)]() mutable { return std::move(kept); });
    if (window != nullptr) texture->Bind();
    return texture;
}

std::unique_ptr<ShaderProgram> GlRenderer::CreateShader(const char* vertexSource, const char* fragmentSource) {
    return std::make_unique<GlShader>(vertexSource, fragmentSource);
}

std::shared_ptr<Texture> GlRenderer::CreateRenderTexture(int width, int height) {
    // A size without pixels gives null. Check for it before BeginCapture, where null means the
    // display.
    return width > 0 && height > 0 ? std::make_shared<GlTexture>(width, height) : nullptr;
}

void GlRenderer::Draw(const Sprite& sprite) {
    ++blits;
    DrawPart(sprite, kWholeSprite);
}

void GlRenderer::DrawRadial(const Sprite& sprite, float percent) {
    ++blits;
    // Written as a negation so that a percent that is not a number is turned away too.
    if (!(percent > 0)) return;
    const float turns = std::min(percent / 100, 1.0F);
    // Room for the centre, the top middle, up to four corners and the end of the hand. At 25
    // percent the fan is (0.5, 0.5), (0.5, 1), (1, 1) and (1, 0.5).
    std::array<Vec2, 7> fan{Vec2{0.5F, 0.5F}, EdgeAt(0)};
    size_t count = 2;
    for (const float corner : {0.125F, 0.375F, 0.625F, 0.875F}) {
        // Strictly less, as a hand that ends right on a corner adds that point itself, below.
        if (corner < turns) fan[count++] = EdgeAt(corner);
    }
    fan[count++] = EdgeAt(turns);
    DrawPart(sprite, std::span(fan).first(count));
}

void GlRenderer::DrawPart(const Sprite& sprite, std::span<const Vec2> outline) {
    const Box& source = sprite.source;
    if (!sprite.texture || source.width <= 0 || source.height <= 0) return;

    const float angle = sprite.rotation * (kFullTurn / 360);
    const float sine = angle == 0 ? 0 : std::sin(angle);
    const float cosine = angle == 0 ? 1 : std::cos(angle);
    const Vec2 texels{static_cast<float>(sprite.texture->Width()), static_cast<float>(sprite.texture->Height())};
    const Pixel color = Premultiplied(sprite.color, sprite.opacity);

    corners.clear();
    for (const Vec2 at : outline) {
        // Measured from the anchor, which is the point that lands on the sprite's position and
        // about which it turns. With a width of 40, a scale of 2 and an anchor of 0.5, the right
        // edge lies at 0.5 * 40 * 2 = 40.
        const float x = (at.x - sprite.anchor.x) * source.width * sprite.scale.x;
        const float y = (at.y - sprite.anchor.y) * source.height * sprite.scale.y;
        const float u = source.x + (sprite.flipX ? 1 - at.x : at.x) * source.width;
        // Outlines count y upwards but texture rows run down from the top, so the plain case is
        // the one that takes 1 - at.y.
        const float v = source.y + (sprite.flipY ? at.y : 1 - at.y) * source.height;
        // A positive rotation turns clockwise: at 90 degrees the sine is 1 and the cosine 0, so
        // the offset (0, 1) becomes (1, 0).
        corners.push_back({{sprite.position.x + x * cosine + y * sine, sprite.position.y - x * sine + y * cosine},
                           {u / texels.x, v / texels.y},
                           color});
    }
    // The cast is unchecked: a sprite's shader must be one that CreateShader made. Only the
    // standard program is recorded as solid, since another may compute opacity in its own way.
    const GlShader& shader = sprite.shader != nullptr ? static_cast<const GlShader&>(*sprite.shader) : standard;
    list.AddConvex(corners, sprite.texture, shader, sprite.blend, sprite.shader == nullptr);
}

Vec2 GlRenderer::Measure(const Label& label) {
    float width = 0;
    for (std::string_view rest = label.text; !rest.empty();) {
        width += typeface.Find(TakeCharacter(rest), label.size).advance;
    }
    // An empty text has no width but still the height of a line.
    return {width, typeface.LineHeight(label.size)};
}

void GlRenderer::Draw(const Label& label) {
    ++blits;
    // Glyphs are sharp only on whole pixels.
    const Vec2 size = Measure(label);
    // The start of the pen and the top are rounded once for the whole label. A label 33 wide,
    // centred on 100, starts at 83.5 and so at 84.
    float pen = std::round(label.position.x - label.anchor.x * size.x);
    const float top = std::round(label.position.y + (1 - label.anchor.y) * size.y);

    // Glyphs hang from their top left corner, which is why their offset is subtracted from top
    // below.
    Sprite sprite{.anchor = {0, 1}, .opacity = label.opacity, .color = label.color};
    for (std::string_view rest = label.text; !rest.empty();) {
        const Glyph& glyph = typeface.Find(TakeCharacter(rest), label.size);
        // A glyph without a page draws nothing but still moves the pen.
        if (glyph.page) {
            sprite.texture = glyph.page;
            sprite.source = glyph.source;
            sprite.position = {pen + glyph.offset.x, top - glyph.offset.y};
            DrawPart(sprite, kWholeSprite);
        }
        pen += glyph.advance;
    }
}

void GlRenderer::FillConvex(std::span<const Vec2> outline, const Color4F& color) {
    ++blits;
    AddShape(outline, color);
}

// GL ES promises no line wider than one pixel, so each is a narrow rectangle.
void GlRenderer::DrawLines(std::span<const Vec2> points, bool closed, float width, const Color4F& color) {
    ++blits;
    // Index 0 stands for the line from the last point back to the first. Two points have no such
    // line, as it would cover the only one again. With fewer than two points nothing is drawn.
    for (size_t i = closed && points.size() > 2 ? 0 : 1; i < points.size(); ++i) {
        const Vec2 from = i == 0 ? points.back() : points[i - 1];
        const Vec2 to = points[i];
        const float length = std::hypot(to.x - from.x, to.y - from.y);
        // Points that coincide have no direction, and the division below would be by zero.
        if (length == 0) continue;
        const float half = std::max(width, 1.0F) / 2;
        // Half the width, at right angles to the line. From (0, 0) to (10, 0) with width 2 it is
        // (0, 1), and the strip reaches from y = -1 to y = 1.
        const Vec2 side{(from.y - to.y) / length * half, (to.x - from.x) / length * half};
        const Vec2 strip[] = {{from.x - side.x, from.y - side.y},
                              {to.x - side.x, to.y - side.y},
                              {to.x + side.x, to.y + side.y},
                              {from.x + side.x, from.y + side.y}};
        AddShape(strip, color);
    }
}

void GlRenderer::AddShape(std::span<const Vec2> outline, const Color4F& color) {
    const Pixel pixel = ToPixel(color);
    corners.clear();
    // All corners share one texture coordinate, so the shape takes a single texel throughout and
    // its colour comes from the vertices.
    for (const Vec2 at : outline) corners.push_back({at, Typeface::WhiteTexCoord(), pixel});
    list.AddConvex(corners, typeface.WhitePage(), standard, Blend::Normal);
}

}  // namespace platform::sdl
