#include "localserver/ComputerPlayers.h"

#include <algorithm>
#include <array>
#include <map>

#include "UnitTable.h"
#include "localserver/commands/Commands.h"

namespace localserver {
namespace {

// From the top of the ladder down. Their numbers are their first ranks.
constexpr std::array<std::string_view, kLongRanking> kNames{
    "Ashenvow",    "Stormherald", "새벽별",     "Ironbloom",  "Nightquill", "Duskwarden", "푸른늑대",  "Goldmane",
    "Frostpetal",  "Thornwick",   "Cinderfall", "달빛기사",   "Oakenheart", "Mistwalker", "Brightaxe", "Ravenmoor",
    "은하수",      "Silverbrook", "Wyrmtamer",  "Hollowpine", "Sunspear",   "바람돌이",   "Greycloak", "Tidecaller",
    "Foxglove",    "Stonehelm",   "붉은여우",   "Larkspur",   "Windlass",   "Copperpot",  "Moonmoth",  "산들바람",
    "Bramblefoot", "Kettledrum",  "Quickfern",  "Rustyblade", "도토리",     "Honeywell",  "Mossback",  "Pebbleton",
    "Tumbleweed",  "구름빵",      "Dandelion",  "Muddyboots", "Sprocket",   "Turnip",     "꼬마곰",    "Buttercup",
    "Puddle",      "Sapling",
};

struct Guild {
    std::string_view name;
    std::string_view intro;
    Int emblem;
    Int level;
};
constexpr std::array<Guild, 5> kGuilds{{
    {"Dawn Watch", "First on the wall, last to bed.", 0, 8},
    {"Iron Oath", "We raid every day. All are welcome.", 4, 6},
    {"별빛 원정대", "함께 모험할 동료를 찾습니다!", 7, 5},
    {"Wild Hunt", "No boss is too big.", 11, 3},
    {"Tea and Swords", "A quiet guild for busy heroes.", 15, 2},
}};

// The upper ranks have guilds; the others are free to apply to a player's.
constexpr Int kGuildMembers = 30;
// Only these have scores, which leaves room in every ranking for a new player's first.
constexpr Int kVeterans = 24;
constexpr Int kHoldersOfAnArea = 2;
constexpr Int kRaidDamagePerAttack = 5;
constexpr Int kGrades = 6;

using UnitsByGrade = std::map<Int, Rows>;

// Tab-separated, with comment lines and a first line that names the columns.
UnitsByGrade ReadUnits() {
    UnitsByGrade units;
    std::string_view header;
    for (std::string_view rest = kUnitTable; !rest.empty();) {
        std::string_view line = TakeUntil(rest, '\n');
        if (line.empty() || line.starts_with('#')) continue;
        if (header.empty()) {
            header = line;
            continue;
        }
        Row unit;
        for (std::string_view names = header; !names.empty();) unit.Add(TakeUntil(names, '\t'), TakeUntil(line, '\t'));
        const Int grade = unit["grade"];
        units[grade].push_back(std::move(unit));
    }
    return units;
}

// The foot of the ladder is a match for a player fresh from the tutorial, and the top for a full party of grade 6.
struct Strength {
    explicit Strength(Int rank) : step(kLongRanking - rank) {}

    Int step;
    Int grade = std::min(1 + step / 9, kGrades);
    Int partySize = std::min(2 + step / 6, kPartySize);
    Int heroLevel = 1 + step * step / 40;
    Int keepLevel = 1 + step * 2 / 3;
};

// A level adds a tenth of the unit's first stats, but not to its percentages.
void AddFighter(Call& call, Int slot, const Row& unit, Int level) {
    const auto grown = [&](std::string_view stat) { return unit[stat] * (9 + level) / 10; };
    for (const DeckKind kind : {kMainParty, kPvpParty}) {
        call.db.Run("INSERT INTO fighters VALUES (?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {call.user, kind, slot, unit["code"], level, grown("hp"), grown("atk"), grown("def"), grown("spd"),
                     grown("int"), unit["avoid"], unit["guard"], unit["critical"], unit["pierce"], unit["resist"]});
    }
}

void AddComputerPlayer(Call& call, Int rank, const UnitsByGrade& units) {
    const Strength strength(rank);
    const Rows& choice = units.at(strength.grade);
    const auto member = [&](Int slot) -> const Row& { return choice[(rank * 5 + slot * 3) % choice.size()]; };

    call.user = AddPlayer(call, kComputerRun, kNames[rank - 1]);
    call.db.Run("UPDATE players SET tutorial_done = 1, faction = ?, level = ?, face = ?, guild = ? WHERE seq = ?",
                {(rank - 1) % kFactions + 1, strength.keepLevel, member(1)["code"],
                 rank <= kGuildMembers ? (rank - 1) % std::ssize(kGuilds) + 1 : 0, call.user});
    for (Int slot = 1; slot <= strength.partySize; ++slot) AddFighter(call, slot, member(slot), strength.heroLevel);
}

void AddGuilds(Call& call) {
    Int master = 0;
    for (const Guild& guild : kGuilds) {
        call.db.Run("INSERT INTO guilds (name, intro, emblem, level, master) VALUES (?, ?, ?, ?, ?)",
                    {guild.name, guild.intro, guild.emblem, guild.level, ++master});
    }
}

void AddScores(Call& call) {
    for (Int raid = 0; raid < kRaids; ++raid) {
        call.db.Run(
            "INSERT INTO raid_scores SELECT ?, player, sum(attack) * ? FROM fighters WHERE kind = ? AND player <= ? "
            "GROUP BY player",
            {raid, kRaidDamagePerAttack + raid, kMainParty, kVeterans});
    }
    // Neighbours on the ladder are of different factions, so every area is contested, and led by a narrow margin.
    for (Int area = 1; area <= kAreas; ++area) {
        for (Int place = 0; place < kHoldersOfAnArea; ++place) {
            const Int player = (area * kHoldersOfAnArea + place) % kVeterans + 1;
            call.db.Run("INSERT INTO area_wins VALUES (?, ?, ?)", {area, player, kHoldersOfAnArea - place + area % 4});
        }
    }
}

}  // namespace

void SeedComputerPlayers(Call& call) {
    const UnitsByGrade units = ReadUnits();
    for (Int rank = 1; rank <= kLongRanking; ++rank) AddComputerPlayer(call, rank, units);
    AddGuilds(call);
    AddScores(call);
}

}  // namespace localserver
