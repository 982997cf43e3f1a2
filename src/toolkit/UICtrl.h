#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "core/Geometry.h"
#include "toolkit/ScrollArea.h"
#include "toolkit/Slots.h"

enum ControlType { CT_FREE = -1, CT_BUTTON = 1, CT_MESSAGE_BOX = 2, CT_SCROLL = 3 };
enum FireMode { FIRE_ON_PRESS = 1, FIRE_ON_RELEASE = 2, FIRE_ON_PRESS_TWICE = 3 };
enum ButtonState { BTN_IDLE = 0, BTN_HELD = 1, BTN_RELEASED = 2, BTN_ABANDONED = 3 };
enum MessageBoxState { MB_OPENING = 0, MB_OPEN = 1, MB_CLOSING = 2 };

inline constexpr int UI_AD = 65;        // the one button that breathes
inline constexpr int kNoNumber = -712;  // for SetNumber: show nothing

inline constexpr Rect kNoClickArea{-1, -1, -1, -1};
inline constexpr int kClosedBoxSide = 120;  // a message box opens from, and closes to, this square

// A row of a screen's button table. The main image's rectangle is the hit area.
struct ButtonDef {
    int id = -1;
    Point at;
    FrameRef image;
    FrameRef second;
    FrameRef third;
};

struct ControlRecord {
    struct Layer {
        int sheet = -1;
        int normal = -1;
        int held = -1;
    };

    Rect HitArea() const;

    int16_t type = CT_FREE;
    int16_t id = -1;
    int16_t fireMode = -1;
    int16_t show = -1;
    int16_t enable = -1;
    int16_t state = -1;
    float x = 0, y = 0, w = 0, h = 0;
    float scale = 1;
    Size box;  // a message box's current size
    Layer main;
    Layer second;
    Layer third;  // with showsNumber: the number's style and value
    int16_t scrollIndex = -1;
    Point offset;  // of the main image
    Point numberOffset;
    Rect clickArea = kNoClickArea;
    bool showsNumber = false;
    int16_t numberAlign = -1;
    int16_t touchGroup = -1;
    int ownerTouch = -1;
};

// A point that walks along waypoints, one step a frame.
struct MovePointRecord {
    struct Waypoint {
        Point at;
        int step = 0;
    };

    void Start(Point from, const int* xs, const int* ys, const int* steps, int count);
    void Step();

    int32_t id = -1;
    int32_t done = -1;
    std::vector<Waypoint> waypoints;
    size_t current = 0;
    Point position;
    std::array<Point2D, 100> leg{};
    int32_t legIndex = 0;
    int32_t legCount = 0;
    bool legReady = false;
};

// A screen's table of numbered controls. A button that is pressed and released posts SM_CONTROL with its id from
// inside Process, a few frames later. An unknown id is ignored.
class CUICtrl {
public:
    void Initialze();
    void Create(int type, int id, int x, int y, int width = -1, int height = -1);
    void Destroy(int id);

    // Whole tables and lists at once
    void CreateButton(const ButtonDef& button);
    void CreateButtons(std::span<const ButtonDef> buttons);
    void DestroyButtons(std::span<const ButtonDef> buttons);
    void DrawButtons(std::span<const ButtonDef> buttons);
    int TouchInButtons(std::span<const ButtonDef> buttons, int x, int y);
    void Destroy(std::initializer_list<int> ids);
    void DestroyRange(int firstId, int lastId);
    void Draw(std::initializer_list<int> ids);
    int TouchIn(std::initializer_list<int> ids, int x, int y);
    int TouchMove(std::initializer_list<int> ids, int x, int y);
    int TouchOut(std::initializer_list<int> ids, int x, int y);
    // A scroll area set up for a list: minimum 0, position 0, and `max` points to scroll through.
    void CreateScroll(int id, const Rect& area, int axis, int max);
    // GetSlingPos of the area's own axis in whole points: 0 at the start, negative further on; 0 when there is none.
    int ScrollOffset(int id) const;

