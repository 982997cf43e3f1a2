#pragma once

#include <memory>
#include <string_view>

#include "toolkit/Graphics.h"

// An off-screen picture: what is drawn between StartDraw and EndDraw then appears moved, turned and scaled.
class BackBuffer {
public:
    void Create(int width, int height);
    void StartDraw();
    void EndDraw();
    void SetPosition(float x, float y);  // where the picture's centre lands
    void SetRotate(float degrees) { rotate = degrees; }
    void SetScale(float sx, float sy);

private:
    std::shared_ptr<platform::Texture> texture;
    float posX = 0;
    float posY = 0;
    float rotate = 0;
    float scaleX = 1;
    float scaleY = 1;
};

extern std::unique_ptr<BackBuffer> g_ImgBuffer;
extern uint8_t g_bSetImgBuffer;

// Replaces g_ImgBuffer with a new one of the screen's size.
void RebuildBackBuffer();

// A picture that fills like a clock face.
class TimerProcess {
public:
    void Load(std::string_view fileName);
    void Draw(float x, float y, float percent);
    void Free() { picture.reset(); }

private:
    Picture picture;
};
