#include "server/HttpCtrl.h"

#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/Process.h"
#include "core/Settings.h"
#include "core/Util.h"
#include "frames/loading.h"
#include "platform/HttpClient.h"
#include "platform/Platform.h"
#include "server/Command.h"
#include "toolkit/Graphics.h"
#include "toolkit/Notices.h"

DEFINE_GLOBAL(g_HttpCtrl);
DEFINE_GLOBAL(m_CurCmd);

namespace {

constexpr std::string_view kLocalEntry = "CMDMESS";
constexpr Rgb kErrorInk{63, 66, 116};
constexpr int kVeilAlpha = 100;
constexpr int kTicksPerSpinnerFrame = 3;

void ShowTransferFailure() {
    g_PopupCtrl->Create(PK_NETWORK, Localized("Network Error", "네트웍 에러"),
                        Localized("There was a problem connecting with the server. Would you like to try again?",
                                  "서버와 접속중 문제가 발생하였습니다. 다시 시도 하겠습니다."),
                        "", PT_OK, kCentre.x, kCentre.y, -1, -1, kErrorInk.r, kErrorInk.g, kErrorInk.b, 24, 0);
}

void ShowRefusal(std::string_view name, int result) {
    const std::string code(CommandCode(name));
    ShowTextPopup(
        PK_NETWORK, "NetworkError",
        Format("Sorry!<R><R>Error occurred while connecting<R>to the server. Try Again<R>(%s%d)", code.c_str(), result),
        28, kErrorInk);
}

// By name only: an address may hold a login key or a password.
void LogNotQueued(std::string_view name, std::string_view reason) {
    platform::Log(std::string(name).append(" was not queued: ").append(reason));
}

}  // namespace

CHttpCtrl* CHttpCtrl::getInstance() {
    if (!g_HttpCtrl) g_HttpCtrl = std::make_unique<CHttpCtrl>();
    return g_HttpCtrl.get();
}

void CHttpCtrl::InitPacket() {
    std::fill_n(entries.begin(), count, QueueEntry{});
    count = 0;
    current = 0;
    sendTime = 0;
}

QueueEntry* CHttpCtrl::Append(std::string_view name) {
    if (!HasIndex(entries, count)) {
        LogNotQueued(name, "the queue is full");
        return nullptr;
    }
    silent = 0;  // the player must wait for this one; the background report sets the flag again for its own
    entries[count].cmd = name;
    return &entries[count++];
}

int CHttpCtrl::Insert(std::string_view name, std::string_view url, int mode) {
    if (url.size() > kMaxUrlLength) {
        LogNotQueued(name, "its address is too long");
    } else if (QueueEntry* entry = Append(name)) {
        entry->url = url;
        entry->mode = mode;
    }
    return count;
}

int CHttpCtrl::Insert(std::string_view name, Texts keys, Texts values) {
    if (QueueEntry* entry = Append(name)) {
        entry->nKey = static_cast<int32_t>(std::min({keys.size(), values.size(), entry->pairs.size()}));
        for (int i = 0; i < entry->nKey; ++i) entry->pairs[i] = {keys[i].c_str(), values[i].c_str()};
    }
    return count;
}

void CHttpCtrl::Queue(const Command& command, QueueMode mode) { Insert(command.Name(), command.Url(), mode); }

void CHttpCtrl::SendControlMessage(int number) {
    Insert(kLocalEntry, std::array{std::to_string(number)}, std::array{std::string()});
}

int CHttpCtrl::Process() {
    if (count == 0) return 0;
    QueueEntry& head = entries[current];
    if (head.cmd == kLocalEntry) {
        PostMess(SM_LOCAL, ParseInt(head.pairs[0].key));
        head.state = QS_DONE;
    }
    if (head.state == QS_QUEUED) {
        head.state = QS_SENT;
        sendTime = static_cast<int64_t>(g_Util->_TimeGetTime());
        MakeHttpPacket(current);
    } else if (head.state == QS_DONE) {
        Advance();
    }
    return count;
}

void CHttpCtrl::Advance() {
    if (++current < count) return;
    InitPacket();
    silent = 0;
}

void CHttpCtrl::Draw() const {
    if (silent != 0) return;
    g_Grp->FillRectAlpha(0, 0, kScreenWidth, kScreenHeight, 0, 0, 0, kVeilAlpha);
    const int step = g_ProcTimer / kTicksPerSpinnerFrame % loading::kSpinnerCount;
    g_Grp->SpriteBlt(SPR_LOADING, loading::kSpinner + step, kCentre.x, kCentre.y);
}

int CHttpCtrl::reSendPacket() {
    if (entries[current].state == QS_SENT) entries[current].state = QS_QUEUED;
    return current;
}

int CHttpCtrl::OnResult(int index, int result) {
    if (!InRange(index, 0, count - 1)) return result;
    QueueEntry& entry = entries[index];
    if (entry.mode == QM_ALWAYS) result = RC_OK;
    if (result == RC_OK) {
        entry.state = QS_DONE;
    } else if (entry.mode == QM_DROP) {
        InitPacket();
    } else {
        ShowRefusal(entry.cmd, result);
    }
    return result;
}

int CHttpCtrl::SentNumber(std::string_view key) const {
    const std::string_view url = entries[current].url;
    const std::string parameter = std::string("&").append(key).append("=");
    const size_t at = url.find(parameter);
    return at != url.npos ? ParseInt(url.substr(at + parameter.size())) : 0;
}

void CHttpCtrl::setRequestHeader(std::string_view name, std::string_view value) {
    headers.push_back(std::string(name).append(": ").append(value));
}

void CHttpCtrl::MakeHttpPacket(int index) {
    if (!HasIndex(entries, index)) return;
    m_CurCmd = entries[index].cmd;
    headers.clear();
    postHttpConnection(entries[index].url, "", httpCallback);
}

void CHttpCtrl::MakeHttpPacket(std::string_view name, Texts keys, Texts values, Callback callback) {
    m_CurCmd = name;
    headers.clear();
    postHttpConnection(g_Settings.serverUrl, MakeJson(keys, values), callback);
}

void CHttpCtrl::postHttpConnection(std::string_view url, std::string_view data, Callback callback) {
    tag = Format("%ul", static_cast<uint32_t>(platform::Get().clock->NowMs()));
    platform::HttpRequest request{std::string(url), headers, "param=" + urlencode(data), tag.c_str()};
    platform::Get().http->Send(std::move(request), [callback](const platform::HttpResponse& response) {
        if (g_HttpCtrl) g_HttpCtrl->onHttpRequestCompleted(response, callback);
    });
}

void CHttpCtrl::onHttpRequestCompleted(const platform::HttpResponse& response, Callback callback) {
    if (!response.succeeded || tag.view() != response.tag) return ShowTransferFailure();
    responseText = response.body;
    if (callback != nullptr) callback(responseText);
}
