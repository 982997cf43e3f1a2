#pragma once

#include <algorithm>

#include "lobby/Lobby.h"
#include "server/Account.h"
#include "server/Balances.h"
#include "support/Journey.h"
#include "toolkit/PopupCtrl.h"

class SocialJourney : public Journey {
protected:
    // The box of a text entry: a tap on it opens the entry, into which the text is typed.
    void TypeInto(Point box, std::string_view text, Where where = Where()) {
        Tap(box, where);
        Type(text, where);
    }

    // For a button that was drawn and must no longer react.
    void TapWhere(const drive::Button* button, Where where = Where()) {
        ASSERT_NE(button, nullptr) << "line " << where.line;
        Tap(button->Middle(), where);
    }

    void DismissNotice(Where where = Where()) {
        EXPECT_THAT(Popups(), testing::ElementsAre(PK_NOTICE)) << "line " << where.line;
        Confirm(where);
    }

    bool IsEnabled(int id) const { return FindButton(id) != nullptr && FindButton(id)->enabled; }

    // Whether the server has been asked this since the last look.
    bool WasAsked(std::string_view start) {
        return std::ranges::any_of(TakeRequests(), [&](const std::string& line) { return line.starts_with(start); });
    }
    // The same for one that carries that parameter too.
    bool WasAsked(std::string_view start, std::string_view parameter) {
        return std::ranges::any_of(TakeRequests(), [&](const std::string& line) {
            return line.starts_with(start) && line.find(parameter) != std::string::npos;
        });
    }

    // A number in the answer's text, after "key":".
    static int NumberIn(const std::string& answer, const std::string& key) {
        const std::string start = "\"" + key + "\":\"";
        const size_t at = answer.find(start);
        return at == std::string::npos ? 0 : std::atoi(answer.c_str() + at + start.size());
    }
};
