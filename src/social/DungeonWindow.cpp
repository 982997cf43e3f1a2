/*
 * Runs the dungeon window: a menu of three dungeons, and the memory and dice games that replace it
 * in place. Touches go to the buttons that the mode and the game's state allow, and a pressed
 * button comes back through OnControl. Process steps the running game and hands each result to
 * EndMemoryGame or AfterDiceStop, which set up buttons, prizes and popups. Dealing a game is free;
 * a play is spent when it starts, and g_EnterWait holds back a second spending until the first is
 * answered.
 */
#include "social/DungeonWindow.h"

#include "core/Inventory.h"
#include "core/JniCtrl.h"
#include "frames/card.h"
#include "frames/card_t.h"
#include "frames/dice.h"
#include "frames/dice_t.h"
#include "frames/dungeon.h"
#include "frames/dungeon_t.h"
#include "frames/share.h"
#include "lobby/Lobby.h"
#include "server/Balances.h"
#include "server/Battles.h"
#include "server/HttpCtrl.h"
#include "server/Missions.h"
#include "social/Rewards.h"
#include "toolkit/Graphics.h"
#include "toolkit/Notices.h"

namespace {

// The enter buttons take the ids from UI_DUNGEON_INFINITY on, 704 to 706, so this count and those
// ids have to agree.
constexpr int kDungeons = 3;
constexpr int kMenuPitch = 370;

constexpr ButtonDef kClose{UI_DUNGEON_CLOSE, {1079, 40}, {SPR_SHARE, share::kClose}};
constexpr ButtonDef kMinigameExit{
    UI_MINIGAME_EXIT, kCentre, {SPR_CARD, card::kExitButton}, {SPR_CARD_T, card_t::kExit}};
constexpr ButtonDef kMemoryStart{
    UI_MEMORY_START, kCentre, {SPR_CARD, card::kStartButton}, {SPR_CARD_T, card_t::kStart}};
constexpr ButtonDef kMemoryEnd[] = {
    {UI_MEMORY_RETRY, kCentre, {SPR_CARD, card::kRetryButton}, {SPR_CARD_T, card_t::kRetry}},
    {UI_MEMORY_EXIT, kCentre, {SPR_CARD, card::kLeaveButton}, {SPR_CARD_T, card_t::kLeave}},
};
// Without a play left, the one button stands in the middle.
constexpr ButtonDef kMemoryLeaveAlone{
    UI_MEMORY_EXIT, {499, 320}, {SPR_CARD, card::kRetryButton}, {SPR_CARD_T, card_t::kLeaveAlone}};
constexpr ButtonDef kDiceRoll{UI_DICE_ROLL, kCentre, {SPR_DICE, dice::kRollButton}, {SPR_DICE_T, dice_t::kRoll}};

struct Sheet {
    int slot;
    const char* name;
};
constexpr Sheet kSheets[] = {
    {SPR_DUNGEON, "lobby/dungeon"}, {SPR_DUNGEON_T, "lobby/dungeon_t_k"},
    {SPR_CARD, "lobby/card"},       {SPR_CARD_T, "lobby/card_t_k"},
    {SPR_DICE, "lobby/dice"},       {SPR_DICE_T, "lobby/dice_t_k"},
};

// The server's answer lowers the count again, and clears g_EnterWait.
bool CanEnter(int64_t playsLeft) { return playsLeft >= 1 && g_EnterWait == 0; }

// A game counts for its mission before its play is spent.
bool UsePlay(int64_t playsLeft, AchievementCode achievement, DungeonType dungeon) {
    if (!CanEnter(playsLeft)) return false;
    // Raised before the requests go out, so that a second press finds CanEnter false while the
    // first is still unanswered.
    g_EnterWait = 1;
    g_HttpCtrl->SetAchieve(achievement, 1);
    g_HttpCtrl->SendUseDuengenKey(dungeon);
    return true;
}

// A prize that does not fit is announced as the storage's being full, and stays where it was.
bool TakePrize(int code, int count) {
    // Room is tested before anything is inserted, so a refusal leaves the inventory as it was and
    // the caller may keep the prize.
    if (!RewardFits(code, count)) {
        ShowStorageFull();
        return false;
    }
    g_Inventory->InsertItem(code, count);
    ShowReward(code, count);
    return true;
}

}  // namespace

// Opens on the menu with only the menu's buttons; each game creates its own when it is entered.
// The enter buttons stand at x 609, 979 and 1349.
void CDungeonWinodw::Load() {
    for (const auto& [slot, name] : kSheets) g_Grp->LoadSprite(slot, name);
    for (int i = 0; i < kDungeons; ++i) {
        ui.CreateButton({UI_DUNGEON_INFINITY + i,
                         {609 + kMenuPitch * i, 320},
                         {SPR_DUNGEON, dungeon::kEnterButton},
                         {SPR_DUNGEON_T, dungeon_t::kEnterCaption}});
    }
    ui.CreateButton(kClose);
    mode = MODE_MENU;
    g_GetRewardItem = -1;
}

