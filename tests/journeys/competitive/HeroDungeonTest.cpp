/*
 * Plays the hero dungeon, where trials against a chosen hero win pieces and a hundred pieces buy
 * that hero. A trial is free once, then costs diamonds, and goes from the challenge button through
 * the party arrangement to the battle and back to the window. Pieces and used trials are set up on
 * the server before the login that reads them. The tests compare the client's globals with the
 * requests sent and with what a second login brings back.
 */
#include "CompetitiveJourney.h"
#include "core/Inventory.h"
#include "core/ItemCodes.h"
#include "core/UnitInfo.h"
#include "lobby/widgets/ItemSlot.h"
#include "server/Balances.h"
#include "social/HeroDungeonWindow.h"

namespace {

using testing::Contains;
using testing::IsEmpty;

// A card's bar is full at a hundred pieces, and no fuller beyond.
static_assert(PieceBarFill(99, kHeroPiecesToTake) == 83 && PieceBarFill(100, kHeroPiecesToTake) == 84 &&
              PieceBarFill(150, kHeroPiecesToTake) == 84 && PieceBarFill(-1, kHeroPiecesToTake) == 0);

class HeroDungeon : public CompetitiveJourney {
protected:
    static CHeroDungeonWindow& View() { return *Lobby()->heroDungeonWindow; }
    // Six cards to a row and two rows to a page: card 7 lies at 217 + 140, 210 + 190. The index is
    // the place on the page, not in the whole hero list.
    static Point CardAt(int card) { return {217 + 140 * (card % 6), 210 + 190 * (card / 6)}; }
    static bool TakeEnabled(int card) { return Lobby()->heroDungeonWindow->ui.GetEnable(UI_HERO_DUNGEON_TAKE + card); }
    static int HeroesOf(int unit) {
        return std::ranges::count_if(std::span(g_Inventory->heroes).first(g_Inventory->heroCount),
                                     [&](const _INVENHERO& hero) { return hero.unitCode == unit; });
    }
    static void GivePieces(const drive::Session& session, int entry, int pieces) {
        // The server counts entries from 1, and cnt is the new total, not an amount to add.
        session.Ask("cmd4009", "gidx=" + std::to_string(entry + 1) + "&cnt=" + std::to_string(pieces));
    }
    // Whether that request was among those since the last look.
    bool Asked(std::string_view line) {
        return std::ranges::any_of(TakeRequests(), [&](const std::string& each) { return each.find(line) == 0; });
    }

