#pragma once

#include <memory>

#include "toolkit/Graphics.h"

// The colour arguments of one blit, and how that blit reads them.
struct Graphics::ColorMode {
    int alpha = kOpaque;
    int flags = CF_NONE;
    int value = 0;
    bool honoursAdditive = false;
    bool restoresShader = false;  // else the colour shader stays, and with it opacity and colour stop counting
    bool solidMeansGrey = false;  // CF_SOLID asks for grey with alpha
};

std::unique_ptr<platform::ShaderProgram> CreateColorShader();
