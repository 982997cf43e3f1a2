/*
 * Follows a guild from its founding through applicants, donations, a level-up and a new master
 * until the founder leaves and joins another guild. The screen is one window whose mode turns from
 * finder to hall once the player belongs to a guild. Its rows are kept in global arrays with
 * separate counts, and rows shift when somebody is turned away or expelled, so the long test finds
 * people by name or userSeq. Copies of buttons are kept to show that places no longer drawn take
 * no touch.
 */
#include "SocialJourney.h"
#include "server/Guild.h"
#include "social/PvpWindow.h"
#include "social/guild/GuildWindow.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point kNameBox{439, 228};
constexpr Point kNoticeBox{560, 345};
constexpr Point kSearchBox{439, 220};
constexpr Point kAmountLine{568, 327};

class Guild : public SocialJourney {
protected:
    static CGuildWindow& View() { return *Lobby()->guildWindow; }

    // A guild whose master is a person, who has to take in whoever applies.
    drive::Session RegisterMaster(const Player& player, const std::string& guild) {
        const drive::Session session = Register(player);
        // Founds the guild by a direct request, so that this player's game need not run.
        session.Ask("cmdC004",
                    "guild_name=" + guild + "&emblem_index=5&level=1&guild_master=" + std::to_string(session.userSeq));
        return session;
    }

    // From the guild screen, through the donation panel.
    void Donate(int resource, std::string_view amount, Where where = Where()) {
        // The panel is opened and closed within each call, so that calls can follow one another
        // from the same screen.
        Press(UI_GUILD_DONATE, where);
        Press(UI_DONATION + resource, where);
        TypeInto(kAmountLine, amount, where);
        Confirm(where);
        Press(UI_DONATION_CLOSE, where);
    }

    static int MemberRow(std::string_view name) {
        // Searches the whole array regardless of g_GuildPerSonCnt, so the checks for a negative
        // row also require that a departed member's name is gone from the places behind the count.
        return IndexWhere(g_GuildPerson, [&](const _GUILDPERSONDATA& member) { return member.userName == name; });
    }
};

