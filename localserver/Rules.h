#pragma once

#include <array>
#include <string_view>

#include "localserver/Database.h"

// The rules that are the server's to decide, and the limits of the client that it has to respect.
namespace localserver {

constexpr Int kDay = 24 * 60 * 60;

// Rewards name their item by its code in the item table.
enum Item : Int {
    kGradeUpStone = 61,
    kHeroTicket = 70,
    kRareHeroTicket = 71,
    kGrade6HeroPiece = 79,
    kBookBox = 87,
    kDiamond = 92,
    kFood = 93,
    kGold = 94,
    kLumber = 95,
    kStone = 96,
    kMagicStone = 97,
    kBoostAll = 207,
    kItemBox = 208,
    kRareItemBox = 209,
};

struct Reward {
    Item item;
    Int amount;
};

// Accounts
constexpr std::size_t kMaxTextBytes = 99;  // A nickname, an e-mail address, a password or a guild's name.
constexpr Int kFactions = 3;

// The base and the collection
constexpr Int kMaxBuildings = 100;
constexpr Int kUpgradeSlots = 20;  // Slot 0 is the keep, whose level is the player's.
constexpr Int kMaxBuildingLevel = 50;
constexpr Int kMaxHeroes = 200;
constexpr Int kMaxItems = 200;
constexpr Int kEquipmentSlots = 6;
constexpr Int kPartySize = 6;

// Summon points, for each hero summoned
constexpr Int kGoldSummonPoints = 1;
constexpr Int kDiamondSummonPoints = 5;
constexpr Int kSummonRewardPoints = 200;
constexpr Reward kSummonReward{kGrade6HeroPiece, 100};  // The summon window shows this one.

// Entry keys
struct Keys {
    Int campaign;
    Int area;
    Int pvp;
};
constexpr Keys kStartingKeys{200, 100, 20};
constexpr Keys kDailyKeys{200, 30, 20};  // Each day tops the keys up to these.
constexpr Int kKeyPrice = 5;             // Diamonds.

// Entries a day
constexpr std::array<Int, 3> kDungeonEntries{2, 10, 2};  // Infinity dungeon, memory game, dice board.
constexpr Int kRaidEntries = 2;
constexpr Int kFragmentHeroes = 100;
constexpr Int kFragmentsPerHero = 100;

// The attendance board, which then begins again
constexpr std::array<Reward, 28> kDailyRewards{{
    {kGold, 5000},  {kFood, 3000},        {kLumber, 3000},      {kStone, 3000},    {kDiamond, 20},
    {kItemBox, 2},  {kRareHeroTicket, 1}, {kGold, 10000},       {kFood, 6000},     {kLumber, 6000},
    {kStone, 6000}, {kDiamond, 30},       {kHeroTicket, 3},     {kRareItemBox, 1}, {kGold, 20000},
    {kFood, 12000}, {kLumber, 12000},     {kStone, 12000},      {kDiamond, 50},    {kBoostAll, 1},
    {kBookBox, 1},  {kGold, 40000},       {kFood, 24000},       {kLumber, 24000},  {kStone, 24000},
    {kDiamond, 80}, {kGradeUpStone, 2},   {kRareHeroTicket, 3},
}};

// Missions. A day has the first and four of the others in turn. The client holds their figures in 16 bits.
struct Mission {
    Int code;
    Int goal;
    Reward reward;
    std::string_view comment;
};
constexpr Int kMissionsADay = 5;
constexpr std::array<Mission, 10> kMissions{{
    {1, 3, {kDiamond, 10}, "Fight campaign battles"},
    {2, 2, {kGold, 5000}, "Attack in the territory war"},
    {7, 2, {kFood, 3000}, "Play the memory game"},
    {9, 3, {kStone, 3000}, "Enhance items"},
    {11, 3, {kHeroTicket, 1}, "Summon heroes"},
    {5, 2, {kDiamond, 10}, "Fight in the arena"},
    {8, 1, {kLumber, 3000}, "Play the dice board"},
    {10, 1, {kItemBox, 1}, "Combine items"},
    {6, 1, {kMagicStone, 2000}, "Enter the infinity dungeon"},
    {12, 1, {kGold, 3000}, "Open an item box"},
}};

// Mail
constexpr Int kMaxMails = 50;
constexpr Reward kWelcomeGift{kDiamond, 100};
constexpr Reward kRecruitGift{kRareHeroTicket, 1};
constexpr Reward kBuilderGift{kGold, 10000};

// Rankings. A day's play on the ladder or in a raid is paid by mail on the player's next day, by the rank then held.
struct RankReward {
    Int lastRank;
    Int diamonds;
};
constexpr std::array<RankReward, 5> kRankRewards{{{1, 100}, {2, 70}, {3, 50}, {10, 30}, {50, 15}}};
constexpr Int kUnplacedDiamonds = 5;
constexpr Int kLongRanking = 50;   // The ladder and the raids.
constexpr Int kShortRanking = 10;  // A faction's players and a raid's members.

// The ladder: beating a player of a better rank exchanges the two ranks.
constexpr Int kCandidates = 5;
constexpr Int kCandidatePool = 8;  // They are drawn from so many of the nearest ranks.
constexpr Int kHistoryLines = 10;

// The territory war: a win is a point in its area, and a faction's total is the number of areas it leads in.
constexpr Int kAreas = 18;
constexpr Int kAreaRanking = 3;

// Guilds
constexpr Int kMaxMembers = 30;
constexpr Int kMaxGuildLevel = 20;
constexpr Int kEmblems = 18;
constexpr std::size_t kMaxIntroBytes = 199;
constexpr Int kRecommendations = 3;     // Of guilds, and of friends.
constexpr Int kComputerApplicants = 4;  // A player's guild is brought up to so many when founded, and each day.

// Friends and their campaigns
constexpr Int kMaxFriends = 50;
constexpr Int kComputerFriendRequests = 3;  // Waiting when the tutorial ends.
constexpr Int kCampaignDays = 7;
struct Campaign {
    Int boss;  // A unit that the first world's stages hold.
    Int goal;
    Reward reward;
};
constexpr std::array<Campaign, 3> kCampaigns{{
    {1, 3, {kGold, 10000}},
    {3, 10, {kDiamond, 30}},
    {4, 20, {kRareHeroTicket, 1}},
}};

}  // namespace localserver
