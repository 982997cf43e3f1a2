/*
 * Keeps each player's mailbox. SendMail stores the number of a letter with its reward and time but
 * not the text; GetMails looks the words up when the box is opened. A change of language therefore
 * shows in old mail as well. Taking a mail only marks it, which moves it behind the untaken ones,
 * while deleting removes the row.
 */
#include <algorithm>
#include <array>

#include "localserver/commands/Commands.h"

namespace localserver {
namespace {

// Sent with each mail as a constant, since the mails table stores no type.
constexpr Int kMailWithReward = 1;  // The only type that the client shows.

struct Wording {
    std::string_view title;
    std::string_view contents;
};

// By Letter, in English and in Korean.
constexpr Wording kLetters[][2] = {
    {{"Welcome to Emberkeep", "The keep is yours. Take these diamonds and let its fire burn bright!"},
     {"엠버킵에 오신 것을 환영합니다", "이제 성은 영주님의 것입니다. 다이아몬드를 받고 모험을 시작하세요!"}},
    {{"A hero answers", "Word of your deeds has spread. Use this ticket from your bag to meet a new hero."},
     {"영웅이 찾아왔습니다", "영주님의 명성이 퍼졌습니다. 가방에서 소환권을 사용해 새 영웅을 만나세요."}},
    {{"For the builders", "The villagers have saved up this gold to help your base grow."},
     {"건설 지원금", "마을 사람들이 영지의 발전을 위해 골드를 모았습니다."}},
    {{"Campaign complete", "The hunt is over. Here is your reward."},
     {"캠페인 완료", "토벌을 마쳤습니다. 보상을 받으세요."}},
    {{"PvP ranking reward", "Here is the day's reward for your place on the ladder."},
     {"PvP 순위 보상", "PvP 순위에 따른 일일 보상입니다."}},
    {{"Raid ranking reward", "Here is the day's reward for your place in the raid."},
     {"레이드 순위 보상", "레이드 순위에 따른 일일 보상입니다."}},
};

// Mail that is not yet taken comes first, so a mailbox that holds too many shows the rest as room is made.
Answer GetMails(Call& call) {
    // Used below as an index into a letter's two wordings: false is 0, English, and true is 1,
    // Korean.
    const bool korean = call.db.Number("SELECT lang FROM players WHERE seq = ?", {call.user}) != 0;
    Rows mails = call.db.All(
        "SELECT seq AS mail_seq, ? AS mail_type, item AS reward_index, amount, taken AS status, sent AS sent_time, "
        "  letter FROM mails WHERE player = ? ORDER BY taken, seq DESC LIMIT ?",
        {kMailWithReward, call.user, kMaxMails});
    for (Row& mail : mails) {
        // A stored number outside the table is moved to its nearest end, so it cannot read past
        // the array: with 6 letters, 9 is shown as letter 5. New letters must be added in the
        // order of Letter.
        const Wording& wording = kLetters[std::clamp<Int>(mail["letter"], 0, std::ssize(kLetters) - 1)][korean];
        mail.Add("title", wording.title).Add("contents", wording.contents);
    }
    return Answer().AddList("mails", mails);
}

// The client adds the reward itself.
Answer TakeMail(Call& call) {
    // The player is part of the condition, so a number from someone else's mailbox matches
    // nothing. Taking a mail twice leaves it as it was.
    call.db.Run("UPDATE mails SET taken = 1 WHERE seq = ? AND player = ?", {call.Number("mail_seq"), call.user});
    return kOk;
}

Answer DeleteMail(Call& call) {
    // Mail that has not been taken can be deleted too, and its reward goes with it.
    call.db.Run("DELETE FROM mails WHERE seq = ? AND player = ?", {call.Number("mail_seq"), call.user});
    return kOk;
}

constexpr Command kCommands[] = {
    {"cmdH001", GetMails},
    {"cmdH003", TakeMail},
    {"cmdH004", DeleteMail},
};

}  // namespace

Commands MailCommands() { return kCommands; }

// Other files send rewards through this too, such as the rank payments at the start of a day.
// Nothing is added to a balance here; the reward waits in the mail.
void SendMail(Call& call, Letter letter, Reward reward) {
    call.db.Run("INSERT INTO mails (player, letter, item, amount, sent) VALUES (?, ?, ?, ?, ?)",
                {call.user, letter, reward.item, reward.amount, call.Time()});
}

// The limit lets the search stop at the first untaken mail, since only its existence matters.
bool HasNewMail(Call& call) {
    return call.db.Number("SELECT 1 FROM mails WHERE player = ? AND NOT taken LIMIT 1", {call.user}) != 0;
}

}  // namespace localserver
