/*
 * Runs the option window with its two tabs, settings and help. SetOption is the hub: it removes
 * the controls of both tabs and builds those of the current one, and so it follows a change of tab
 * or help topic. Music and effects are switched and saved at once. A new language first reaches
 * this window alone, and closing applies it to the lobby's sheets and the game data if it differs
 * from the language at opening.
 */
#include "lobby/option/OptionWindow.h"

#include <cstdlib>

#include "core/FileManager.h"
#include "core/Globals.h"
#include "core/Inventory.h"
#include "core/Sound.h"
#include "core/UnitInfo.h"
#include "frames/main_icon.h"
#include "frames/number.h"
#include "frames/option_t.h"
#include "frames/share.h"
#include "frames/share2.h"
#include "frames/stage.h"
#include "lobby/Lobby.h"
#include "lobby/widgets/Counters.h"
#include "server/Account.h"
#include "server/Base.h"
#include "server/HttpCtrl.h"
#include "toolkit/Paint.h"

// The language in force when the window opened. Closing compares it with g_English to decide
// whether the rest must be reloaded.
DEFINE_GLOBAL(g_SetLang);

namespace {

constexpr char kTextSheet[] = "option/option_t_k";

constexpr Rect kSettingsTab = Rect::Between(829, 902, 157, 249);
constexpr Rect kHelpTab = Rect::Between(829, 902, 261, 353);
constexpr Rect kPreviousPage = Rect::Between(557, 589, 447, 491);
constexpr Rect kNextPage = Rect::Between(708, 736, 447, 491);
constexpr Rect kTopicList{319, 160, 142, 338};
constexpr int kTopicListRange = 110;
// In pixels up or down from the touch-down; a smaller movement still counts as a press on a topic.
constexpr int kDragDistance = 8;

constexpr ButtonDef kCloseButton{UI_OPTION_CLOSE, {819, 100}, {SPR_SHARE, share::kClose}};

constexpr ButtonDef kSettingButtons[] = {
    {UI_OPTION_MUSIC,
     kCentre,
     {SPR_MAIN_ICON, main_icon::kMusicRow},
     {SPR_MAIN_ICON, main_icon::kMusicOff},
     {SPR_OPTION_T, option_t::kMusicCaption}},
    {UI_OPTION_EFFECTS,
     kCentre,
     {SPR_MAIN_ICON, main_icon::kEffectsRow},
     {SPR_MAIN_ICON, main_icon::kEffectsOff},
     {SPR_OPTION_T, option_t::kEffectsCaption}},
    {UI_OPTION_LANGUAGE, {729, 324}, {SPR_SHARE2, share2::kLanguage}},
};

// The text sheets that stay loaded while the lobby is. The windows load their own when they open.
constexpr struct {
    int slot;
    const char* name;
} kLobbyTextSheets[] = {
    {SPR_MAIN_T, "lobby/main_t_k"},       {SPR_BUILD_T, "lobby/build_t_k"},       {SPR_SHARE_T, "lobby/share_t_k"},
    {SPR_SHARE2_T, "lobby/share2_t_k"},   {SPR_UNITINFO_T, "lobby/unitinfo_t_k"}, {SPR_CHECK_T, "lobby/check_t_k"},
    {SPR_MISSION_T, "lobby/mission_t_k"}, {SPR_LOADING_T, "loading_t_k"},         {SPR_EXPLORE_T, "lobby/explore_t_k"},
};

// Topics stand 50 apart, so topic 3 is at y 452 before scrolling; DrawHelp adds the scroll offset.
constexpr Point TopicPlace(int topic) { return {559, 302 + 50 * topic}; }

// The two pictures of the language button are neighbouring frames, and the second is for English.
int LanguageFrame() { return share2::kLanguage + (g_English != 0 ? 1 : 0); }

// The sheet name does not change with the language, so g_English must already have its new value
// when this is called.
void ReloadSheet(int slot, const char* name) {
    g_Grp->UnloadSprite(slot);
    g_Grp->LoadSprite(slot, name);
}

void ApplyLanguage() {
    g_HttpCtrl->SendChangeLang();
    for (const auto& [slot, name] : kLobbyTextSheets) ReloadSheet(slot, name);
    // Skills, units and items carry text as well, so their tables are read again along with the
    // sheets.
    g_UnitInfo->LoadSkillInfo(false);
    g_UnitInfo->LoadUnitInfo(false);
    g_Inventory->ReloadItemData();
}

void SwitchOption(GameOption option) {
    // Holds the new state: a stored 0 becomes 1, and anything else becomes 0.
    const bool on = g_GameOption[option] == 0;
    g_GameOption[option] = on;
    // Music is the one option that acts at once, since it is a sound already running; for effects
    // just the stored value changes.
    if (option == OPTION_MUSIC) on ? g_Sound->Play(SND_MUSIC, true) : g_Sound->Stop(SND_MUSIC);
    // Saved with each switch, so the choice does not depend on how the window is closed.
    g_FileManager->SaveData();
}

}  // namespace