    void SetImage(int id, int sheet, int frame);
    void SetSecondImage(int id, int sheet, int frame);
    void SetThirdImage(int id, int sheet, int frame);
    // The first two frames are the normal and the held one.
    void SetImage(int id, int sheet, const int* frames, int count);
    void SetSecondImage(int id, int sheet, const int* frames, int count);
    void SetThirdImage(int id, int sheet, const int* frames, int count);
    void GetImage(int id, int* sheet, int* frame) const;
    void GetSecondImage(int id, int* sheet, int* frame) const;
    void SetNumber(int id, int style, int value, int offsetX, int offsetY, int align);
    void SetMergy(int id, int offsetX, int offsetY);
    void SetPos(int id, int x, int y);
    void SetMove(int id, int x, int y) { SetPos(id, x, y); }
    Point2D GetPos(int id) const;
    void SetClickArea(int id, int x, int y, int width, int height);
    void SetShow(int id, int show);
    int GetShow(int id) const;
    void SetEnable(int id, int enable);
    int GetEnable(int id) const;
    void SetState(int id, int state);
    int GetState(int id) const;
    void SetAttr(int id, int fireMode);
    void SetMulty(int id, int touchGroup);
    float GetSize(int id) const;
    int isAreaIn(int id, int x, int y) const;
    void ExeEvent(int a, int b);

    void Process();
    void Draw();
    void Draw(int id);

    // Every control; 1 when a button took the touch. Overlapping buttons are all pressed.
    int TouchIn(int x, int y);
    int TouchMove(int x, int y);
    int TouchOut(int x, int y);
    // One control
    int TouchIn(int id, int x, int y);
    int TouchMove(int id, int x, int y);
    int TouchOut(int id, int x, int y);
    // One control of a touch group, held by one finger
    int TouchIn(int id, int x, int y, int touchId);
    int TouchMove(int id, int x, int y, int touchId);
    int TouchOut(int id, int x, int y, int touchId);

    // Scroll areas (ScrollArea.cpp). At most ten ids ever get a record, and each keeps its own when it is made again.
    void SetSlingDir(int id, int axis);
    void SetSlingMin(int id, int axis, int value);
    void SetSlingMax(int id, int axis, int value);
    int GetSlingMax(int id, int axis) const;
    void SetSlingPos(int id, int axis, float position);
    float GetSlingPos(int id, int axis) const;
    void SetSlingEdgeSet(int id, int axis, int value);
    void SetSlingAccelSpeed(int id, int value);
    void SetSlingReduceSpeed(int id, int value);
    void SetSlingMaxSpeed(int id, int value);

    // The path animator (MovePoint.cpp)
    void CreateMovePoint(int id, int x, int y, const int* xs, const int* ys, const int* steps, int count);
    void ReMovePoint(int id, int x, int y, const int* xs, const int* ys, const int* steps, int count);
    Point2D GetMovePoint(int id) const;
    int GetMoveState(int id) const;
    void DestroyMovePoint(int id);

private:
    const ControlRecord* Find(int id) const;
    ControlRecord* Find(int id);
    ControlRecord* FindTouchable(int id, bool grouped);
    const ScrollRecord* FindScroll(int id) const;
    ScrollRecord* FindScroll(int id);
    ScrollRecord* ScrollOf(const ControlRecord& control);
    ScrollRecord::Track* FindTrack(int id, int axis);
    int BindScroll(int id);
    bool Press(ControlRecord& control, int x, int y);
    bool Move(ControlRecord& control, int x, int y);
    bool Release(ControlRecord& control, int x, int y, int flingThreshold);

    std::array<ControlRecord, 500> controls;
    size_t slotsUsed = 0;  // no control lies at or above this slot
    MovePointRecord movePoint;
    std::array<ScrollRecord, 10> scrolls;
};
