#pragma once

#include "battle/Game.h"
#include "lobby/Lobby.h"
#include "server/Account.h"
#include "server/Battles.h"
#include "server/Decks.h"
#include "support/Journey.h"
#include "toolkit/PopupCtrl.h"

class CompetitiveJourney : public Journey {
protected:
    // Strong enough for the foot of the ladder. The strip offers the heroes in this order; two of them are twins.
    static Player Contender() {
        return {.balances = {.diamond = 7}, .heroes = {{128, 60}, {2, 40}, {2, 30}, {5, 20}}, .pvpParty = {1}};
    }

    void TapStrip(int place, Where where = Where()) { Tap({69 + 108 * place, 578}, where); }

    // For a button that is drawn but must not react.
    void TapOn(int id, Where where = Where()) {
        ASSERT_NE(FindButton(id), nullptr) << "line " << where.line;
        Tap(FindButton(id)->Middle(), where);
    }

    void DismissNotice(Where where = Where()) {
        EXPECT_THAT(Popups(), testing::ElementsAre(PK_NOTICE)) << "line " << where.line;
        Confirm(where);
    }

    // Lets the battle run to its end, which must show that button.
    void FightUntil(int button) {
        ASSERT_TRUE(WaitUntil([&] { return FindButton(button) != nullptr; }, 10 * 60 * drive::kFramesPerSecond));
        Settle();
    }

    // Whether the server has been asked this since the last look.
    bool WasAsked(std::string_view start) {
        return std::ranges::any_of(TakeRequests(), [&](const std::string& line) { return line.starts_with(start); });
    }
};
