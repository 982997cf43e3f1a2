#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Geometry.h"
#include "platform/Renderer.h"
#include "toolkit/Slots.h"
#include "toolkit/Style.h"

// A standalone picture; empty when it is not loaded, and then it draws nothing.
using Picture = std::unique_ptr<platform::Sprite>;

extern std::array<Picture, kImages> g_Image;

// Entries of g_Image by a number that may come from outside: out of range gives the empty picture.
const Picture& ImageAt(int index);
const Picture& FaceImage(int unitCode);
const Picture& ItemImage(int itemCode);

struct FrameRecord {
    int16_t x = 0, y = 0, w = 0, h = 0;  // the rectangle in the sheet picture
    int16_t cx = 0, cy = 0;              // the hot spot, from the rectangle's top left
    int16_t px = 0, py = 0;              // the rotation pivot, from the hot spot
    int16_t a1 = 0, a2 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0;
    // Shared by every blit of the frame: a colour, opacity or shader that one leaves is seen by the next.
    platform::Sprite picture;
};

struct SpriteSlot {
    int16_t frameCount = 0;
    std::vector<FrameRecord> frames;
    std::shared_ptr<platform::Texture> sheet;
};

struct NumberStyle {
    int16_t sheet = 0;
    int16_t firstFrame = 0;  // the digit 0; the comma is ten frames on
    int16_t advance = 0;     // -1: each glyph's own width
    int16_t verticalMode = 0;
    int16_t unitFrame = 0;
};

// The drawing service. Everything draws at once, in design space. A blit puts a frame's hot spot on (x, y);
// one of an empty slot or a frame that the sheet lacks draws nothing.
class Graphics {
public:
    Graphics();

    // Sheets and pictures (Graphics.cpp). A sheet named "..._k" loads as "..._e" in English.
    int LoadSprite(int slot, std::string_view name);
    int LoadSprite(int slot, std::string_view pictureName, std::string_view frameName);
    void UnloadSprite(int slot);
    Picture LoadImage(std::string_view name);
    void UnloadImage(Picture& picture) { picture.reset(); }
    void LoadImage_DownLoads(int index, std::string_view fileName);
    void SetAlignPos(const Picture& picture, int anchor);

    int GetSpriteSizeX(int slot, int frame) const;
    int GetSpriteSizeY(int slot, int frame) const;
    int GetSpriteCenterX(int slot, int frame) const;
    int GetSpriteCenterY(int slot, int frame) const;
    Point2D GetSpritePos(int slot, int frame, float x, float y) const;
    int GetTotalAni(int slot) const;

    // Clips do not nest.
    void SetClip(int x, int y, int width, int height);
    void EndClip();
    const Rect& Clip() const { return clip; }

    // Sheet blits (Blits.cpp). Each that draws clears `rotation`.
    void SpriteBlt(int slot, int frame, float x, float y, int flip = FLIP_NONE);
    void SpriteBlt(int slot, int frame, float x, float y, int r, int g, int b);  // the colour stays on the frame
    void SpriteBlt(int slot, int frame, float x, float y, int r, int g, int b, int alpha);
    void SpriteBlt(int slot, int frame, float x, float y, int r, int g, int b, int alpha, int angle);
    void SpriteBltCenter(int slot, int frame, float x, float y);
    void SpriteBltAdd(int slot, int frame, float x, float y, int flip = FLIP_NONE);
    void SpriteBltH(int slot, int frame, float x, float y, int alpha);
    void SpriteBltH(int slot, int frame, float x, float y, int alpha, int r, int g, int b);
    void SpriteBltH2(int slot, int frame, float x, float y, int colorFlags, int colorValue);
    void SpriteBltR(int slot, int frame, int x, int y, int alpha, int r, int g, int b);
    void SpriteBlt2(int slot, int frame, int x, int y, int alpha, int colorFlags = CF_NONE, int colorValue = 0,
                    int flip = FLIP_NONE);
    // Scaled about the frame's middle
    void SpriteBlt3(int slot, int frame, float x, float y, float sx, float sy);
    void SpriteBlt3(int slot, int frame, float x, float y, float sx, float sy, int alpha, int colorFlags,
                    int colorValue, int flip);
    void SpriteBlt3(int slot, int frame, float x, float y, float sx, float sy, int alpha, int colorFlags,
                    int colorValue, int r, int g, int b, int flip);
    // Only the part (dx, dy, w, h) of the frame
    void SpriteBlt4(int slot, int frame, int x, int y, int dx, int dy, int w, int h, int alpha = kOpaque,
                    int colorFlags = CF_NONE, int colorValue = 0, int flip = FLIP_NONE);
    void SpriteBlt5(int slot, int frame, int x, int y, int angle, int flip);
    void SpriteBlt6(int slot, int frame, int x, int y, int alpha, int colorFlags, int colorValue, int angle, int flip);
    // Scaled from the frame's top left
    void SpriteBltSize(int slot, int frame, float x, float y, float sx, float sy);
    void SpriteBltSize(int slot, int frame, float x, float y, float sx, float sy, int alpha, int colorFlags,
                       int colorValue);
    void SpriteBltSize(int slot, int frame, float x, float y, float sx, float sy, int alpha, int colorFlags,
                       int colorValue, int r, int g, int b);

