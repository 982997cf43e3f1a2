#pragma once

#include <array>
#include <cstdint>

#include "core/Inventory.h"
#include "lobby/widgets/Grid.h"
#include "lobby/widgets/Storage.h"
#include "toolkit/UICtrl.h"

class CLobby;
struct MergePrice;
struct _UNITINFO;

enum HeroControl {
    UI_HERO_SLOTS = 70,
    UI_HERO_CLOSE = 71,
    UI_HERO_GRID = 72,
    UI_HERO_LOCK = 73,
    UI_HERO_SELL = 74,
    UI_HERO_MAIN = 75,
    UI_HERO_STATS = 76,
    UI_HERO_GRADE = 77,
    UI_HERO_LEVEL = 78,
    UI_HERO_STRIP = 79,
    UI_HERO_UNEQUIP_ALL = 80,
    UI_HERO_SLOT_CHANGE = 81,
    UI_HERO_SLOT_RELEASE = 82,
    UI_HERO_SLOT_CLOSE = 83,
    UI_HERO_PICK_LIST = 84,
    UI_HERO_PICK_CLOSE = 85,
    UI_HERO_PICK_EQUIP = 86,
    UI_HERO_PICK_BACK = 87,
    UI_HERO_BACK = 88,
    UI_HERO_SORT = 689,  // + HeroSort
    UI_HERO_FUSION = 731,
    UI_HERO_FUSION_CLOSE = 732,
    UI_HERO_FUSION_GO = 733,
    UI_HERO_MULTI_SALE = 738,
    UI_HERO_MULTI_SELL = 739,
    UI_HERO_MULTI_CANCEL = 740,
    UI_HERO_LEVEL_1 = 741,
    UI_HERO_LEVEL_10 = 742,
    UI_HERO_LEVEL_MAX = 743,
    UI_HERO_COMBINE = 762,
    UI_HERO_COMBINE_CLOSE = 763,
    UI_HERO_COMBINE_GO = 764,
};

enum HeroSort { HS_INDEX = 0, HS_GRADE = 1, HS_ATK = 3, HS_DEF = 4, HS_SPD = 5, HS_INT = 6 };

constexpr int SortButton(int sort) { return UI_HERO_SORT + sort; }

// The middles of the six equipment sockets.
inline constexpr std::array<int32_t, kEquipSlots> InvenX{621, 749, 879, 621, 879, 749};
inline constexpr std::array<int32_t, kEquipSlots> InvenY{240, 190, 240, 346, 346, 393};

// The player's heroes, and the catalogue (`codex`) of all units: a grid, and a detail view in which one of them stands
// animated in battle slot 0 above a strip of the others.
class CHeroWindow {
public:
    enum Mode { MODE_LIST = 0, MODE_DETAIL = 1 };
    enum Tab { TAB_SKILLS = 0, TAB_EQUIPMENT = 1 };

    static constexpr Grid kGrid{kStorageView, 8, {104, 104}, {154, 178}, {156, 180}};
    static constexpr Grid kPickGrid{{301, 164, 532, 334}, 6, {90, 84}, {301, 162}, {301, 164}};
    static constexpr int kShownSlot = 0;
    static constexpr int kBookTip = 4;
    static constexpr int kAllLevels = 100;

    // Views, order and selection (HeroWindow.cpp)
    void Load();
    void Create(int newMode);
    void Destroy();
    void Process();
    void SortCtrl(int type) { SetSort(type, codex, mode == MODE_DETAIL); }
    void SetSort(int type, int forCodex, int compact);
    void SetSelectUnit(int index);
    void DestroySelect();

    // HeroTouch.cpp and HeroDrawing.cpp
    void TouchIn(int x, int y);
    void TouchOut(int x, int y);
    void TouchMove(int x, int y) { ui.TouchMove(x, y); }
    void Draw();

    // What the lobby offers (HeroCommands.cpp)
    bool OnControl(CLobby& lobby, int id);
    bool OnPopupAnswer(CLobby& lobby, int kind, int value);