TEST_F(Guild, IsFoundedRunHandedOverAndLeftForAnother) {
    const Player ash{.nick = "Ash"};
    // The second guild has to exist before the founder can look for it at the end.
    RegisterMaster(ash, "Ashen");
    StartAs(Player::Rich());
    Press(UI_MENU_GUILD);
    EXPECT_EQ(View().mode, GUILD_RECOMMENDED);
    EXPECT_EQ(g_GuildInfoCnt, 3);

    Press(UI_GUILD_MODE_TAB + int{GUILD_FOUNDING});
    EXPECT_EQ(g_GuildIdx, 0);
    TypeInto(kNameBox, "가나다라마바사아자차카타파하가나다라마바");  // 60 bytes: the name is cut between characters
    // Each of these characters takes 3 bytes. Thirteen make 39; the fourteenth would need 42 and
    // is dropped whole.
    EXPECT_EQ(g_strGuildName.view(), "가나다라마바사아자차카타파");
    // Typing again replaces the earlier name and does not add to it.
    TypeInto(kNameBox, "불꽃 길드");
    TypeInto(kNoticeBox, "{hi} [all]");
    Press(UI_GUILD_NEXT_EMBLEM);
    Press(UI_GUILD_NEXT_EMBLEM);
    const drive::Button finderClose = *FindButton(UI_GUILD_CLOSE);
    Press(UI_GUILD_FOUND);

    ASSERT_EQ(View().mode, GUILD_HALL);
    EXPECT_GT(g_GuildSeq, 0);
    EXPECT_EQ(g_bGuildMaster, 1);
    // Founding costs 50 diamonds.
    EXPECT_EQ(g_Diamond, 5000 - 50);
    EXPECT_EQ(g_StrNotice.view(), "{hi} [all]");
    EXPECT_TRUE(ShowsText("{hi} [all]"));
    EXPECT_TRUE(ShowsText("불꽃 길드"));
    TapWhere(&finderClose);  // gone with the finder
    EXPECT_EQ(Window(), LW_GUILD);

    // Four computer-run players apply to a new guild.
    Press(UI_GUILD_REQUESTS);
    ASSERT_EQ(g_GuildRegistCnt, 4);
    // Copied as strings, because the rows they come from are about to move.
    const std::string first(g_GuildWaitPerson[0].userName), second(g_GuildWaitPerson[1].userName),
        third(g_GuildWaitPerson[2].userName);
    // The second applicant is accepted and the row stays, with its buttons disabled. When the
    // first is turned away, row 1 becomes row 0 and must bring that state along, while the third
    // applicant moves to row 1 and can still be answered.
    Press(UI_APPLICANT_ACCEPT + 1);
    Confirm();
    EXPECT_FALSE(IsEnabled(UI_APPLICANT_ACCEPT + 1));
    Press(UI_APPLICANT_DENY);
    Confirm();
    ASSERT_EQ(g_GuildRegistCnt, 3);
    EXPECT_EQ(g_GuildWaitPerson[0].userName, second);
    EXPECT_FALSE(IsEnabled(UI_APPLICANT_ACCEPT));  // moved up with its row
    EXPECT_FALSE(IsEnabled(UI_APPLICANT_DENY));
    EXPECT_TRUE(IsEnabled(UI_APPLICANT_ACCEPT + 1));
    Press(UI_APPLICANT_ACCEPT + 1);
    Confirm();

    Press(UI_GUILD_MEMBERS);
    // The master and the two accepted applicants.
    ASSERT_EQ(g_GuildPerSonCnt, 3);
    EXPECT_LT(MemberRow(first), 0);
    EXPECT_GE(MemberRow(second), 0);
    EXPECT_GE(MemberRow(third), 0);

    // Donations: nothing for none, a notice for more than the player has.
    Press(UI_GUILD_DONATE);
    Press(UI_DONATION + 0);
    Confirm();
    // An amount of nothing leaves just the donation panel open, without a notice.
    EXPECT_THAT(Popups(), ElementsAre(PK_DONATE));
    TypeInto(kAmountLine, "9000000");
    Confirm();
    DismissNotice();
    Press(UI_DONATION_CLOSE);
    // The order must match the offsets from UI_DONATION: gold, food, wood, stone.
    const std::vector<int32_t> stock{g_Gold, g_Food, g_Wood, g_Stone};
    for (int resource = 0; resource < 4; ++resource) Donate(resource, "2000000");
    // The base goes on producing meanwhile, but not millions.
    for (int resource = 0; resource < 4; ++resource) {
        EXPECT_NEAR(std::vector<int32_t>({g_Gold, g_Food, g_Wood, g_Stone})[resource], stock[resource] - 2'000'000,
                    100);
    }
    // The guild's own stock is compared exactly, as the base's production does not flow into it.
    EXPECT_EQ(std::vector<int32_t>({g_GuildGold, g_GuildFood, g_GuildLumber, g_GuildStone}),
              std::vector<int32_t>(4, 2'000'000));

    Press(UI_GUILD_LEVEL_UP);
    Confirm();
    EXPECT_EQ(g_GuildLv, 2);
    // The level-up takes the whole 2,000,000 of gold that was donated.
    EXPECT_EQ(g_GuildGold, 0);

    Press(UI_MEMBER_EXPEL + MemberRow(third));
    Confirm();
    EXPECT_EQ(g_GuildPerSonCnt, 2);
    EXPECT_LT(MemberRow(third), 0);

    // Looked up only now, since the expulsion may have moved the rows.
    const int heir = MemberRow(second);
    Press(UI_MEMBER_HAND_OVER + heir);
    Confirm();
    EXPECT_EQ(g_bGuildMaster, 0);
    for (const int id :
         std::array<int, 4>{UI_GUILD_LEVEL_UP, UI_GUILD_NOTICE, UI_GUILD_REQUESTS, UI_MEMBER_EXPEL + heir}) {
        EXPECT_EQ(FindButton(id), nullptr) << id;
    }
    // The support button for the new master is still drawn but cannot be pressed, unlike the
    // buttons above, which vanish.
    EXPECT_TRUE(FindButton(UI_MEMBER_SUPPORT + heir) != nullptr && !IsEnabled(UI_MEMBER_SUPPORT + heir));
    EXPECT_FALSE(IsEnabled(UI_GUILD_RAID));
    EXPECT_FALSE(IsEnabled(UI_GUILD_BATTLE));

    const drive::Button donate = *FindButton(UI_GUILD_DONATE);
    Press(UI_GUILD_LEAVE);
    Confirm();
    EXPECT_EQ(Window(), LW_NONE);
    EXPECT_EQ(g_GuildSeq, -1);
    EXPECT_EQ(g_GuildLv, 0);
    TakeRequests();
    TapWhere(&donate);  // reaches the lobby's menu beneath
    EXPECT_FALSE(WasAsked("cmdC005"));
    ASSERT_EQ(Window(), LW_PVP);
    Press(UI_PVP_CLOSE);

    // Found by name, and taken in by its master.
    Press(UI_MENU_GUILD);
    Press(UI_GUILD_MODE_TAB + int{GUILD_SEARCH});
    TypeInto(kSearchBox, "Ashen");
    Press(UI_GUILD_SEARCH);
    ASSERT_EQ(g_SearchGuildCnt, 1);
    EXPECT_TRUE(ShowsText("Ashen"));
    const int ashenSeq = g_SearchGuild.guildSeq;
    TakeRequests();
    Press(UI_GUILD_JOIN);
    EXPECT_TRUE(WasAsked("cmdC011", "guild_seq=" + std::to_string(ashenSeq)));
    EXPECT_FALSE(IsEnabled(UI_GUILD_JOIN));
    // Saved before the next login puts another player's number into g_UserCode.
    const int applicant = g_UserCode;

    StartAs(ash);
    Press(UI_MENU_GUILD);
    Press(UI_GUILD_REQUESTS);
    const int request =
        IndexWhere(g_GuildWaitPerson, [&](const _GUILDWAITDATA& waiting) { return waiting.userSeq == applicant; });
    // Rejects both a missing application and a leftover entry behind the count.
    ASSERT_TRUE(InRange(request, 0, g_GuildRegistCnt - 1));
    Press(UI_APPLICANT_ACCEPT + request);
    Confirm();

    // The same Player leads back to the same account, which now finds itself in the other guild.
    StartAs(Player::Rich());
    EXPECT_EQ(g_GuildSeq, ashenSeq);
    Press(UI_MENU_GUILD);
    EXPECT_EQ(View().mode, GUILD_HALL);
    EXPECT_EQ(g_strGuildName.view(), "Ashen");
    EXPECT_EQ(g_GuildPerSonCnt, 2);
    EXPECT_EQ(g_bGuildMaster, 0);
}

