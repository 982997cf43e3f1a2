// One frame of a battle, and the way from each phase to the next.

#include "battle/EffectCtrl.h"
#include "battle/Game.h"
#include "battle/Ledger.h"
#include "battle/SkillEffectCtrl.h"
#include "battle/UnitCtrl.h"
#include "core/Numbers.h"
#include "core/UnitInfo.h"
#include "server/Battles.h"
#include "server/HttpCtrl.h"
#include "toolkit/UICtrl.h"

namespace {

constexpr int kOpeningFrames = 60;
constexpr int kPassiveShowFrames = 90;

bool Shields(const _SKILLINFO& skill) {
    // The skill's status column is shifted against the SE_ codes, so the offset must be added
    // before it can be compared with them.
    const int effect = skill.status + kStatusColumnOffset;
    return effect == SE_RESIST || effect == SE_HP || IsImmunity(effect);
}

bool FiresAtStart(const _SKILLINFO& skill, int slot) {
    // A unit outside the front row, a summoned one included, answers to TR_START_BACK.
    const int ownRow = RowOf(slot) == ROW_FRONT ? TR_START_FRONT : TR_START_BACK;
    return skill.kind == kPassiveSkillKind && (skill.trigger == TR_BATTLE_START || skill.trigger == ownRow);
}

template <typename Step>
void ForEachUnit(Step step) {
    for (int slot = 0; slot < kBattleSlots; ++slot) {
        if (g_UnitCtrl->units[slot].Present()) step(slot);
    }
}

// Fires the battle-start passives that belong to this pass; true when there were any.
bool RunPass(bool (*belongs)(const _SKILLINFO&)) {
    bool fired = false;
    ForEachUnit([&](int slot) {
        for (const int index : kPassives) {
            const _SKILLINFO& skill = g_UnitCtrl->units[slot].Skill(index);
            if (!FiresAtStart(skill, slot) || !belongs(skill)) continue;
            g_UnitCtrl->SetSkill(slot, index);
            fired = true;
        }
    });
    return fired;
}

void ShedWardedStatuses(int slot) {
    g_UnitCtrl->Check_ResetImmunity(SE_BLIND, slot);
    // The loop relies on the codes from SE_SLOW to SE_SILENCE being consecutive. SE_BLIND lies
    // outside that run and needs its own call.
    for (int type = SE_SLOW; type <= SE_SILENCE; ++type) g_UnitCtrl->Check_ResetImmunity(type, slot);
}

void FillHealth(int slot) {
    _BATTLEUNIT& unit = g_UnitCtrl->units[slot];
    // shownHP is set along with hp, so that the bar does not open with a stretch of lost health.
    unit.maxHP = unit.hp = unit.shownHP = g_UnitCtrl->GetTotalHP(slot);
}

bool RowSwapPending() { return g_UnitCtrl->rowSwap[SIDE_TEAM] > 0 || g_UnitCtrl->rowSwap[SIDE_ENEMY] > 0; }

// A summon dies with its summoner.
bool SummonPending() {
    // The test also changes state: it drops the entry of a summoner that is no longer present.
    // EndTurn relies on this when it calls Summon for the sides that still have one.
    for (int32_t& slot : g_UnitCtrl->summoner) {
        if (slot >= 0 && !g_UnitCtrl->units[slot].Present()) slot = -1;
    }
    return g_UnitCtrl->summoner[SIDE_TEAM] >= 0 || g_UnitCtrl->summoner[SIDE_ENEMY] >= 0;
}

void WalkToOtherRow(int slot) {
    if (RowOf(slot) == ROW_SUMMONS || g_UnitCtrl->rowSwap[SideOf(slot)] <= 0) return;
    // This only queues the walk to the partner's place. The units change slots later, when
    // FinishRowSwap calls SwapRows.
    const Point place = BattleUnitPos[RowPartner(slot)];
    g_UnitCtrl->AddAction(slot, ACT_MOVE, place.x, place.y);
}

}  // namespace

void CGame::Process() {
    if (g_HttpCtrl->count > 0) return;  // so that a result never overtakes the reports before it
    ui->Process();
    g_EffectCtrl->Process();
    if (IsOver()) return;

    // This comes before the units are processed, so that the caster takes up its new state in the
    // same frame.
    if (g_SkillEffectCtrl->ActiveSkillEffectProc() == CSkillEffectCtrl::kDarkened) {
        g_UnitCtrl->units[g_SkillEffectCtrl->caster].actionState = AS_NEXT;
    }
    bool busy = false;
    // The |= does not short-circuit, so each unit is processed even after an earlier one has
    // reported that it is busy.
    for (int slot = 0; slot < g_UnitCtrl->unitCount; ++slot) busy |= g_UnitCtrl->Process(slot) == 1;
    // Idle work goes first: when EndTurn finds no swap or summon waiting, ProcessPhase already
    // runs the turn gauges in this same frame.
    if (!busy) ProcessIdle();
    ProcessPhase();

    // The raid clock stands still during the opening phases. A clock that is already at 0 does not
    // end the battle, because only the step from 1 to 0 does.
    if (IsRaid() && InRange(phase, BP_TURN, BP_SUMMON) && raidFrames > 0 && --raidFrames == 0) EndBattle(BATTLE_LOST);
}

