/*
 * Builds the game at launch and takes its running parts down at the end. Initialize creates the
 * shared objects, loads the data and the shared pictures, sends the version check and installs
 * CLogo. The order carries dependencies: g_Grp has to exist before a picture loads, and g_Util
 * before the clock is read. The state comes last, because touches pass over the pop-ups and the
 * state while g_Proc is empty.
 */
#include "battle/EffectCtrl.h"
#include "battle/SkillEffectCtrl.h"
#include "battle/UnitCtrl.h"
#include "core/FileManager.h"
#include "core/Inventory.h"
#include "core/JniCtrl.h"
#include "core/Logo.h"
#include "core/MainFrame.h"
#include "core/NetWorkCtrl.h"
#include "core/Sound.h"
#include "core/TextEntry.h"
#include "core/Timers.h"
#include "core/UnitInfo.h"
#include "core/Util.h"
#include "frames/battle_ui.h"
#include "frames/number.h"
#include "platform/HttpClient.h"
#include "server/Battles.h"
#include "server/HttpCtrl.h"
#include "toolkit/Font.h"
#include "toolkit/Graphics.h"
#include "toolkit/PopupCtrl.h"

namespace {

constexpr int kFixedDigitPitch = 12;

void CreateSharedObjects() {
    g_Grp = std::make_unique<Graphics>();
    g_Util = std::make_unique<CUtil>();
    g_Sound = std::make_unique<Sound>();
    g_Font = std::make_unique<Font>();
    // One that already exists is kept, with whatever it holds.
    if (!g_HttpCtrl) g_HttpCtrl = std::make_unique<CHttpCtrl>();
    // Without a start value, the first frame could count the whole clock reading as elapsed time.
    g_TickTime = static_cast<int64_t>(g_Util->_TimeGetTime());

    g_PopupCtrl = std::make_unique<CPopupCtrl>();
    g_FileManager = std::make_unique<CFileManager>();
    CJniCtrl::CreateOnce();

    g_UnitInfo = std::make_unique<CUnitInfo>();
    g_Inventory = std::make_unique<CInventory>();
    g_EffectCtrl = std::make_unique<CEffectCtrl>();
    g_NetWorkCtrl = std::make_unique<CNetWorkCtrl>();
    g_Util->GetDate();
    g_UnitCtrl = std::make_unique<CUnitCtrl>();
    g_SkillEffectCtrl = std::make_unique<CSkillEffectCtrl>();
}

struct SheetLoad {
    int slot;
    std::string_view name;
};

// The shared sheets, in three groups that start-up loads at three moments.
constexpr SheetLoad kFirstSheets[] = {
    {SPR_NUMBER, "ui/number"}, {SPR_SHARE2, "lobby/share2"}, {SPR_LOGIN_T, "login/login_t_k"}};
constexpr SheetLoad kEffectSheets[] = {{SPR_SHADOW, "effect/shadow"}, {SPR_EFF_HEAL, "effect/eff_heal"}};
constexpr SheetLoad kScreenSheets[] = {
    {SPR_SHARE, "lobby/share"}, {SPR_LOADING, "loading"}, {SPR_LOADING_T, "loading_t_k"}};

void LoadSheets(std::span<const SheetLoad> sheets) {
    for (const SheetLoad& sheet : sheets) g_Grp->LoadSprite(sheet.slot, sheet.name);
}

void LoadItemPictures() {
    // Files count from 1 and slots from 0: item/1 goes to IMG_ITEM + 0.
    for (int i = 0; i < kItemImages; ++i) g_Image[IMG_ITEM + i] = g_Grp->LoadImage(Format("item/%d", i + 1));
    g_Image[IMG_ITEM_FRAME] = g_Grp->LoadImage("item/item_equip");
    g_Image[IMG_BUBBLE] = g_Grp->LoadImage("skill/text/bubble");
}

void LoadSkillIcons() {
    for (size_t i = 0; i < std::size(g_SkillIconFileName); ++i) {
        // The slot follows the position in the table and the file its value, so reordering the
        // table moves icons to other slots.
        g_Image[IMG_SKILL_ICON + i] = g_Grp->LoadImage(Format("skill/icon/%d", g_SkillIconFileName[i]));
    }
}

void CreateNumberStyles() {
    g_Grp->CreateNumber(NUM_UI4, SPR_NUMBER, number::kHugeDigits);
    g_Grp->CreateNumber(NUM_UI3, SPR_NUMBER, number::kLargeDigits);
    g_Grp->CreateNumber(NUM_UI2, SPR_NUMBER, number::kMediumDigits);
    // Only this style passes a pitch instead of leaving it to the default.
    g_Grp->CreateNumber(NUM_UI1, SPR_NUMBER, number::kFixedDigits, kFixedDigitPitch);
    g_Grp->CreateNumber(NUM_UI0, SPR_NUMBER, number::kSmallDigits);
    g_Grp->CreateNumber(NUM_DAMAGE, SPR_BATTLE_UI, battle_ui::kDamageDigits);
    g_Grp->CreateNumber(NUM_HEAL, SPR_BATTLE_UI, battle_ui::kHealDigits);
}

// Until the server says otherwise.
void SetStartingKeys() {
    // This runs after LoadData, so these values win over any that it set.
    g_DungeonKey = 200;
    g_AreaKey = 100;
    g_PvpKey = 20;
    g_InfinityKey = kDailyInfinityPlays;
    g_MemoryKey = kDailyMemoryPlays;
    g_DiceKey = kDailyDicePlays;
}

}  // namespace

// The login key, the pictures, the building flags and the guild search start empty with every launch (GameApp).
void MainFrame::Initialize() {
    CreateSharedObjects();
    g_Inventory->ReloadItemData();
    LoadItemPictures();
    LoadSheets(kFirstSheets);
    CreateNumberStyles();  // the battle loads SPR_BATTLE_UI later
    // Set before LoadData, so that it cannot overwrite loaded progress.
    g_ClearStage[0][0] = 1;
    g_FileManager->LoadData();
    LoadSkillIcons();
    LoadSheets(kEffectSheets);

    PrepareEditBox();
    SetEditEnable(false, ED_NONE, 0);

    g_HttpCtrl->SendCheckVersion();
    g_BuildTimer = g_Util->GetCurTimeLong();
    LoadSheets(kScreenSheets);
    SetStartingKeys();
    g_Sound->Load(SND_CLICK, "click");

    // The first state is set directly, since a switch through SetProcess needs a current state to
    // free and to run the frame.
    g_Proc = std::make_unique<CLogo>();
    g_ProcState = PS_LOGO;
    // Drops an earlier request, which would end the logo after its first frame.
    NextState = PS_NONE;
}

// Whatever may still call into the game stops first; GameApp then releases the rest.
MainFrame::~MainFrame() {
    platform::Get().http->CancelAll();
    // MainFrame is itself a text box delegate, so the box must not keep a pointer to it.
    platform::Get().textBox->Prepare({}, nullptr);
    if (g_NetWorkCtrl) g_NetWorkCtrl->CloseSocket();
    // Its destructor ends the socket's thread. The callbacks use g_Util and g_HttpCtrl, so this
    // has to happen while both still exist.
    g_NetWorkCtrl.reset();
    g_Proc.reset();
}
