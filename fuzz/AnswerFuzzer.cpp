// Any answer to any command that the dispatcher knows, through the path of a real one: queued, sent, completed by the
// network and handed to its handler, then one frame. The first byte picks the command from the dispatcher's table.
// Up to the first line break follows the query that the request carried, then the body of the answer.
// Each input starts with the collection of a new player: other answers write over what they read.

#include "FuzzedGame.h"
#include "core/Inventory.h"
#include "server/HttpCtrl.h"

namespace {
const CInventory* g_NewCollection = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    fuzz::FuzzedGame::Get();
    static const CInventory collection = *g_Inventory;
    g_NewCollection = &collection;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<std::string_view> commands = CHttpCtrl::AnsweredCommands();
    if (size == 0) return 0;
    fuzz::FuzzedGame& game = fuzz::FuzzedGame::Get();
    game.Tidy();
    *g_Inventory = *g_NewCollection;

    const std::string_view command = commands[data[0] % commands.size()];
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t lineEnd = rest.find('\n');
    const std::string_view query = lineEnd != rest.npos ? rest.substr(0, lineEnd) : std::string_view();
    if (lineEnd != rest.npos) rest.remove_prefix(lineEnd + 1);

    g_HttpCtrl->Insert(command, std::string(fuzz::FuzzedGame::kServerUrl).append(query), QM_RETRY);
    g_HttpCtrl->Process();
    game.http.Answer(rest);
    game.Wait();
    return 0;
}
