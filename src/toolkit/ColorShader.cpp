/*
 * Recolours a sprite while it is drawn, using one shader program steered by a few uniforms. Paint
 * reduces the colour flags of a blit to a single effect, lends the program and perhaps an additive
 * blend to the sprite, renders, and puts the uniforms back to neutral. That last step matters
 * because the uniforms belong to the program, which the blits share, and a sprite may keep the
 * program afterwards.
 */
#include "toolkit/ColorShader.h"

#include <utility>

#include "toolkit/Placement.h"

namespace {

// The fragment shader compares colorType with these numbers as literals, so a change here needs
// the same change there.
enum ColorType { kUnchanged = 0, kGrey = 1, kNegative = 2, kTint = 3, kGreyWithAlpha = 5 };

constexpr char kVertexSource[] = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_mvp;
varying vec2 v_texCoord;

void main() {
    gl_Position = u_mvp * a_position;
    v_texCoord = a_texCoord;
}
)";

// Pure black escapes every mode. Colour and alpha scale together, because textures are premultiplied.
constexpr char kFragmentSource[] = R"(
precision mediump float;
#ifdef GL_FRAGMENT_PRECISION_HIGH
varying highp vec2 v_texCoord;  // half floats cannot tell the texels of a large sheet apart
#else
varying vec2 v_texCoord;
#endif
uniform sampler2D u_texture;
uniform vec4 uniColor;
uniform int colorType;
uniform int colorClear;
uniform float alphaKey;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    float strength = uniColor.a;
    vec3 grey = vec3((texel.r + texel.g + texel.b) / 3.0);

    if (texel.rgb == vec3(0.0)) gl_FragColor = texel;
    else if (colorType == 1) gl_FragColor = vec4(grey, texel.a) * strength;
    else if (colorType == 5) gl_FragColor = vec4(grey, texel.a * alphaKey);
    else if (colorType == 2) gl_FragColor = vec4(1.0 - texel.rgb, texel.a) * strength;
    else if (colorType == 3 && colorClear == 1) gl_FragColor = vec4(uniColor.rgb, texel.a) * strength;
    else if (colorType == 3) gl_FragColor = vec4(texel.rgb + uniColor.rgb, texel.a) * strength;
    else if (colorType == 4) gl_FragColor = vec4(0.0, 0.0, 0.0, texel.a * strength);
    else gl_FragColor = texel;
}
)";

float Fraction(int byte) { return static_cast<float>(byte / 255.0); }

void ResetUniforms(platform::ShaderProgram& program) {
    program.SetUniform("colorType", kUnchanged);
    program.SetUniform("colorClear", 0);
    program.SetUniform("uniColor", platform::Color4F{0, 0, 0, 1});
}

// The one value goes to every channel whose flag is set: CF_RED with 128 gives about (0.5, 0, 0).
// A solid tint counts even at value 0, where it paints black; brightening by 0 would add nothing
// and yields kUnchanged.
ColorType SetTint(platform::ShaderProgram& program, int flags, int value, int alpha) {
    const auto channel = [&](int flag) { return (flags & flag) != 0 ? Fraction(value) : 0; };
    program.SetUniform("uniColor",
                       platform::Color4F{channel(CF_RED), channel(CF_GREEN), channel(CF_BLUE), Fraction(alpha)});
    const bool solid = (flags & CF_SOLID) != 0;
    program.SetUniform("colorClear", solid ? 1 : 0);
    return solid || (value != 0 && (flags & CF_BRIGHTEN) != 0) ? kTint : kUnchanged;
}

}  // namespace

std::unique_ptr<platform::ShaderProgram> CreateColorShader() {
    auto program = TheRenderer().CreateShader(kVertexSource, kFragmentSource);
    if (program) ResetUniforms(*program);
    return program;
}

void Graphics::Paint(platform::Sprite& picture, const ColorMode& mode) {
    // Without flags or without a program, alpha acts through the sprite's opacity and any flags
    // are dropped.
    if (mode.flags == CF_NONE || !program) {
        picture.opacity = static_cast<uint8_t>(mode.alpha);
        return Render(picture);
    }

    ColorType type = kUnchanged;
    // The first match wins; effects do not combine. Grey and negative leave uniColor at its reset
    // value, so their strength is 1 whatever mode.alpha says.
    if ((mode.flags & CF_GREY) != 0) {
        type = kGrey;
    } else if (mode.solidMeansGrey && (mode.flags & CF_SOLID) != 0) {
        program->SetUniform("alphaKey", Fraction(mode.alpha));
        type = kGreyWithAlpha;
    } else if ((mode.flags & CF_NEGATIVE) == CF_NEGATIVE) {
        type = kNegative;
    } else {
        type = SetTint(*program, mode.flags, mode.value, mode.alpha);
    }
    program->SetUniform("colorType", type);

    platform::ShaderProgram* const ownShader = std::exchange(picture.shader, program.get());
    const bool additive = mode.honoursAdditive && (mode.flags & CF_ADDITIVE) != 0;
    if (additive) savedBlend = std::exchange(picture.blend, platform::Blend::Additive);

    Render(picture);

    // This has to follow Render, which reads the uniforms. A sprite that keeps the program then
    // shows its texels unchanged when it is next drawn without flags.
    ResetUniforms(*program);
    if (additive) picture.blend = savedBlend;
    if (mode.restoresShader) picture.shader = ownShader;
}