void COptionWindow::Load() {
    shown = true;
    // The tab and topic must be set before SetOption, which builds the controls from them.
    tab = OTAB_SETTINGS;
    helpTopic = 0;
    ui.CreateButton(kCloseButton);
    g_Grp->LoadSprite(SPR_OPTION_T, kTextSheet);
    SetOption();
    // Taken at opening, before the player can switch.
    g_SetLang = static_cast<uint8_t>(g_English);
}

void COptionWindow::Destroy() {
    shown = false;
    g_Grp->UnloadSprite(SPR_OPTION_T);
}

void COptionWindow::SetOption() {
    // Both sets go, whichever tab was open, because this also runs when the tab stays the same and
    // just the topic changes.
    ui.DestroyButtons(kSettingButtons);
    ui.Destroy(UI_HELP_TOPICS);
    // The topics have consecutive ids starting at UI_HELP_TOPIC.
    ui.DestroyRange(UI_HELP_TOPIC, UI_HELP_TOPIC + kHelpTopics - 1);
    if (tab == OTAB_HELP) {
        CreateTopics();
        // Opening the help tab or choosing a topic always starts at its first page.
        ShowHelpPage(0);
    } else {
        ui.CreateButtons(kSettingButtons);
        // The button is defined with the first language picture, so the current one has to be set
        // after it is created.
        ui.SetImage(UI_OPTION_LANGUAGE, SPR_SHARE2, LanguageFrame());
    }
}

void COptionWindow::CreateTopics() {
    for (int topic = 0; topic < kHelpTopics; ++topic) {
        // The lit picture is chosen at creation, which is why a new topic needs the buttons to be
        // built again.
        ui.CreateButton({UI_HELP_TOPIC + topic,
                         TopicPlace(topic),
                         {SPR_MAIN_ICON, topic == helpTopic ? main_icon::kTopicOn : main_icon::kTopicOff},
                         {SPR_OPTION_T, option_t::kTopic + topic}});
        // Limits touches to the visible list, so a topic scrolled out of it cannot be pressed
        // through what lies there.
        ui.SetClickArea(UI_HELP_TOPIC + topic, kTopicList.x, kTopicList.y, kTopicList.width, kTopicList.height);
    }
    ui.CreateScroll(UI_HELP_TOPICS, kTopicList, AXIS_Y, kTopicListRange);
}

void COptionWindow::ShowHelpPage(int page) {
    // Pages count from 0. A request beyond either end changes nothing, so the arrows can ask for
    // the next or previous page without a check of their own.
    if (!InRange(page, 0, maxHelpPage[helpTopic] - 1)) return;
    helpPage = page;
    // The old picture is released before its handle is overwritten, as nothing else here would
    // still know it.
    g_Grp->UnloadImage(g_Image[IMG_HELP]);
    // File names count from 1: page 0 of topic 2 is "3_1", in the folder of the current language.
    g_Image[IMG_HELP] = g_Grp->LoadImage(Format("%s/%d_%d", Localized("option_e", "option"), helpTopic + 1, page + 1));
}

// Only this window changes at once; the rest of the game follows when it closes.
void COptionWindow::SwitchLanguage() {
    g_English = g_English == 0;
    // The window's own captions are reloaded right away, so the player sees the new language
    // before closing.
    ReloadSheet(SPR_OPTION_T, kTextSheet);
    ui.SetImage(UI_OPTION_LANGUAGE, SPR_SHARE2, LanguageFrame());
}

void COptionWindow::TouchIn(int x, int y) {
    // The starting height against which TouchMove measures a drag.
    touchY = y;
    ui.TouchIn(x, y);
    if (kSettingsTab.Contains(x, y) || kHelpTab.Contains(x, y)) {
        tab = kHelpTab.Contains(x, y) ? OTAB_HELP : OTAB_SETTINGS;
        // Also runs when the open tab is touched again, which returns help to the first page of
        // its topic.
        SetOption();
    }
    // The arrows are drawn on the help tab alone, so their areas are dead on the other one.
    if (tab != OTAB_HELP) return;
    if (kPreviousPage.Contains(x, y)) ShowHelpPage(helpPage - 1);
    if (kNextPage.Contains(x, y)) ShowHelpPage(helpPage + 1);
}

// A topic follows the finger that scrolls the list, and so would never lose it: a drag lets it go.
void COptionWindow::TouchMove(int x, int y) {
    ui.TouchMove(x, y);
    if (std::abs(y - touchY) < kDragDistance) return;
    for (int id = UI_HELP_TOPIC; id < UI_HELP_TOPIC + kHelpTopics; ++id) {
        // Only a topic still held is let go; the others keep their state.
        if (ui.GetState(id) == BTN_HELD) ui.SetState(id, BTN_ABANDONED);
    }
}

