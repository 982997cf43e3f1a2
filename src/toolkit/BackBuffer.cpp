/*
 * Captures drawing in a texture the size of the screen and then paints that texture as one sprite,
 * moved, turned and scaled. TimerProcess separately draws a picture filled to a percentage.
 */
#include "toolkit/BackBuffer.h"

#include "core/Globals.h"
#include "toolkit/Placement.h"

DEFINE_GLOBAL(g_ImgBuffer);
DEFINE_GLOBAL(g_bSetImgBuffer);

void RebuildBackBuffer() {
    g_ImgBuffer = std::make_unique<BackBuffer>();
    g_ImgBuffer->Create(kScreenWidth, kScreenHeight);
    g_bSetImgBuffer = 1;
}

// Assigning an empty object first also resets position, turn and scale from earlier use.
void BackBuffer::Create(int width, int height) {
    *this = {};
    texture = TheRenderer().CreateRenderTexture(width, height);
}

void BackBuffer::SetPosition(float x, float y) {
    posX = x;
    posY = y;
}

void BackBuffer::SetScale(float sx, float sy) {
    scaleX = sx;
    scaleY = sy;
}

void BackBuffer::StartDraw() {
    if (texture) TheRenderer().BeginCapture(texture);
}

void BackBuffer::EndDraw() {
    // Without a texture StartDraw began no capture, so there is none to end.
    if (!texture) return;
    platform::Sprite captured{
        .texture = texture, .position = ToRenderer(posX, posY), .scale = {scaleX, scaleY}, .rotation = rotate};
    ShowWholeTexture(captured);
    // The capture must end first, or the picture would be drawn into its own texture.
    TheRenderer().EndCapture();
    TheRenderer().Draw(captured);
}

void TimerProcess::Load(std::string_view fileName) { picture = WholePicture(TheRenderer().LoadTexture(fileName)); }

void TimerProcess::Draw(float x, float y, float percent) {
    if (!picture) return;
    picture->position = ToRenderer(x, y);
    TheRenderer().DrawRadial(*picture, percent);
}