    // Standalone pictures (ImageBlits.cpp)
    void DrawImage(const Picture& picture, int x, int y, int flip = FLIP_NONE, int anchor = ANCHOR_CENTRE);
    void DrawImage2(const Picture& picture, int x, int y, int alpha, int colorFlags, int colorValue,
                    int flip = FLIP_NONE, int anchor = ANCHOR_CENTRE);
    void DrawImage3(const Picture& picture, int x, int y, float sx, float sy, int alpha = kOpaque,
                    int colorFlags = CF_NONE, int colorValue = 0, int flip = FLIP_NONE, int anchor = ANCHOR_CENTRE);
    void DrawImage4(const Picture& picture, int x, int y, int sx0, int sy0, int sw, int sh, int alpha, int colorFlags,
                    int colorValue, int flip, int anchor);
    void DrawImage5(const Picture& picture, int x, int y, int sx0, int sy0, int sw, int sh, int alpha, int colorFlags,
                    int colorValue, float scale, int anchor);
    void SetAddGamma(const Picture& picture);
    void ResetAddGamma(const Picture& picture);
    void SetShake();

    // Numbers, digit by digit from a sheet (NumberDrawing.cpp). The two options hold for the next number only.
    void CreateNumber(int style, int sheet, int firstFrame, int advance = -1, int verticalMode = -1,
                      int unitFrame = -1);
    void SetFillZeroNumber(int digits) { zeroFill = digits; }
    void SetComma(int offsetX, int offsetY);
    void DrawImageNumber(int style, int64_t value, int x, int y, int align);
    void DrawImageNumber(int style, int64_t value, int x, int y, int align, int alpha);
    void DrawImageNumber(int style, int64_t value, int x, int y, int alpha, int colorFlags, int colorValue, float sx,
                         float sy, int align);
    void DrawImageNumberRGB(int style, int64_t value, int x, int y, int align, int r, int g, int b);
    int GetFrontNumberPos() const { return numberFront; }  // the last number's left end
    int GetBackNumberPos() const { return numberBack; }    // and its right end

    // Shapes and tiled boxes (Shapes.cpp)
    void FillRect(int x, int y, int w, int h, int r, int g, int b, int alpha);
    void FillRectAlpha(int x, int y, int w, int h, int r, int g, int b, int alpha);
    void DrawRect(int x, int y, int w, int h, int r, int g, int b, int lineWidth = 2);
    void DrawLine(int x1, int y1, int x2, int y2, int r, int g, int b);
    void DrawBox(int slot, int firstFrame, int x, int y, int w, int h, int tileWidth, int tileHeight);
    void DrawBox2(int slot, int firstFrame, int x, int y, int w, int h, int tileWidth, int tileHeight, int colorValue);

    // Frames that are drawn along with another frame (Attachments.cpp)
    void AddChild(int parentSlot, int parentFrame, int childSlot, int childFrame, int zOrder, int dx = 0, int dy = 0);
    void AddChild(int parentSlot, int parentFrame, int childSlot, int childFrame, int zOrder, int dx, int dy, int angle,
                  int opacity, int flip);
    void SetChildRotate(int parentSlot, int parentFrame, int childSlot, int childFrame, int angle, int dx = 0,
                        int dy = 0);
    void ResetChild(int slot, int frame);
    void ResetChild(int /*slot*/) {}
    void ResetParentsInfo() {}
    void ResetSubMoveInfo() {}
    void ResetRotateInfo() {}
    void ResetAniSubInfo() {}

    std::unique_ptr<platform::ShaderProgram> program;
    std::array<SpriteSlot, kSpriteSlots> slots;
    int32_t rotation = 0;   // degrees clockwise, for the next sheet blit
    int32_t shakeMode = 0;  // 1 horizontal, 2 vertical, 3 both
    int32_t shakeCount = 0;
    platform::Blend savedBlend = platform::Blend::Normal;

private:
    struct Attachment {
        FrameRef parent;
        FrameRef child;
        int zOrder = 0;
        Point offset;  // from the parent's hot spot to the child's
        int angle = 0;
        int opacity = kOpaque;
        bool mirrored = false;
        bool aboutPivot = false;
    };
    struct ColorMode;

    const FrameRecord* FindFrame(int slot, int frame) const;
    FrameRecord* FrameToDraw(int slot, int frame);
    int LoadSheet(int slot, std::string_view pictureName, std::string_view frameName, bool cutToPicture);
    Point2D Shaken(float x, float y) const;
    void PlaceByHotSpot(FrameRecord& frame, float x, float y, int flip);
    void PlaceScaled(FrameRecord& frame, float x, float y, float sx, float sy);
    void Paint(platform::Sprite& picture, const ColorMode& mode);
    void Finish(FrameRecord& frame);
    void Render(const platform::Sprite& picture);
    void RenderAttached(const platform::Sprite& parent, bool behind);
    template <typename DrawGlyph>
    void LayOutNumber(int style, int64_t value, Point at, int align, Point2D scale, DrawGlyph drawGlyph);

    Rect clip = kWholeScreen;
    std::vector<Attachment> attachments;
    std::array<NumberStyle, 10> numberStyles{};
    bool comma = false;
    int32_t zeroFill = 0;
    Point commaOffset;
    int32_t numberBack = 0;
    int32_t numberFront = 0;
};

extern std::unique_ptr<Graphics> g_Grp;