void COptionWindow::Draw() {
    DimScreen();
    DrawPanel(share::kWoodPanel, {569, 324}, {550, 480});
    DrawBar(share::kTitleBar, {569, 280}, {534, 390});
    DrawBar(share::kTitlePlate, {569, 290}, {280, 390});
    tab == OTAB_HELP ? DrawHelp() : DrawSettings();
    ui.Draw(UI_OPTION_CLOSE);
}

void COptionWindow::DrawSettings() {
    DrawPanel(share::kDarkPanel, {569, 344}, {500, 388});
    DrawPanel(share::kDetailPanel, {569, 225}, {476, 130});
    DrawFrames(SPR_OPTION_T, {option_t::kSettingsTitle, option_t::kProfileHeading, option_t::kKeepLevel});
    g_Grp->DrawImage(FaceImage(g_Inventory->HeroUnitCode(g_Inventory->leaderHero)), 429, 175, FLIP_NONE, ANCHOR_TOP);
    DrawLabel(g_UserName, 24, {619, 220});
    DrawNumber(NUM_UI0, g_BuildingLv[0], {609, 249}, ALIGN_LEFT);

    DrawFrame(SPR_MAIN_ICON, main_icon::kLanguageRow);
    DrawFrame(SPR_OPTION_T, option_t::kLanguageCaption);
    // The buttons carry the off pictures, and the on pictures are laid over them below, so the
    // buttons must be drawn first.
    ui.DrawButtons(kSettingButtons);
    if (g_GameOption[OPTION_MUSIC] != 0) DrawFrame(SPR_MAIN_ICON, main_icon::kMusicOn);
    if (g_GameOption[OPTION_EFFECTS] != 0) DrawFrame(SPR_MAIN_ICON, main_icon::kEffectsOn);
    DrawFrames(SPR_MAIN_ICON, {main_icon::kSettingsTabOn, main_icon::kSettingsIconOn, main_icon::kHelpTabOff,
                               main_icon::kHelpIconOff});
}

void COptionWindow::DrawHelp() {
    DrawFrame(SPR_OPTION_T, option_t::kHelpTitle);
    DrawPanel(share::kDarkPanel, {390, 329}, {152, 352});
    DrawPanel(share::kPaperPanel, {646, 329}, {358, 352});
    {
        // Keeps scrolled topics inside the list; the hint and page that follow are outside the
        // clip.
        const ClipScope clip(kTopicList);
        for (int topic = 0; topic < kHelpTopics; ++topic) {
            const Point at = TopicPlace(topic);
            // The buttons are moved along with the scroll before each drawing, so what is drawn
            // and what is touched stay in the same place.
            ui.SetPos(UI_HELP_TOPIC + topic, at.x, at.y + ui.ScrollOffset(UI_HELP_TOPICS));
            ui.Draw(UI_HELP_TOPIC + topic);
        }
    }
    DrawFrame(SPR_OPTION_T, option_t::kHelpHint);
    g_Grp->DrawImage(ImageAt(IMG_HELP), 469, 160, FLIP_NONE, ANCHOR_TOP_LEFT);
    DrawFrames(SPR_MAIN_ICON, {main_icon::kSettingsTabOff, main_icon::kSettingsIconOff, main_icon::kHelpTabOn,
                               main_icon::kHelpIconOn});

    constexpr float kArrowScale = 0.5F;
    g_Grp->SpriteBlt3(SPR_STAGE, stage::kArrowLeft, 1109, 430, kArrowScale, kArrowScale);
    // One arrow frame serves both directions; the next-page arrow is the same frame mirrored.
    g_Grp->SpriteBlt3(SPR_STAGE, stage::kArrowLeft, 1269, 430, kArrowScale, kArrowScale, kOpaque, CF_NONE, 0, FLIP_H);
    // Shown from 1, although helpPage counts from 0.
    DrawFraction(helpPage + 1, maxHelpPage[helpTopic], {649, 470});
}

bool COptionWindow::OnControl(CLobby& lobby, int id) {
    switch (id) {
        case UI_MENU_OPTION: lobby.OpenWindow(LW_OPTION); return true;
        case UI_OPTION_MUSIC: SwitchOption(OPTION_MUSIC); return true;
        case UI_OPTION_EFFECTS: SwitchOption(OPTION_EFFECTS); return true;
        case UI_OPTION_LANGUAGE: SwitchLanguage(); return true;
        case UI_OPTION_CLOSE:
            // Leaves a code with the lobby instead of destroying the window here, while its own
            // control is still being handled.
            lobby.deleteCode = CLOSE_OPTION;
            // Switching there and back leaves the language as it was at opening, and the costly
            // reload is skipped.
            if (g_English != g_SetLang) ApplyLanguage();
            return true;
        default:
            // What remains is either a topic, numbered from UI_HELP_TOPIC, or an id that is not
            // this window's, which the false result tells the caller.
            if (!HasIndex(maxHelpPage, id - UI_HELP_TOPIC)) return false;
            helpTopic = id - UI_HELP_TOPIC;
            SetOption();
            return true;
    }
}