void CGame::EnterPhase(int next) {
    phase = next;
    phaseFrames = 0;
}

void CGame::ClearBanner() {
    bannerSlot = -1;
    bannerFrames = 0;
}

// The phases that end only while no unit is busy.
void CGame::ProcessIdle() {
    ++idleFrames;
    if (phase == BP_ACTION) {
        if (idleFrames > FIXFRAME) EndTurn();
    } else if (phase == BP_ROW_SWAP) {
        if (PhaseLasted(FIXFRAME)) FinishRowSwap();
    } else if (phase == BP_SUMMON) {
        if (PhaseLasted(FIXFRAME)) FinishSummon();
    }
}

void CGame::ProcessPhase() {
    switch (phase) {
        case BP_START:
            if (!PhaseLasted(kOpeningFrames)) break;
            // StartPassiveCheck fires the passives while the argument is being worked out.
            // CheckGameClear follows EnterPhase because a result phase set by it would otherwise
            // be overwritten.
            EnterPhase(StartPassiveCheck() != 0 ? BP_PASSIVE : BP_TURN);
            g_UnitCtrl->CheckGameClear();
            break;
        case BP_PASSIVE:
            if (!PhaseLasted(kPassiveShowFrames)) break;
            // Going to BP_ACTION rather than BP_TURN sends the opening through EndTurn once the
            // units are idle, so swaps and summons caused by passives are handled before the first
            // turn.
            EnterPhase(BP_ACTION);
            InitTurnList();
            MakeBattleSpeedInfo();
            break;
        case BP_TURN: ProcessTurnCtrl(); break;
    }
}

void CGame::EndTurn() {
    g_ActiveSleepUnit = -1;
    g_UnitCtrl->InitTextEffectSlot();
    phase = BP_TURN;
    CheckRound();
    idleFrames = 0;
    ClearBanner();

    // A row swap goes before a summon. If both are waiting, FinishRowSwap returns to BP_ACTION and
    // the next EndTurn takes the summon.
    if (RowSwapPending()) {
        EnterPhase(BP_ROW_SWAP);
        ForEachUnit(WalkToOtherRow);
    } else if (SummonPending()) {
        EnterPhase(BP_SUMMON);
        for (const int side : {SIDE_TEAM, SIDE_ENEMY}) {
            if (g_UnitCtrl->summoner[side] >= 0) g_UnitCtrl->Summon(side);
        }
        LoadSkillNames();
    }
}

void CGame::FinishRowSwap() {
    ClearBanner();
    for (const int side : {SIDE_TEAM, SIDE_ENEMY}) {
        if (g_UnitCtrl->rowSwap[side] > 0) g_UnitCtrl->SwapRows(side);
    }
    // Name images are filed by slot, so they must be loaded again once units have changed slots.
    LoadSkillNames();
    g_UnitCtrl->MakeTeamDeathCheckList();
    MakeBattleSpeedInfo();
    // The marks are cleared only after SwapRows has read them. Left set, they would make the next
    // EndTurn start the same swap again.
    g_UnitCtrl->rowSwap = {};
    EnterPhase(SummonPending() ? BP_ACTION : BP_TURN);
}

// Everybody gets a new turn, within the same round.
void CGame::FinishSummon() {
    EnterPhase(BP_TURN);
    InitTurnList();
    CheckRound();
    ClearBanner();
    MakeBattleSpeedInfo();
}

// Protection comes first, then full health, boosts, ailments, and last the opening blows.
int CGame::StartPassiveCheck() {
    phaseFrames = 0;
    bool fired = RunPass([](const _SKILLINFO& skill) { return skill.buffType[0] == SE_HP || Shields(skill); });
    ForEachUnit(ShedWardedStatuses);
    // Health is filled after the first pass, so that GetTotalHP is asked once the health passives
    // have fired. After a climb the wounds are kept.
    if (!climbedHere) ForEachUnit(FillHealth);
    // RunPass stands on the right of |=, so this pass runs whether or not an earlier one fired.
    fired |= RunPass([](const _SKILLINFO& skill) { return skill.power <= 0 && skill.status <= 0; });
    fired |= RunPass([](const _SKILLINFO& skill) { return skill.power <= 0 && skill.status != 0 && !Shields(skill); });
    ForEachUnit([](int slot) { g_UnitCtrl->SortSkillOrder(slot); });
    fired |= RunPass([](const _SKILLINFO& skill) { return skill.power > 0 && !Shields(skill); });
    return fired;
}
