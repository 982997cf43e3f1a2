#pragma once

#include "localserver/Call.h"
#include "localserver/Rules.h"

// The command table of each topic, and what the topics ask of one another.
namespace localserver {

// Accounts
enum AccountKind { kComputerRun = 0, kPlatformAccount = 1, kOwnAccount = 2 };
Commands AccountCommands();
bool IsPlayer(Call& call, Int user);
bool IsComputerRun(Call& call, Int user);
// Whether a typed name or key is neither blank nor too long, and free of control characters.
bool IsFilledIn(std::string_view text);
// Adds a player at the foot of the ladder, with no means of logging in yet. Gives its number.
Int AddPlayer(Call& call, AccountKind kind, std::string_view nick);

// The base and the balances
Commands BaseCommands();
void ChangeBalance(Call& call, std::string_view column, Int delta);

// Heroes and items
Commands CollectionCommands();

// Decks. Only the kinds that the server looks into are named.
enum DeckKind {
    kMainParty = 1,
    kFastParty = 2,
    kLeader = 4,
    kClearedStages = 5,
    kPvpParty = 7,
    kTerritoryLevel = 8,
    kFirstRaidParty = 12,
    kLastRaidParty = 14,
};
Commands DeckCommands();
void RemoveFromDecks(Call& call, Int hero);

// Keys, dungeons and the lobby's state
Commands EntryCommands();
// Takes one of the keys in that column, if any is left. Gives the rest.
Int SpendKey(Call& call, std::string_view column);

// The day: its tallies, attendance and missions. These numbers are stored.
enum Activity {
    kAttended = 0,
    kDuelled = 1,
    kHeroDungeon = 2,
    kFirstDungeon = 10,      // Plus the dungeon's type.
    kFirstRaid = 20,         // Plus the raid.
    kMissionProgress = 100,  // Plus the mission's code.
    kMissionClaimed = 200,
};
Commands DailyCommands();
// On a player's first command of a day, settles the last one and refills the keys.
void BeginDay(Call& call);
Int Tally(Call& call, Int activity);
// Gives the new count, which stops at `most`.
Int AddToTally(Call& call, Int activity, Int count, Int most = kLargest);

// Mail. These numbers are stored.
enum Letter { kWelcomeLetter, kRecruitLetter, kBuilderLetter, kCampaignLetter, kLadderLetter, kRaidLetter };
Commands MailCommands();
void SendMail(Call& call, Letter letter, Reward reward);
bool HasNewMail(Call& call);

// The ladder
Commands PvpCommands();
// The cards of the players nearest in rank who have a party to fight, better ranks first.
Rows NearestRivals(Call& call, Int exceptFaction = 0);

// Raids
enum Raid { kPersonalRaid, kGuildRaid, kFactionRaid, kRaids };
Commands RaidCommands();
// The entries left and the scores, as the lobby's state holds them.
Row RaidState(Call& call);
// The rank of the player, its guild or its faction; 0 for none.
Int RaidRank(Call& call, Raid raid);

// The territory war
Commands TerritoryCommands();

// Guilds
Commands GuildCommands();
// Lets computer-run players apply to the guild that the player is master of, if any.
void AttractApplicants(Call& call);

// Friends and their campaigns
Commands FriendCommands();
Commands CampaignCommands();
void DropClaimedCampaigns(Call& call);
// Lets computer-run players ask to be the player's friends.
void AttractFriends(Call& call);

}  // namespace localserver
