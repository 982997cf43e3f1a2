/*
 * Loads the player's mails into g_Mail and queues the commands that send, take and delete one.
 * RecvGetMailList turns rows into records through ReadMail, then sets g_MailCnt and g_NewMail;
 * taking or deleting a mail leaves the table as it is until a list is received again.
 */
#include "server/Mail.h"

#include "core/Globals.h"
#include "core/Process.h"
#include "server/Account.h"
#include "server/Balances.h"
#include "server/Command.h"
#include "server/HttpCtrl.h"
#include "server/Rows.h"

DEFINE_GLOBAL(g_Mail);
DEFINE_GLOBAL(g_MailCnt);
DEFINE_GLOBAL(g_NewMail);

namespace {

int RewardItemOf(const Row& row) {
    // An explicit item wins. Without one, the resource word is turned into an item, with a jewel
    // looked up as a diamond.
    if (const int item = row.Int("reward_index"); item != 0) return item;
    const ResourceKind resource = ResourceOfWord(row.Text("resource"));
    return ItemOfResource(resource == RES_JEWEL ? RES_DIAMOND : resource);
}

_MAILDATA ReadMail(const Row& row) {
    _MAILDATA mail;
    mail.mailSeq = row.Int("mail_seq");
    mail.mailType = row.Int("mail_type");
    // Other types keep just their number and type; their status stays MAIL_NEW, which is why isNew
    // also tests the type.
    if (mail.mailType != kRewardMail) return mail;
    mail.rewardItem = RewardItemOf(row);
    mail.amount = row.Int("amount");
    mail.title = row.Text("title");
    mail.sentTime = row.Text("sent_time");
    mail.contents = row.Text("contents");
    mail.status = row.Int("status");
    return mail;
}

}  // namespace

void CHttpCtrl::SendGetMailList() { Queue(UserCommand("CMDH001")); }

int CHttpCtrl::RecvGetMailList(Answer answer) {
    g_MailCnt = ReplaceTable(g_Mail, Rows("mails", SCAN_ARRAY), ReadMail);
    const auto isNew = [](const _MAILDATA& mail) { return mail.mailType == kRewardMail && mail.status == MAIL_NEW; };
    g_NewMail = IndexWhere(g_Mail, isNew) >= 0 ? 1 : 0;
    // One message goes out per mail, so an empty list posts none.
    for (int left = g_MailCnt; left > 0; --left) PostMess(SM_MAIL_LIST);
    return Result(answer);
}

// The sixth and seventh arguments are ignored; the amount comes eighth.
void CHttpCtrl::SendSendMail(int recipient, int mailType, std::string_view title, std::string_view contents,
                             int rewardItem, int /*unused1*/, int /*unused2*/, int amount) {
    Command command = Command("CMDH002").Add("sender", g_UserCode).Add("recipient", recipient);
    command.Add("mail_type", mailType).AddText("title", title).AddText("contents", contents);
    Queue(command.Add("reward_index", rewardItem).Add("amount", amount));
}

void CHttpCtrl::SendMailConfirm(int mailSeq) {
    Queue(UserCommand("CMDH003").Add("mail_seq", mailSeq).Add("status", MAIL_TAKEN));
}

void CHttpCtrl::SendDeleteMail(int mailSeq) { Queue(UserCommand("CMDH004").Add("mail_seq", mailSeq)); }