TEST_F(Guild, RowsThatAreNotThereTakeNoTouch) {
    StartAs();
    Press(UI_MENU_GUILD);
    ASSERT_EQ(g_GuildInfoCnt, 3);
    const drive::Button lastJoin = *FindButton(UI_GUILD_JOIN + 2);
    // Shortens the list in the running game alone, so that the third row disappears under the
    // saved button.
    g_GuildInfoCnt = 1;
    Wait();
    EXPECT_EQ(FindButton(UI_GUILD_JOIN + 2), nullptr);
    TakeRequests();
    TapWhere(&lastJoin);
    EXPECT_FALSE(WasAsked("cmdC011"));
    Press(UI_GUILD_CLOSE);

    // A guild of more members than there are rows, some with faces that are not in the game.
    g_GuildSeq = 1;
    Press(UI_MENU_GUILD);
    ASSERT_EQ(View().mode, GUILD_HALL);
    for (int row = 0; row < kMaxGuildMembers; ++row) {
        g_GuildPerson[row] = {
            .hero = row % 2 ? 9999 : -5, .userName = "Many", .buildingLevel = 1, .userSeq = 500 + row};
    }
    g_GuildPerSonCnt = 45;
    // Eight drags of 380 pixels move up to 3040, enough to reach the end of the list.
    for (int drag = 0; drag < 8; ++drag) Drag({770, 500}, {770, 120});
    Wait(30);
    EXPECT_NE(FindButton(UI_MEMBER_SUPPORT + kMaxGuildMembers - 1), nullptr);
    EXPECT_EQ(FindButton(UI_MEMBER_SUPPORT), nullptr);  // scrolled out of the list
}

}  // namespace
