#pragma once

#include "core/FileManager.h"
#include "server/ClientFixture.h"
#include "support/Journey.h"

// The client against the local server, over real HTTP. The game stays on its title, where nothing else sends.
class ServedTest : public Journey {
public:
    void LogIn(const Player& player, Where where = Where()) {
        Launch();
        g_FileManager->SaveID(player.Account());
        Settle(where);
        EXPECT_EQ(g_UserName.view(), player.nick);
    }

    // Runs the queue, and fails unless every answer was accepted.
    void Flush(Where where = Where()) {
        Settle(where);
        if (g_HttpCtrl->GetNetState() == 0) return ClientTest::ClosePopups();
        ADD_FAILURE_AT(where.file, where.line) << m_CurCmd.c_str() << " was refused: " << g_HttpCtrl->responseText;
        g_HttpCtrl->InitPacket();
        ClientTest::ClosePopups();
    }
};
