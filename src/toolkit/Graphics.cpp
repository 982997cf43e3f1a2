/*
 * Loads sprite sheets and standalone pictures, and answers lookups on them by number. LoadSheet
 * joins a frame table with its picture and fills a slot, in which each frame carries a sprite
 * ready to draw. The size and position getters go through FindFrame, and drawing goes through
 * FrameToDraw, which can also report a missing frame to the inspector. Numbers out of range yield
 * an empty picture, a null pointer or zeros, so callers need not check them first.
 */
#include "toolkit/Graphics.h"

#include <algorithm>

#include "core/DataFile.h"
#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/SavedFile.h"
#include "core/Text.h"
#include "toolkit/BackBuffer.h"
#include "toolkit/ColorShader.h"
#include "toolkit/Inspector.h"
#include "toolkit/Placement.h"

DEFINE_GLOBAL(g_Grp);
DEFINE_GLOBAL(g_Image);
DEFINE_GLOBAL(g_Inspector);

namespace {

constexpr int kHasPivotGroup = 0x01;
constexpr int kHasSecondGroup = 0x10;

// Fields are read in file order, and a group whose flag is unset takes up no bytes and stays 0. A
// record thus holds 6, 10 or 14 shorts after its flag byte; reading one too many would shift all
// records after it.
FrameRecord ReadFrame(DataFileCtrl& table) {
    FrameRecord frame;
    const auto read = [&](std::initializer_list<int16_t*> fields) {
        for (int16_t* field : fields) *field = table.ReadShort();
    };
    const int flags = table.ReadByte();
    read({&frame.x, &frame.y, &frame.w, &frame.h, &frame.cx, &frame.cy});
    if ((flags & kHasPivotGroup) != 0) read({&frame.px, &frame.py, &frame.a1, &frame.a2});
    if ((flags & kHasSecondGroup) != 0) read({&frame.b1, &frame.b2, &frame.b3, &frame.b4});
    return frame;
}

// Trims the right and bottom only: at x 500 in a texture 512 wide, a width of 20 becomes 12.
void CutToTexture(FrameRecord& frame, const platform::Texture& texture) {
    frame.w = static_cast<int16_t>(std::min<int>(frame.w, texture.Width() - frame.x));
    frame.h = static_cast<int16_t>(std::min<int>(frame.h, texture.Height() - frame.y));
}

}  // namespace

const Picture& ImageAt(int index) {
    // Static, so that the reference handed out stays valid after the return.
    static const Picture kNone;
    return HasIndex(g_Image, index) ? g_Image[index] : kNone;
}

const Picture& FaceImage(int unitCode) {
    // Codes count from 1. A code out of range becomes -1, because adding it to IMG_FACE could land
    // on some other picture.
    return ImageAt(InRange(unitCode, 1, kFaceImages) ? IMG_FACE + unitCode - 1 : -1);
}

const Picture& ItemImage(int itemCode) {
    return ImageAt(InRange(itemCode, 1, kItemImages) ? ItemImageId(itemCode) : -1);
}

Graphics::Graphics() : program(CreateColorShader()) { RebuildBackBuffer(); }

int Graphics::LoadSprite(int slot, std::string_view name) {
    FixedText<100> edition = name;
    // In English "menu_k" becomes "menu_e", for the picture and the frame table alike.
    if (g_English == 1 && name.ends_with("_k")) edition = FixedText<100>(name.substr(0, name.size() - 1)).Append("e");
    return LoadSheet(slot, edition, edition, true);
}

int Graphics::LoadSprite(int slot, std::string_view pictureName, std::string_view frameName) {
    return LoadSheet(slot, pictureName, frameName, false);
}

