#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/Inventory.h"
#include "toolkit/UICtrl.h"

inline constexpr int UI_PVP_PARTY_STRIP = 202;  // in the arena and in the territory war

// Others fight the arena party by its stored stats, so the first visit since the launch brings them up to date.
void UploadPvpPartyOnce();

// The view in which a competitive party is picked: its six positions above, a strip of every owned hero below.
// While `arranging` is set, its window draws it last and gives it every touch.
class PartyArrangement {
public:
    // The strip and the buttons are made in the window's own control set.
    PartyArrangement(CUICtrl& windowControls, int stripId, std::span<const ButtonDef> viewButtons)
        : ui(windowControls), strip(stripId), buttons(viewButtons) {}

    void SetArrange(Party& edited);
    void SetSort();
    // True when the view closed, and the party is to be saved. An empty party is refused with a notice.
    [[nodiscard]] bool ExitArrange();
    // Closes the view whatever the party is.
    void Destroy();

    void Draw();
    void TouchIn(int x, int y);
    void TouchOut(int x, int y);
    void TouchMove(int x, int y);

    bool arranging = false;
    std::array<int32_t, 200> heroList{};  // the strip's order

private:
    CUICtrl& ui;
    int strip;
    std::span<const ButtonDef> buttons;
    std::span<int32_t> party;
    int32_t downX = -1;
};
