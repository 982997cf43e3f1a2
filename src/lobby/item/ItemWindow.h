#pragma once

#include <array>
#include <cstdint>

#include "lobby/item/ItemRules.h"
#include "lobby/widgets/Grid.h"
#include "lobby/widgets/Storage.h"
#include "toolkit/UICtrl.h"

class CLobby;

enum ItemControl {
    UI_ITEM_SLOTS = 89,
    UI_ITEM_CLOSE = 90,
    UI_ITEM_GRID = 91,
    UI_ITEM_ENHANCE = 92,
    UI_ITEM_SELL = 93,
    UI_ITEM_USE = 94,
    UI_ITEM_COMBINE = 95,
    UI_ITEM_DESELECT = 96,
    UI_ITEM_ENHANCE_GO = 97,
    UI_ITEM_ENHANCE_CLOSE = 98,
    UI_ITEM_COMBINE_GO = 99,
    UI_ITEM_COMBINE_CLOSE = 100,
    UI_ITEM_MATERIALS = 101,
    UI_ITEM_USE_10 = 687,
    UI_ITEM_USE_ALL = 688,
    UI_ITEM_RELEASE = 730,
    UI_ITEM_MULTI_SALE = 735,
    UI_ITEM_MULTI_SELL = 736,
    UI_ITEM_MULTI_CANCEL = 737,
};

// The bag in four tabs, a box for the selected item, and the panels that enhance, combine and awaken equipment.
class CItemWindow {
public:
    using Rows = std::array<int32_t, kMaxItems>;  // of the bag
    using Marks = std::array<bool, kMaxItems>;

    static constexpr int kTabs = 4;
    static constexpr Grid kMaterialGrid{{359, 272, 420, 176}, 5, {84, 82}, {360, 276}, {359, 272}};

    // The list, the selection and touches (ItemWindow.cpp)
    void Load();
    void Create(int mode);
    void Destroy();
    void Process() { ui.Process(); }
    void MakeList(int tab);
    void TouchIn(int x, int y);
    void TouchOut(int x, int y);
    void TouchMove(int x, int y) { ui.TouchMove(x, y); }
    Grid ListGrid() const { return {kStorageView, 9, {92, rowHeight}, {160, 180}, {149, 176}}; }
    int SelectedItem() const;  // its row of the bag; -1 none

    // ItemDrawing.cpp
    void Draw();
    void DrawSeletItemInfo(int item, int x, int y);

    // What the lobby offers (ItemCommands.cpp)
    bool OnControl(CLobby& lobby, int id);
    bool OnPopupAnswer(CLobby& lobby, int kind, int value);
    void SellItem();
    void DirectRelease();

    // Improving equipment (ItemForge.cpp)
    void SetEnforce();
    void EnforceExecute();
    void SetCombine();
    void CombineExecute();

    int32_t itemTab = ITAB_EQUIP;
    int32_t selectedEntry = -1;  // in `itemList`
    Rows itemList{};
    int32_t itemListCount = 0;
    Rows materials{};
    int32_t materialCount = 0;
    Marks materialMarks{};  // by place in `materials`
    int32_t listTouchDown = -1;
    bool enhancePanel = false;
    bool optionDiamond = false;
    bool optionBoost = false;
    bool combinePanel = false;
    int32_t pickedCount = 0;
    int32_t materialTouchDown = -1;
    int32_t rowHeight = 92;
    bool awakenMode = false;  // the selected item is of the top grade
    bool saleMode = false;
    Marks itemSaleMarks{};  // by place in `itemList`

private:
    static constexpr MultiSaleButtons kMultiSale{UI_ITEM_MULTI_SALE};

    void Select(int entry);
    // Lists the tab anew, with nothing selected.
    void BackToList();
    // The same, then selects the item with that seq wherever it now stands.
    void Reselect(int seq);
    void CreateUseButtons(int code);
    void TapCell(int cell);

    void DrawTabs() const;
    void DrawCell(int cell, Point at) const;
    void DrawSelection();
    void DrawEnhancePanel();
    void DrawCombinePanel();
    void DrawMaterials();

    bool OnItemControl(int id);
    void UseTen();
    void SetSaleMode(bool on);
    void PriceMarkedItems() const;
    void SellMarkedItems();
    static std::vector<int> MarkedSeqs(const Rows& rows, const Marks& marks);
    static void DiscardItems(const std::vector<int>& seqs);

    void TouchEnhancePanel(int x, int y);
    void TouchCombinePanel(int x, int y);
    void TapMaterial(int cell);
    int Points() const;
    bool PayForEnhancement(int price) const;
    bool PayForFeeding(const FeedingPrice& price) const;

    CUICtrl ui;
};
