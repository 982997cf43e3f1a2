/*
 * Keeps the controls of the screen in a fixed table and finds them by id. Create takes the first
 * free slot and Destroy frees it; slotsUsed marks how far the table has ever been filled, so
 * searches and loops can stop there. Setters ignore an unknown id and getters answer with a
 * fallback value, so callers may address a control that was never created or is already gone. What
 * a setter stores takes effect when Process steps the control or Draw paints it.
 */
#include "toolkit/UICtrl.h"

#include <algorithm>
#include <utility>

#include "core/Process.h"

namespace {

constexpr Point2D kNoPosition{-100, -100};

// Frames not supplied keep their old value: one frame leaves the held picture as it was, and a
// count of zero changes just the sheet.
void SetFrames(ControlRecord::Layer& layer, int sheet, const int* frames, int count) {
    layer.sheet = sheet;
    if (count > 0) layer.normal = frames[0];
    if (count > 1) layer.held = frames[1];
}

}  // namespace

// Empties the table and unbinds the scroll records, which Destroy alone does not do.
void CUICtrl::Initialze() {
    controls.fill({});
    slotsUsed = 0;
    movePoint = {};
    scrolls.fill({});
}

const ControlRecord* CUICtrl::Find(int id) const {
    for (const ControlRecord& control : std::span(controls).first(slotsUsed)) {
        // Free slots carry id -1, so without the type test a search for -1 would return one of
        // them.
        if (control.id == id && control.type != CT_FREE) return &control;
    }
    return nullptr;
}

ControlRecord* CUICtrl::Find(int id) { return const_cast<ControlRecord*>(std::as_const(*this).Find(id)); }

// What this does not write, the main image above all, stays as the slot's last occupant left it.
void CUICtrl::Create(int type, int id, int x, int y, int width, int height) {
    // Removing a control of the same id first keeps ids unique, so Find has a single match.
    Destroy(id);
    const auto slot = std::ranges::find(controls, CT_FREE, &ControlRecord::type);
    // With the table full nothing is created, and later calls for this id have no effect.
    if (slot == controls.end()) return;
    // Taking slot 4 raises the mark to at least 5. It does not fall when controls are destroyed,
    // so the range may contain free slots.
    slotsUsed = std::max<size_t>(slotsUsed, slot - controls.begin() + 1);

    ControlRecord& control = *slot;
    control.type = static_cast<int16_t>(type);
    // Ids must fit in 16 bits: 40000 would be stored as a negative number and Find would never
    // match it.
    control.id = static_cast<int16_t>(id);
    control.fireMode = FIRE_ON_RELEASE;
    control.show = 1;
    control.enable = 1;
    control.state = BTN_IDLE;
    control.x = x;
    control.y = y;
    control.w = width;
    control.h = height;
    control.scale = 1;
    control.offset = {};
    control.clickArea = kNoClickArea;
    if (type == CT_MESSAGE_BOX) control.box = {kClosedBoxSide, kClosedBoxSide};
    if (type == CT_SCROLL) control.scrollIndex = static_cast<int16_t>(BindScroll(id));
}

// Clears the second and third layers and the number flag because Create does not write them;
// otherwise the next control in this slot would show them.
void CUICtrl::Destroy(int id) {
    ControlRecord* control = Find(id);
    if (control == nullptr) return;
    control->type = CT_FREE;
    control->id = -1;
    control->second.sheet = -1;
    control->third.sheet = -1;
    control->showsNumber = false;
}

void CUICtrl::CreateButton(const ButtonDef& button) {
    Create(CT_BUTTON, button.id, button.at.x, button.at.y);
    SetImage(button.id, button.image.sheet, button.image.frame);
    SetSecondImage(button.id, button.second.sheet, button.second.frame);
    SetThirdImage(button.id, button.third.sheet, button.third.frame);
}

void CUICtrl::CreateButtons(std::span<const ButtonDef> buttons) {
    for (const ButtonDef& button : buttons) CreateButton(button);
}

void CUICtrl::DestroyButtons(std::span<const ButtonDef> buttons) {
    for (const ButtonDef& button : buttons) Destroy(button.id);
}

void CUICtrl::Destroy(std::initializer_list<int> ids) {
    for (const int id : ids) Destroy(id);
}

void CUICtrl::DestroyRange(int firstId, int lastId) {
    for (int id = firstId; id <= lastId; ++id) Destroy(id);
}

void CUICtrl::SetImage(int id, int sheet, int frame) {
    // One frame serves both the normal and the held picture; the overload with an array can tell
    // them apart.
    if (ControlRecord* control = Find(id)) control->main = {sheet, frame, frame};
}

void CUICtrl::SetSecondImage(int id, int sheet, int frame) {
    if (ControlRecord* control = Find(id)) control->second = {sheet, frame, frame};
}

