// Every packaged file that the running game asks for opens through the game's own readers, in both languages.
// A file that is missing shows as a fault of the headless game; one that opens must also read as what it is.

#include "battle/BattleCtrl.h"
#include "battle/SkillEffectCtrl.h"
#include "core/DataFile.h"
#include "core/Globals.h"
#include "core/Text.h"
#include "core/UnitInfo.h"
#include "lobby/Lobby.h"
#include "lobby/tutorial/ScriptFile.h"
#include "server/Battles.h"
#include "support/GameFixture.h"
#include "support/Journey.h"
#include "toolkit/Graphics.h"
#include "toolkit/Slots.h"

namespace {

using testing::IsEmpty;

constexpr int kCampaignStages = kWorlds * kStagesPerWorld;
constexpr int kInfinityFloors = kTopInfinityFloor + 1;  // the top floor is fought again and again
constexpr int kRaids = BS_RAID_AREA - BS_RAID_PERSONAL + 1;
constexpr int kBattleBackgrounds = 8;
constexpr int kTutorialPages = 2;
constexpr int kBaseLayouts = 3;
// Besides those of the active skills, the battle plays these effect animations; the unused ones may be empty.
constexpr int kFirstBattleEffect = 82;
constexpr int kLastBattleEffect = 102;
// The building shop is drawn by the lobby itself.
constexpr LobbyWindow kEveryWindow[] = {LW_HERO,  LW_ITEM,    LW_SUMMON,  LW_SHOP,   LW_RESEARCH,    LW_CAMPAIGN,
                                        LW_GUILD, LW_AREA,    LW_PVP,     LW_FRIEND, LW_OPTION,      LW_MAIL,
                                        LW_CHAT,  LW_DUNGEON, LW_MISSION, LW_RAID,   LW_HERO_DUNGEON};

class Content : public GameTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        g_English = Korean() ? 0 : 1;
        ASSERT_EQ(g_UnitInfo->LoadUnitInfo(true), 1);
        ASSERT_EQ(g_UnitInfo->LoadSkillInfo(true), 1);
        ASSERT_THAT(TakeFaults(), IsEmpty());
    }
    static bool Korean() { return GetParam(); }

    // A sheet with frames, or a fault.
    void ExpectSheet(std::string_view name) {
        EXPECT_EQ(g_Grp->LoadSprite(SPR_UNIT_STAND, name), 1) << name;
        g_Grp->UnloadSprite(SPR_UNIT_STAND);
    }
    void ExpectPicture(std::string_view name) {
        ::Picture picture = g_Grp->LoadImage(name);
        EXPECT_TRUE(picture) << name;
        g_Grp->UnloadImage(picture);
    }
};

TEST_P(Content, EveryUnitHasItsSheetsAndPortrait) {
    ASSERT_GT(g_UnitInfo->unitCount, 0);
    for (int row = 0; row < g_UnitInfo->unitCount; ++row) {
        const int code = g_UnitInfo->units[row].code;
        for (const char* pose : {"stand", "attack", "hit"}) ExpectSheet(Format("unit/%d_%s", code, pose));
        ExpectPicture(Format("face/%d", code));
        EXPECT_FALSE(std::string_view(g_UnitInfo->units[row].name).empty()) << code;
    }
    EXPECT_THAT(TakeFaults(), IsEmpty());
}

TEST_P(Content, EverySkillHasItsWordsPictureAndAnimation) {
    ASSERT_GT(g_UnitInfo->skillCount, 0);
    for (int row = 0; row < g_UnitInfo->skillCount; ++row) {
        const _SKILLINFO& skill = g_UnitInfo->skills[row];
        if (skill.code == 0) continue;  // no skill
        EXPECT_FALSE(std::string_view(skill.name).empty()) << skill.code;
        EXPECT_FALSE(std::string_view(skill.description).empty()) << skill.code;
        if (skill.kind == kPassiveSkillKind) {  // shown by name over its owner in battle
            ExpectPicture(Format("%s/%d", Korean() ? "skill/text" : "skill/text_e", skill.code));
        } else {
            SkillAnimation animation;
            animation.Load(skill.icon);
            EXPECT_GT(animation.frameLast, 0) << "skill " << skill.code << ", effect " << skill.icon;
        }
    }
    for (int effect = kFirstBattleEffect; effect <= kLastBattleEffect; ++effect) SkillAnimation().Load(effect);
    EXPECT_THAT(TakeFaults(), IsEmpty());
}

TEST_P(Content, EveryStageScriptAndLayoutReads) {
    const auto expectStage = [](std::string_view name) {
        DataFileCtrl file;
        EXPECT_EQ(file.Open(name), 1) << name;
        CBattleCtrl stage;
        stage.LoadBattleData(name);
        const auto isEnemy = [](const CBattleCtrl::Enemy& enemy) { return enemy.unitCode > 0; };
        EXPECT_TRUE(std::ranges::any_of(stage.enemies, isEnemy)) << name << " holds no enemy";
    };
    for (int stage = 1; stage <= kCampaignStages; ++stage) expectStage(Format("battle/%d.btl", stage));
    for (int floor = 1; floor <= kInfinityFloors; ++floor) expectStage(Format("battle/inifi/%d.btl", floor));
    for (int raid = 1; raid <= kRaids; ++raid) expectStage(Format("battle/raid/%d.btl", raid));
    for (int back = 1; back <= kBattleBackgrounds; ++back) ExpectPicture(Format("battle/battleback_%d", back));

    for (int page = 1; page <= kTutorialPages; ++page) {
        const std::string name(Format("tuto%d%s.sct", page, Korean() ? "" : "_e").view());
        const Script script = ReadScript(name);
        EXPECT_FALSE(script.conditions.empty()) << name;
        EXPECT_FALSE(script.entries.empty()) << name;
    }
    for (int level = 1; level <= kBaseLayouts; ++level) {
        DataFileCtrl layout;
        EXPECT_EQ(layout.Open(Format("build%d.txt", level)), 1);
        EXPECT_GT(layout.GetSize(), 0);
    }
    EXPECT_THAT(TakeFaults(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, Content, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Korean" : "English"; });

// The sheets and pictures of the screens themselves, as the game loads them. The help pages are paged through by the
// option window's own journey.
class Screens : public Journey, public testing::WithParamInterface<bool> {};

TEST_P(Screens, EveryWindowOpensOnItsSheets) {
    Player player = Player::Rich();
    player.korean = GetParam();
    StartAs(player);
    for (const LobbyWindow window : kEveryWindow) {
        Lobby()->OpenWindow(window);
        ASSERT_EQ(Window(), window);
        Settle();
        Wait(3);
        Lobby()->CloseWindow();
        while (!Popups().empty()) Confirm();
        Settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Screens, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Korean" : "English"; });

}  // namespace