int Graphics::LoadSheet(int slot, std::string_view pictureName, std::string_view frameName, bool cutToPicture) {
    if (!HasIndex(slots, slot)) return 0;
    // The old sheet goes before anything is read, so a failed load leaves the slot empty. Its
    // attachments go as well, which means AddChild has to follow the loading of both sheets.
    UnloadSprite(slot);

    DataFileCtrl table;
    if (table.OpenReverseEndian(FixedText<100>(frameName).Append(".ani")) == 0) return 0;
    // Built aside and moved in at the end, so that a failure on the way cannot leave half a sheet
    // in the slot.
    SpriteSlot loaded;
    loaded.frameCount = table.ReadShort();
    if (loaded.frameCount <= 0) return 0;
    loaded.sheet = TheRenderer().LoadTexture(FixedText<100>(pictureName).Append(".png"));
    if (!loaded.sheet) return 0;

    loaded.frames.resize(loaded.frameCount);
    for (FrameRecord& frame : loaded.frames) {
        frame = ReadFrame(table);
        // Has to precede the source box, which is made from the trimmed size.
        if (cutToPicture) CutToTexture(frame, *loaded.sheet);
        frame.picture.texture = loaded.sheet;
        frame.picture.source = ToBox({frame.x, frame.y, frame.w, frame.h});
    }
    slots[slot] = std::move(loaded);
    return 1;
}

void Graphics::UnloadSprite(int slot) {
    if (!HasIndex(slots, slot)) return;
    slots[slot] = {};
    // Links name their frames by number, so one left behind would attach to whatever sheet is
    // loaded into the slot next.
    std::erase_if(attachments,
                  [slot](const Attachment& link) { return link.parent.sheet == slot || link.child.sheet == slot; });
}

Picture Graphics::LoadImage(std::string_view name) {
    return WholePicture(TheRenderer().LoadTexture(FixedText<100>(name).Append(".png")));
}

void Graphics::LoadImage_DownLoads(int index, std::string_view fileName) {
    const auto bytes = ReadSavedFile(fileName);
    if (!bytes || !HasIndex(g_Image, index)) return;
    // The old picture is replaced only once the new one has been decoded; an unreadable file
    // leaves it in place.
    if (Picture picture = WholePicture(TheRenderer().DecodeTexture(*bytes))) g_Image[index] = std::move(picture);
}

void Graphics::SetAlignPos(const Picture& picture, int anchor) {
    if (picture && IsAnchor(anchor)) picture->anchor = AnchorPoint(anchor);
}

const FrameRecord* Graphics::FindFrame(int slot, int frame) const {
    return HasIndex(slots, slot) && HasIndex(slots[slot].frames, frame) ? &slots[slot].frames[frame] : nullptr;
}

FrameRecord* Graphics::FrameToDraw(int slot, int frame) {
    if (FindFrame(slot, frame) != nullptr) return &slots[slot].frames[frame];
    // Only a loaded sheet that lacks the frame is reported; an empty slot or a negative frame
    // passes silently.
    if (g_Inspector != nullptr && frame >= 0 && GetTotalAni(slot) > 0) g_Inspector->FrameMissing(slot, frame);
    return nullptr;
}

int Graphics::GetSpriteSizeX(int slot, int frame) const {
    const FrameRecord* record = FindFrame(slot, frame);
    return record != nullptr ? record->w : 0;
}

int Graphics::GetSpriteSizeY(int slot, int frame) const {
    const FrameRecord* record = FindFrame(slot, frame);
    return record != nullptr ? record->h : 0;
}

int Graphics::GetSpriteCenterX(int slot, int frame) const {
    const FrameRecord* record = FindFrame(slot, frame);
    return record != nullptr ? record->cx : 0;
}

int Graphics::GetSpriteCenterY(int slot, int frame) const {
    const FrameRecord* record = FindFrame(slot, frame);
    return record != nullptr ? record->cy : 0;
}

Point2D Graphics::GetSpritePos(int slot, int frame, float x, float y) const {
    const FrameRecord* record = FindFrame(slot, frame);
    // Gives the frame's top left when its hot spot lies on (x, y): x 100 with cx 12 gives 88. A
    // missing frame gives a default point, not (x, y).
    return record != nullptr ? Point2D{x - record->cx, y - record->cy} : Point2D{};
}

int Graphics::GetTotalAni(int slot) const { return HasIndex(slots, slot) ? slots[slot].frameCount : 0; }

void Graphics::SetClip(int x, int y, int width, int height) {
    clip = {x, y, width, height};
    // The scissor counts y from the bottom of the screen: on a height of 480, y 100 with height 50
    // becomes 330. The stored clip keeps the y from the top.
    TheRenderer().SetScissor(ToBox({x, kScreenHeight - y - height, width, height}));
}

void Graphics::EndClip() {
    clip = kWholeScreen;
    TheRenderer().ClearScissor();
}