void CDungeonWinodw::Destroy() {
    for (const Sheet& sheet : kSheets) g_Grp->UnloadSprite(sheet.slot);
    // The ids from 703 to 716 take in both games' buttons, so the window can close from any mode.
    ui.DestroyRange(UI_DUNGEON_CLOSE, UI_DICE_BACK);
    mode = MODE_MENU;
    g_GetRewardItem = -1;
}

void CDungeonWinodw::Process() {
    ui.Process();
    // The memory game stands still while the net state is not 0. Its step reports None until a
    // round ends, and EndMemoryGame ignores that.
    if (mode == MODE_MEMORY && g_HttpCtrl->GetNetState() == 0) EndMemoryGame(memory.Step());
    if (mode == MODE_DICE) AfterDiceStop(dice.Step());
}

void CDungeonWinodw::TouchIn(int x, int y) {
    if (mode == MODE_MENU) {
        // Naming the ids keeps the touch to the menu's own buttons.
        ui.TouchIn({UI_DUNGEON_CLOSE, UI_DUNGEON_INFINITY, UI_DUNGEON_MEMORY, UI_DUNGEON_DICE}, x, y);
        return;
    }
    // The exit comes first and ends the touch, so a press on it cannot also turn a card or roll
    // the dice.
    if (ui.TouchIn(UI_MINIGAME_EXIT, x, y) != 0) return;
    if (mode == MODE_MEMORY) {
        // The start and end buttons can exist at the same time, so the phase decides which of them
        // may be pressed.
        if (memory.phase == MG_READY) ui.TouchIn(UI_MEMORY_START, x, y);
        if (memory.phase == MG_WON || memory.phase == MG_LOST) ui.TouchIn({UI_MEMORY_RETRY, UI_MEMORY_EXIT}, x, y);
        memory.Tap(x, y);
    } else if (dice.state == DICE_IDLE) {
        ui.TouchIn(UI_DICE_ROLL, x, y);
        // On the start neither step button answers: a board begins with a roll, which is what
        // spends the play.
        if (!dice.OnStart()) ui.TouchIn({UI_DICE_FORWARD, UI_DICE_BACK}, x, y);
    }
}

bool CDungeonWinodw::OnControl(CLobby& lobby, int id) {
    switch (id) {
        case UI_MENU_DUNGEON: lobby.OpenWindow(LW_DUNGEON); return true;
        case UI_DUNGEON_CLOSE: lobby.deleteCode = CLOSE_DUNGEON; return true;
        case UI_DUNGEON_INFINITY: EnterInfinity(); return true;
        case UI_DUNGEON_MEMORY: InitMemoryGame(); return true;
        case UI_DUNGEON_DICE: InitDiceGame(); return true;
        case UI_MEMORY_START: StartMemory(); return true;
        case UI_MEMORY_RETRY:
            // Asked again because the button may outlast the last play. A retry only deals;
            // StartMemory spends the play.
            if (g_MemoryKey >= 1) InitMemoryGame();
            return true;
        case UI_MEMORY_EXIT:
        case UI_MINIGAME_EXIT: ExitMemeoryGame(); return true;
        case UI_DICE_ROLL: Roll(); return true;
        case UI_DICE_FORWARD: FrontMove(); return true;
        case UI_DICE_BACK: BackMove(); return true;
        default: return false;
    }
}

bool CDungeonWinodw::OnPopupAnswer(CLobby& /*lobby*/, int kind, int /*value*/) {
    if (kind != PK_DICE_LAP) return false;
    // A finished lap deals a fresh board, back on the start, whose first roll costs another play.
    InitDiceGame();
    g_PopupCtrl->Destroy();
    return true;
}

// A watched advertisement pays one step, unless the board has moved on meanwhile.
bool CDungeonWinodw::OnMessage(CLobby& /*lobby*/, int type, int /*a*/, int /*b*/) {
    if (type != SM_AD_DICE_BACK && type != SM_AD_DICE_FORWARD) return false;
    const int step = type == SM_AD_DICE_FORWARD ? 1 : -1;
    // The message counts as handled even when no step can be made, and adMoveLeft then stays as it
    // was.
    if (mode != MODE_DICE || dice.state != DICE_IDLE || (step < 0 && dice.OnStart())) return true;
    // Cleared before the move, since SetDiceButton chooses the step buttons' pictures by it.
    dice.adMoveLeft = false;
    AfterDiceStop(dice.Move(step));
    return true;
}

// The infinity dungeon spends its play first, and then counts for its mission.
void CDungeonWinodw::EnterInfinity() {
    if (!CanEnter(g_InfinityKey)) return;
    g_EnterWait = 1;
    g_HttpCtrl->SendUseDuengenKey(DUNGEON_INFINITY);
    g_HttpCtrl->SetAchieve(ACH_INFINITY, 1);
    g_BattleState = BS_INFINITY;
    SetProcess(PS_BATTLE);
}