    // Equipment (HeroEquipment.cpp)
    void MakeItemList(int kind);
    void ReleaseItem();
    void EquipResetAll();
    void DrawSeletItemInfo(int item, int x, int y) const;

    // Levels (HeroGrowth.cpp)
    void ToggleLv();
    void LevelUP(int levels);  // 1, 10, or else as many as can be paid for
    void UpLevelUP() { BuyLevels(1); }

    // Fusion and combine (HeroMerging.cpp)
    void SetFusion();
    void ExitFusion();
    void ExecuteFusion();
    void DrawFusionWindow();
    void SetCombine();
    void ExitCombine();
    void ExecuteCombine();
    void DrawCombineWindow();

    int32_t mode = MODE_LIST;
    int32_t touchDown = -1;  // y in the list, x in the detail view
    int32_t selected = 0;    // a hero index; in the catalogue a row of the unit table
    CUICtrl ui;
    bool statsOpen = false;
    int32_t codex = 0;
    int32_t tab = TAB_SKILLS;
    int32_t equipSlot = -1;  // the socket whose item is described
    bool pickOpen = false;
    int32_t pickCount = 0;
    std::array<int32_t, kMaxItems> pickList{};
    int32_t pickTouchDown = -1;
    int32_t pickedItem = -1;
    int32_t skillTip = 0;  // 1 to 3 the unit's skills, or kBookTip
    int32_t sortType = HS_INDEX;
    std::array<int32_t, kMaxHeroes> sorted{};
    bool fusionOpen = false;
    bool combineOpen = false;
    int32_t material = -1;  // the hero that a fusion or a combine would use up
    bool multiSale = false;
    int32_t selectedPos = 0;  // in `sorted`
    bool levelButtons = false;
    std::array<bool, kMaxHeroes> saleMarks{};  // by hero index

private:
    static constexpr MultiSaleButtons kMultiSale{UI_HERO_MULTI_SALE};
    static constexpr std::array kSorts{HS_INDEX, HS_GRADE, HS_ATK, HS_DEF, HS_SPD, HS_INT};
    // Where the shown hero's feet are. It steps forward after a sale and to try on an item.
    static constexpr Point kStand{269, 382};
    static constexpr Point kStepForward{269, 420};

    int ListSize() const;
    // Null in the list and in the catalogue.
    _INVENHERO* ShownHero() const;
    const _UNITINFO& ShownUnit() const;
    bool IsMerging() const { return fusionOpen || combineOpen; }
    void SwitchList(int toCodex);
    // Brings battle slot 0 and the hero's buttons up to date with the record.
    void RefreshShown(Point feet = kStand);
    void RefreshHeroButtons();

    void TouchList(int x, int y);
    void TouchDetail(int x, int y);
    void TouchSkillsPage(int x, int y);
    void TouchSortButtons(int x, int y);
    void TapGrid(int cell);
    void TapStrip(int place);

    void DrawList();
    void DrawDetail();
    void DrawStage();
    void DrawStrip();
    void DrawSortButtons();

    // HeroSkillsPage.cpp
    void DrawSkillsPage();
    void DrawProgress(const _INVENHERO& hero) const;
    void DrawSkills() const;
    void DrawSkillTip() const;
    void DrawStatsSheet() const;
    int SkillCode(int tip) const;

    bool OnHeroControl(int id);
    void ToggleLock();
    void MakeMainHero();
    void SellShownHero();
    void SetMultiSale(bool on);
    void PriceMarkedHeroes() const;
    void SellMarkedHeroes();

    void TouchEquipmentPage(int x, int y);
    void TouchPickList(int x, int y);
    void ReleasePickList(int x, int y);
    void OpenSlotBox(int slot);
    void EquipPickedItem();
    void DrawEquipmentPage();
    void DrawPickList();

    bool CanAwaken() const;
    void BuyLevels(int levels);
    void OfferGradeUp() const;
    void GradeUp();
    void Awaken();
    void Celebrate();

    void ChooseMaterial(int hero);
    bool CanMerge(const MergePrice& price) const;
    int RemoveMaterial();
    void FinishMerge();
    void DrawMergePanel(int title, int hint, const MergePrice& price) const;
};