    // Awakened often enough to clear the first floors.
    static Player Champion() {
        Player player;
        player.heroes.clear();
        for (const drive::Hero& hero : Player::Rich().heroes) player.heroes.push_back({hero.unit, 100, 200, 10});
        player.pvpParty = Player::Rich().pvpParty;
        // Pays for one trial at 100 and leaves 50, too little for the next at 200.
        player.balances.diamond = 150;
        return player;
    }
};

TEST_F(HeroDungeon, TrialsFreeThenPaidGatherPiecesUntilTheHeroIsTaken) {
    const Player player = Champion();
    // One piece short, so a single cleared floor is enough to make the hero available.
    GivePieces(Register(player), 1, 99);
    StartAs(player);
    const int unit = g_UnitInfo->grade6[1];
    const int heroes = g_Inventory->heroCount;
    Press(UI_MENU_HERO_DUNGEON);
    ASSERT_EQ(Window(), LW_HERO_DUNGEON);
    EXPECT_EQ(g_HeroPiece[1], 99);
    EXPECT_FALSE(TakeEnabled(1));
    Tap(CardAt(1));
    EXPECT_EQ(g_HeroSelectSlot, 1);

    Press(UI_HERO_DUNGEON_CHALLENGE);
    ASSERT_TRUE(View().arrangement.arranging);
    TakeRequests();
    Press(UI_HERO_DUNGEON_START);
    ASSERT_EQ(g_BattleState, BS_HERO_DUNGEON);
    EXPECT_EQ(g_HeroSelectIdx, unit);
    const std::vector<std::string> freeTrial = TakeRequests();
    EXPECT_THAT(freeTrial, Contains(testing::HasSubstr("cmd4010?")));
    // counts is the number of trials including this one, rch the number paid for, so the free
    // trial sends 1 and 0 and the next one 2 and 1.
    EXPECT_THAT(freeTrial, Contains(testing::AllOf(testing::HasSubstr("counts=1"), testing::HasSubstr("rch=0"))));
    EXPECT_THAT(freeTrial, testing::Not(Contains(testing::StartsWith("cmd6002?"))));
    // Each floor cleared before the fall wins a piece.
    FightUntil(UI_BATTLE_DEFEAT);
    EXPECT_GE(g_HeroFloor, 3);
    Press(UI_BATTLE_DEFEAT);

    // The window comes back by itself, on the hero fought, which can now be taken.
    ASSERT_EQ(Window(), LW_HERO_DUNGEON);
    // Reaching floor 3 means at least two floors were cleared, yet 99 pieces become 100: the total
    // stops there.
    EXPECT_EQ(g_HeroPiece[1], 100);
    EXPECT_EQ(g_HeroRechargeCnt, 1);
    EXPECT_TRUE(TakeEnabled(1));

    Press(UI_HERO_DUNGEON_CHALLENGE);
    TakeRequests();
    Press(UI_HERO_DUNGEON_START);
    const std::vector<std::string> paidTrial = TakeRequests();
    EXPECT_THAT(paidTrial,
                Contains(testing::AllOf(testing::StartsWith("cmd6002?"), testing::HasSubstr("diamond=-100"))));
    EXPECT_THAT(paidTrial, Contains(testing::AllOf(testing::HasSubstr("counts=2"), testing::HasSubstr("rch=1"))));
    EXPECT_EQ(g_Diamond, 50);
    Press(UI_BATTLE_GIVE_UP);
    FightUntil(UI_BATTLE_DEFEAT);
    Press(UI_BATTLE_DEFEAT);
    ASSERT_EQ(Window(), LW_HERO_DUNGEON);
    EXPECT_EQ(g_HeroPiece[1], 100) << "a defeat on the first floor wins nothing";
    EXPECT_EQ(g_HeroRechargeCnt, 2);

    Press(UI_HERO_DUNGEON_CHALLENGE);  // 200 diamonds
    DismissNotice();
    EXPECT_FALSE(View().arrangement.arranging);

    TakeRequests();
    Press(UI_HERO_DUNGEON_TAKE + 1);
    const std::vector<std::string> taking = TakeRequests();
    // Exactly two requests, whose order matters: were the hero added first, a failure in between
    // would leave both the hero and the pieces.
    ASSERT_EQ(taking.size(), 2);
    EXPECT_THAT(taking[0], testing::StartsWith("cmd4009?"));  // the pieces are spent, then the hero joins
    EXPECT_THAT(taking[0], testing::EndsWith("gidx=2&cnt=0"));
    EXPECT_THAT(taking[1], testing::StartsWith("cmd3002?"));
    EXPECT_THAT(Popups(), testing::ElementsAre(PK_NOTICE));
    EXPECT_EQ(g_PopupCtrl->Top()->item, UNIT_ITEM_BASE + unit);
    EXPECT_EQ(g_HeroPiece[1], 0);
    EXPECT_FALSE(TakeEnabled(1));
    EXPECT_EQ(g_Inventory->heroCount, heroes + 1);
    Confirm();

    Relogin();
    EXPECT_EQ(g_HeroPiece[1], 0);
    EXPECT_EQ(g_HeroRechargeCnt, 2);
    EXPECT_EQ(g_Diamond, 50);
    EXPECT_EQ(g_Inventory->heroCount, heroes + 1);
    EXPECT_EQ(HeroesOf(unit), 1);
}

TEST_F(HeroDungeon, PagesGoRoundPastAnEmptyLastPageAndReopenOnThePickedHero) {
    StartAs(Contender());
    // Repeats the first ten units to make a list of 24. That fills two pages of twelve exactly,
    // and the page after them, number 2, is empty.
    std::ranges::copy_n(g_UnitInfo->grade6.begin(), 10, g_UnitInfo->grade6.begin() + 14);
    g_UnitInfo->grade6Count = 24;
    // Entries 12 and 13 are cards 0 and 1 of page 1, one of them just short of a hundred pieces
    // and the other well past it.
    g_HeroPiece[12] = 99;
    g_HeroPiece[13] = 150;
    Press(UI_MENU_HERO_DUNGEON);
    constexpr Point kNext{1035, 360};
    constexpr Point kPrevious{103, 360};

    Tap(kPrevious);
    EXPECT_EQ(View().page, 2);
    EXPECT_EQ(FindButton(UI_HERO_DUNGEON_TAKE), nullptr) << "nothing to take on the empty page";
    // A tap on an empty place leaves the selection alone.
    Tap(CardAt(0));
    EXPECT_EQ(g_HeroSelectSlot, 0);
    Tap(kNext);
    EXPECT_EQ(View().page, 0);
    Tap(kNext);
    EXPECT_EQ(View().page, 1);
    EXPECT_TRUE(TakeEnabled(1));
    EXPECT_FALSE(TakeEnabled(0));
    Tap(CardAt(11));
    // Page 1 starts at entry 12, and 12 + 11 = 23.
    EXPECT_EQ(g_HeroSelectSlot, 23);
    Tap(kNext);
    Tap(kNext);
    EXPECT_EQ(View().page, 0);
    // The buttons are reused from page to page, so card 1 now answers for entry 1, which has no
    // pieces.
    EXPECT_FALSE(TakeEnabled(1));

    Press(UI_HERO_DUNGEON_CLOSE);
    EXPECT_EQ(Window(), LW_NONE);
    Press(UI_MENU_HERO_DUNGEON);
    // The window reopens on the page of the selected entry, 23 / 12 = 1, not on the page it was
    // closed on.
    EXPECT_EQ(View().page, 1);
}

// The colour shader brightens the picked portrait by up to 100, over a hundred frames there and back.
TEST_F(HeroDungeon, ThePickedHeroPulses) {
    StartAs(Contender());
    Press(UI_MENU_HERO_DUNGEON);
    ASSERT_EQ(g_HeroSelectSlot, 0);
    const auto drawnAt = [&](int tick, Point at) {
        // The frame counter moves on after each frame is drawn.
        EXPECT_TRUE(WaitUntil([&] { return g_ProcTimer % 100 == (tick + 1) % 100; }));
        return Picture().value().At(at.x, at.y);
    };
    const Point picked = CardAt(0) + Point{-8, -30};
    const Point other = CardAt(1) + Point{-8, -30};
    // At tick 0 the pulse adds nothing, which makes this the base for the brighter pictures.
    const platform::sdl::Pixel plain = drawnAt(0, picked);
    const platform::sdl::Pixel otherPlain = drawnAt(0, other);
    // The light changes by 2 a frame: 50 at tick 25, 100 at the peak, and 50 again on the way down
    // at tick 75.
    for (const auto& [tick, light] : {std::pair{25, 50}, {50, 100}, {75, 50}}) {
        const platform::sdl::Pixel lit = drawnAt(tick, picked);
        for (int channel = 0; channel < 3; ++channel) {
            // A channel cannot pass 255, and a difference of 2 is allowed for rounding in the
            // shader.
            EXPECT_NEAR(lit[channel], std::min(plain[channel] + light, 255), 2) << tick << " " << channel;
        }
        EXPECT_EQ(drawnAt(tick, other), otherPlain) << tick;
    }
}

TEST_F(HeroDungeon, ATrialThatCannotBePaidNeitherOpensNorStarts) {
    Player player = Contender();
    player.balances.diamond = 99;
    const drive::Session session = Register(player);
    // Uses up the free trial, so the next one costs 100, one more than the player has.
    session.Ask("cmd4010", "counts=1&rch=0");
    StartAs(player);
    ASSERT_EQ(g_HeroRechargeCnt, 1);
    Press(UI_MENU_HERO_DUNGEON);
    Press(UI_HERO_DUNGEON_CHALLENGE);
    EXPECT_EQ(g_PopupCtrl->Top()->item, ITEM_DIAMOND);
    DismissNotice();
    EXPECT_FALSE(View().arrangement.arranging);

    g_Diamond = 100;
    Press(UI_HERO_DUNGEON_CHALLENGE);
    ASSERT_TRUE(View().arrangement.arranging);
    // The price is checked again at the start, not only when the arrangement opens.
    g_Diamond = 99;  // spent meanwhile
    TakeRequests();
    Press(UI_HERO_DUNGEON_START);
    EXPECT_EQ(Window(), LW_HERO_DUNGEON);
    // Neither a payment nor a trial is sent, so the refused start costs nothing.
    EXPECT_THAT(TakeRequests(), IsEmpty());

    // Closing the view keeps the party as arranged.
    TapStrip(1);
    Press(UI_HERO_DUNGEON_ARRANGE_DONE);
    EXPECT_FALSE(View().arrangement.arranging);
    Relogin();
    // Hero 1 joins hero 0, who was in the party from the beginning.
    EXPECT_THAT(g_PvpPartyList, testing::ElementsAre(0, 1, -1, -1, -1, -1));
}

TEST_F(HeroDungeon, AFullCollectionKeepsThePieces) {
    const Player player = Player::Full();
    GivePieces(Register(player), 0, 100);
    StartAs(player);
    Press(UI_MENU_HERO_DUNGEON);
    TakeRequests();
    Press(UI_HERO_DUNGEON_TAKE);
    DismissNotice();
    EXPECT_EQ(g_HeroPiece[0], 100);
    EXPECT_TRUE(TakeEnabled(0));
    // Room for the hero is checked before the request that spends the pieces, so a refusal leaves
    // them untouched on the server too.
    EXPECT_THAT(TakeRequests(), IsEmpty());
    Relogin();
    EXPECT_EQ(g_HeroPiece[0], 100);
}

}  // namespace