void CDungeonWinodw::InitMemoryGame() {
    mode = MODE_MEMORY;
    memory.Deal();
    // Retry and exit buttons of an earlier round may still be there; TouchIn passes over them
    // until this round is won or lost.
    ui.CreateButton(kMemoryStart);
    ui.CreateButton(kMinigameExit);
    g_GetRewardItem = -1;
}

void CDungeonWinodw::StartMemory() {
    // The phase is tested first: UsePlay has effects, and must not run for a round already under
    // way.
    if (memory.phase == MG_READY && UsePlay(g_MemoryKey, ACH_MEMORY, DUNGEON_MEMORY)) StartMemeoryGame();
}

void CDungeonWinodw::StartMemeoryGame() {
    memory.Start();
    ui.SetEnable(UI_MEMORY_START, 0);
}

void CDungeonWinodw::EndMemoryGame(MemoryEnd end) {
    if (end == MemoryEnd::None) return;
    // Another round is offered only while a play is left; otherwise the single leave button takes
    // the exit's id and the middle place.
    if (g_MemoryKey >= 1) {
        ui.CreateButtons(kMemoryEnd);
    } else {
        ui.Destroy(UI_MEMORY_RETRY);  // an earlier round's
        ui.CreateButton(kMemoryLeaveAlone);
    }
    if (end != MemoryEnd::Won) return;
    const MemoryPrize prize = MemoryGame::DrawPrize();
    // A prize that found no room is not recorded either, so g_GetRewardItem keeps the -1 that
    // InitMemoryGame gave it.
    if (!TakePrize(prize.code, prize.count)) return;
    g_GetRewardItem = prize.code;
    g_AdRewardCnt = prize.count;
}

void CDungeonWinodw::ExitMemeoryGame() {
    mode = MODE_MENU;
    // The ids from 710 to 716 belong to the games; the menu's, 703 to 706, lie below and stay.
    ui.DestroyRange(UI_MEMORY_START, UI_DICE_BACK);
    g_GetRewardItem = -1;
}

void CDungeonWinodw::InitDiceGame() {
    // The step buttons are not made here: SetDiceButton creates them after the first stop. Those
    // of a finished lap may remain, but TouchIn ignores them on the start.
    mode = MODE_DICE;
    dice.Deal();
    ui.CreateButton(kDiceRoll);
    ui.CreateButton(kMinigameExit);
}

// The first roll of a board spends a play, and so does the first after stepping back onto the start.
void CDungeonWinodw::Roll() {
    if (mode != MODE_DICE || dice.state != DICE_IDLE) return;
    if (dice.OnStart()) {
        // A refused play returns before the dice are touched, so the board stays idle and can be
        // rolled later.
        if (!UsePlay(g_DiceKey, ACH_DICE, DUNGEON_DICE)) return;
        --g_DiceKey;
    }
    dice.Roll();
}

void CDungeonWinodw::BackMove() { StepBy(-1, AD_DICE_BACK); }
void CDungeonWinodw::FrontMove() { StepBy(1, AD_DICE_FORWARD); }

// The board's first such step may be paid by an advertisement, whose end arrives as a message; the others cost
// diamonds.
void CDungeonWinodw::StepBy(int cells, int adType) {
    if (cells < 0 && dice.OnStart()) return;
    if (dice.adMoveLeft) {
        // No step is made yet: g_AdType tells which way was asked for, and OnMessage moves the
        // piece once the advertisement has ended.
        g_AdType = adType;
        g_JniCtrl->AdCtrl();
        return;
    }
    // With too few diamonds the press does nothing, and no notice is shown.
    if (g_Diamond < kDiceStepPrice) return;
    g_HttpCtrl->SendUpdateResoruce(RES_DIAMOND, -kDiceStepPrice);
    AfterDiceStop(dice.Move(cells));
}

void CDungeonWinodw::AfterDiceStop(DiceStop stop) {
    // Process calls this every frame, so a result that is neither a stop nor a lap has to pass
    // without effect. A lap brings no buttons or prize, only the popup whose answer deals the next
    // board.
    if (stop == DiceStop::Stopped) SetDiceButton();
    if (stop == DiceStop::Lap) ShowPopup(PK_DICE_LAP, {SPR_DICE_T, dice_t::kLapMessage}, PT_OK);
}

void CDungeonWinodw::SetDiceButton() {
    const bool ad = dice.adMoveLeft;
    ui.CreateButton(
        {UI_DICE_BACK, kCentre, {SPR_DICE, ad ? dice::kBackAd : dice::kBackPaid}, {SPR_DICE_T, dice_t::kBackCaption}});
    ui.CreateButton({UI_DICE_FORWARD,
                     kCentre,
                     {SPR_DICE, ad ? dice::kForwardAd : dice::kForwardPaid},
                     {SPR_DICE_T, dice_t::kForwardCaption}});
    // A reference, so that clearing the item empties the board's own cell. A prize without room
    // keeps its item, and a later stop on that cell tries again.
    DiceCell& cell = dice.Current();
    if (cell.item != 0 && TakePrize(cell.item, 1)) cell.item = 0;
}