void CUICtrl::SetThirdImage(int id, int sheet, int frame) {
    if (ControlRecord* control = Find(id)) control->third = {sheet, frame, frame};
}

void CUICtrl::SetImage(int id, int sheet, const int* frames, int count) {
    if (ControlRecord* control = Find(id)) SetFrames(control->main, sheet, frames, count);
}

void CUICtrl::SetSecondImage(int id, int sheet, const int* frames, int count) {
    if (ControlRecord* control = Find(id)) SetFrames(control->second, sheet, frames, count);
}

void CUICtrl::SetThirdImage(int id, int sheet, const int* frames, int count) {
    if (ControlRecord* control = Find(id)) SetFrames(control->third, sheet, frames, count);
}

void CUICtrl::GetImage(int id, int* sheet, int* frame) const {
    const ControlRecord* control = Find(id);
    *sheet = control != nullptr ? control->main.sheet : -1;
    *frame = control != nullptr ? control->main.normal : -1;
}

// Reports the held frame, where GetImage reports the normal one. The two differ once the layer was
// set from an array of two frames. Both pointers are written without a test, so neither may be
// null.
void CUICtrl::GetSecondImage(int id, int* sheet, int* frame) const {
    const ControlRecord* control = Find(id);
    *sheet = control != nullptr ? control->second.sheet : -1;
    *frame = control != nullptr ? control->second.held : -1;
}

// Borrows the third layer: its sheet becomes the number style and its normal frame the value,
// replacing a third image. Style -1 turns the number off and keeps the rest; a value of kNoNumber
// is stored but not shown as a number.
void CUICtrl::SetNumber(int id, int style, int value, int offsetX, int offsetY, int align) {
    ControlRecord* control = Find(id);
    if (control == nullptr) return;
    control->third.sheet = style;
    control->showsNumber = style != -1 && value != kNoNumber;
    if (style == -1) return;
    control->third.normal = value;
    control->numberOffset = {offsetX, offsetY};
    control->numberAlign = static_cast<int16_t>(align);
}

// Shifts the main layer alone; the second and third stay at the control's own position.
void CUICtrl::SetMergy(int id, int offsetX, int offsetY) {
    if (ControlRecord* control = Find(id)) control->offset = {offsetX, offsetY};
}

void CUICtrl::SetPos(int id, int x, int y) {
    ControlRecord* control = Find(id);
    if (control == nullptr) return;
    control->x = x;
    control->y = y;
}

Point2D CUICtrl::GetPos(int id) const {
    const ControlRecord* control = Find(id);
    return control != nullptr ? Point2D{control->x, control->y} : kNoPosition;
}

// Given in screen coordinates, so it does not follow when SetPos moves the control.
void CUICtrl::SetClickArea(int id, int x, int y, int width, int height) {
    if (ControlRecord* control = Find(id)) control->clickArea = {x, y, width, height};
}

void CUICtrl::SetShow(int id, int show) {
    if (ControlRecord* control = Find(id)) control->show = static_cast<int16_t>(show);
}

// An unknown id gives -1, which counts as true in a plain test, so compare with the value wanted.
// GetEnable and GetState answer the same way.
int CUICtrl::GetShow(int id) const {
    const ControlRecord* control = Find(id);
    return control != nullptr ? control->show : -1;
}

void CUICtrl::SetEnable(int id, int enable) {
    ControlRecord* control = Find(id);
    if (control == nullptr) return;
    control->enable = static_cast<int16_t>(enable);
    // Drops a press in progress, so a button disabled while held or springing back does not fire,
    // nor when enabled again.
    control->state = BTN_IDLE;
}

int CUICtrl::GetEnable(int id) const {
    const ControlRecord* control = Find(id);
    return control != nullptr ? control->enable : -1;
}

// Starts what Process carries out: BTN_RELEASED makes a button spring back and perhaps fire,
// MB_CLOSING makes a message box shrink and then be destroyed.
void CUICtrl::SetState(int id, int state) {
    if (ControlRecord* control = Find(id)) control->state = static_cast<int16_t>(state);
}

int CUICtrl::GetState(int id) const {
    const ControlRecord* control = Find(id);
    return control != nullptr ? control->state : -1;
}

void CUICtrl::SetAttr(int id, int fireMode) {
    if (ControlRecord* control = Find(id)) control->fireMode = static_cast<int16_t>(fireMode);
}

void CUICtrl::SetMulty(int id, int touchGroup) {
    if (ControlRecord* control = Find(id)) control->touchGroup = static_cast<int16_t>(touchGroup);
}

float CUICtrl::GetSize(int id) const {
    const ControlRecord* control = Find(id);
    return control != nullptr ? control->scale : 1;
}

// Posts the message straight away, without looking the control up: with b at 2 the receiver gets
// what a fired button sends, even if no such button exists or it is disabled.
void CUICtrl::ExeEvent(int a, int b) { PostMess(SM_CONTROL, a, b); }
