#pragma once

#include "core/Inventory.h"
#include "core/UnitInfo.h"
#include "server/Account.h"
#include "server/HttpCtrl.h"
#include "support/GameFixture.h"
#include "toolkit/PopupCtrl.h"

using Client = CHttpCtrl&;
using Messages = std::vector<Mess>;
using Numbers = std::vector<int64_t>;

// Figures of any integer types, to be compared at once.
template <typename... Values>
Numbers Figures(Values... values) {
    return {static_cast<int64_t>(values)...};
}

// A builder and the request lines that it queues, separated by blanks.
struct Request {
    void (*send)(Client);
    std::string_view lines;
};

// User 5 with the update key 77, the tables loaded and an empty collection.
class ClientTest : public GameTest {
public:
    ClientTest() { SignIn(); }

    static void SignIn() {
        g_UserCode = 5;
        g_UpdateKey = 77;
        g_UnitInfo->LoadUnitInfo(true);
        g_UnitInfo->LoadSkillInfo(true);
    }

    // Empties the queue and gives its request lines, separated by blanks.
    static std::string TakeQueued() {
        std::string lines;
        for (int i = g_HttpCtrl->current; i < g_HttpCtrl->count; ++i) {
            if (g_HttpCtrl->entries[i].state == QS_DONE) continue;
            if (!lines.empty()) lines += ' ';
            lines += g_HttpCtrl->entries[i].url.view().substr(FakeHttp::kServerUrl.size());
        }
        g_HttpCtrl->InitPacket();
        return lines;
    }

    static void ExpectRequests(std::initializer_list<Request> requests) {
        for (const Request& request : requests) {
            request.send(*g_HttpCtrl);
            EXPECT_EQ(TakeQueued(), request.lines);
        }
    }

    // Answers that command alone, on a clean slate of messages and pop-ups; whether the queue takes it as done.
    // What the answer queues stays for TakeQueued.
    bool Receive(std::string_view name, std::string_view answer) {
        ClosePopups();
        screen.messages.clear();
        g_HttpCtrl->InitPacket();
        g_HttpCtrl->Insert(name, FakeHttp::kServerUrl, QM_RETRY);
        g_HttpCtrl->Process();
        http.Complete(answer);
        return g_HttpCtrl->entries[0].state == QS_DONE;
    }

    static void ClosePopups() {
        while (g_PopupCtrl->top > 0) g_PopupCtrl->Destroy();
    }

    // The top pop-up's kind, picture, item and amount; empty without one.
    static Numbers TopPopup() {
        const Popup* popup = g_PopupCtrl->Top();
        return popup != nullptr ? Figures(popup->kind, popup->frame, popup->item, popup->amount) : Numbers{};
    }
    static int TopKind() { return g_PopupCtrl->top > 0 ? g_PopupCtrl->Top()->kind : -1; }

    // Heroes of the unit codes 1, 2, ... with the sequence numbers 101, 102, ...
    static void GiveHeroes(int count) {
        g_Inventory->nextHeroSeq = 101;
        for (int code = 1; code <= count; ++code) g_Inventory->InsertUnit(code, false);
    }

    // "[row,row,...]", each '#' in the row replaced by its number from 1.
    static std::string ListOf(int count, std::string_view row) {
        std::string list = "[";
        for (int number = 1; number <= count; ++number) {
            if (number > 1) list += ',';
            for (const char byte : row) list += byte == '#' ? std::to_string(number) : std::string(1, byte);
        }
        return list + "]";
    }
    static std::string Success(const std::string& member, const std::string& value) {
        return R"({"result":"1",")" + member + "\":" + value + "}";
    }
};
