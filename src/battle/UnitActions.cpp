// Each unit plays its turn as a short queue of actions: walk up, strike, walk back, flinch, die.

#include <algorithm>

#include "battle/EffectCtrl.h"
#include "battle/Ledger.h"
#include "battle/SkillEffectCtrl.h"
#include "battle/UnitCtrl.h"
#include "core/Sound.h"
#include "core/UnitInfo.h"
#include "core/Util.h"
#include "server/Friends.h"

namespace {

constexpr int kQuickTicks = 4;  // game frames to one frame of an animation
constexpr int kRestingTicks = 8;
// The path is a row of points this far apart. Walking speed is the number of points passed in each
// frame.
constexpr int kPathSpacing = 8;
constexpr int kReturnStride = 6;
constexpr int kStandOff = 145;  // how far before its target an attacker stops
constexpr int kWindUpFrames = 3;
constexpr int kWaitCycles = 2;
constexpr int kGlowFrames = 42;
constexpr int kStrikeCharge = 50;
// The strip is a small fight whose single enemy stands in the first enemy slot.
constexpr int kStripEnemy = kFirstEnemySlot;

// True when the tick has run out, and so the animation is due to move on.
bool Tick(_BATTLEUNIT& unit, int ticks) {
    if (++unit.tick < ticks) return false;
    unit.tick = 0;
    return true;
}

// True each time the loop starts over.
bool LoopStand(_BATTLEUNIT& unit, int ticks) {
    if (!Tick(unit, ticks)) return false;
    unit.frame = (unit.frame + 1) % kStandFrames;
    return unit.frame == 0;
}

// True when the last frame has run out; the unit stays on it.
bool PlayOnce(_BATTLEUNIT& unit, int frames) {
    if (!Tick(unit, kQuickTicks)) return false;
    // This turns true again after each further run of ticks on the last frame, so the caller has
    // to end the action or it will repeat.
    if (unit.frame + 1 >= frames) return true;
    ++unit.frame;
    return false;
}

// A queue that has been played through is still not empty. That lets StartNextAction run once
// more, clear it and set the unit to idle.
bool IsReady(const _BATTLEUNIT& unit) { return !unit.queue.empty() && unit.actionState == AS_NEXT; }

// The hit counters go too, since they belong to the attack being dropped.
void ReplaceQueue(_BATTLEUNIT& unit, int code) {
    unit.queue.assign(1, {code});
    unit.queueCursor = 0;
    unit.hitCursor = unit.hitCount = 0;
}

void RemoveUnit(_BATTLEUNIT& unit) {
    for (size_t campaign = 0; campaign < g_FriendMonster.size(); ++campaign) {
        // The code is compared with each campaign's boss before it is cleared below; the other
        // order would lose the count.
        if (g_FriendMyCampgin[campaign].bossIndex == unit.unitCode) ++g_FriendMonster[campaign];
    }
    unit.unitCode = 0;
}

}  // namespace

void CUnitCtrl::AddAction(int slot, int code, int x, int y) {
    _BATTLEUNIT& unit = units[slot];
    // Nothing may follow a death in the queue. An idle unit starts on the new action at its next
    // step, while a busy one finishes what it is playing first.
    if (!unit.IsQueued(ACT_DEATH)) unit.queue.push_back({code, x, y});
    if (unit.action == ACT_IDLE) unit.actionState = AS_NEXT;
}

void CUnitCtrl::QueueApproach(int slot, Point target) {
    // The attacker stops short on its own side: with Facing at 1, a target at x 500 gives a goal
    // of 355.
    AddAction(slot, ACT_MOVE, target.x - Facing(slot) * kStandOff, target.y);
    AddAction(slot, ACT_ATTACK);
}

void CUnitCtrl::CheckNextAction(int slot) {
    _BATTLEUNIT& unit = units[slot];
    if (!IsReady(unit)) return;
    // Only a walk with an attack still queued after it counts as a charge.
    const bool charging = unit.queueCursor < std::ssize(unit.queue) &&
                          unit.queue[unit.queueCursor].queueCode == ACT_MOVE &&
                          unit.IsQueued(ACT_ATTACK, unit.queueCursor);
    // Nobody walks up to a fallen target: the unit goes home instead, unless it has a death of its own to die.
    if (charging && units[unit.targets[unit.hitCursor]].hp < 1) {
        ReplaceQueue(unit, unit.IsQueued(ACT_DEATH) ? ACT_DEATH : ACT_RETURN);
    }
    StartNextAction(slot, BattleUnitPos[slot]);
}

void CUnitCtrl::CheckNextAction2(int slot) {
    // The strip has its own home positions and no check for a fallen target.
    if (IsReady(units[slot])) StartNextAction(slot, StripHome(slot));
}

void CUnitCtrl::StartNextAction(int slot, Point home) {
    _BATTLEUNIT& unit = units[slot];
    unit.actionState = AS_PLAYING;
    unit.frame = unit.tick = 0;
    if (unit.queueCursor >= std::ssize(unit.queue)) {
        unit.queue.clear();
        unit.queueCursor = 0;
        unit.action = ACT_IDLE;
        return;
    }

    // The cursor moves on at once, so the action being played already lies behind it and a search
    // from the cursor sees only what is still to come.
    const QueuedAction next = unit.queue[unit.queueCursor++];
    unit.action = next.queueCode;
    // Other actions play on the spot and need no path.
    if (unit.action != ACT_MOVE && unit.action != ACT_RETURN) return;
    const Point goal = unit.action == ACT_MOVE ? Point{next.queueX, next.queueY} : home;
    g_Util->PointMove(unit.path, unit.x, unit.y, goal.x, goal.y, kPathSpacing, &unit.pathCount);
    unit.pathCursor = 0;
}

// A charge gathers speed; the way home is steady. True on arrival.
bool CUnitCtrl::Walk(_BATTLEUNIT& unit) {
    const bool charging = unit.action == ACT_MOVE;
    LoopStand(unit, kQuickTicks);
    unit.MoveTo(unit.path[unit.pathCursor]);
    // From rest the steps are 0, 1, 2 and 3 points, which puts the cursor at 0, 1, 3 and 6. The
    // speed is held by the controller, not the unit, so it must be cleared on arrival or the next
    // charge would start fast.
    unit.pathCursor += charging ? moveAccel++ : kReturnStride;
    if (unit.pathCursor < unit.pathCount) return false;

    // The last step may overshoot the path, so the unit is set on its final point. The lower limit
    // covers a path with no points.
    unit.MoveTo(unit.path[std::max(unit.pathCount - 1, 0)]);
    unit.pathCursor = 0;
    if (charging) moveAccel = 0;
    unit.actionState = AS_NEXT;
    return true;
}

void CUnitCtrl::Wait(_BATTLEUNIT& unit) {
    // The cycle count rises only when the loop starts over, so the wait lasts two full loops.
    if (!LoopStand(unit, kRestingTicks) || ++unit.waitCycles < kWaitCycles) return;
    unit.waitCycles = 0;
    moveAccel = 0;
    unit.actionState = AS_NEXT;
}

void CUnitCtrl::Strike(int slot) {
    _BATTLEUNIT& unit = units[slot];
    unit.ChargeGauge(unit.Has(SE_SLOW) ? kStrikeCharge / 2 : kStrikeCharge);
    HitCheck(slot);
    g_Sound->Play(SND_ATTACK, false);
    // The way home is queued after HitCheck, so whatever that queues for this unit plays first. If
    // it queued a death, the return is refused.
    AddAction(slot, ACT_RETURN);
    unit.actionState = AS_NEXT;
}

void CUnitCtrl::OpenCutIn(int slot) {
    _BATTLEUNIT& unit = units[slot];
    // For the active skill the chance column is its price in gauge.
    unit.skillGauge = std::max(0, unit.skillGauge - unit.Skill(SK_ACTIVE).chance);
    g_SkillEffectCtrl->StartActiveSkillEffet(slot, unit.skills[SK_ACTIVE]);
}

int CUnitCtrl::CompleteDeath(int slot) {
    _BATTLEUNIT& unit = units[slot];
    // The revive needs both the status and the armed state, so a status that has run out leaves
    // the unit dead.
    if (!unit.Has(SE_REVIVE) || unit.reviveState != REVIVE_ARMED) {
        // The slot is emptied before the check for the end of the battle, which would otherwise
        // still find the fallen unit there.
        RemoveUnit(unit);
        CheckGameClear();
        return 0;
    }

    // At least one point of health, or the revived unit would still count as fallen.
    unit.hp = std::max(unit.reviveHP, 1);
    unit.actionState = AS_NEXT;
    unit.reviveFlash = 1;
    unit.reviveState = REVIVE_USED;
    // All statuses go, the revive among them. The death passives fire only after this, so anything
    // they give the unit is not wiped.
    unit.statuses = {};
    unit.mourned = false;
    ReplaceQueue(unit, ACT_RETURN);  // it may have fallen in the enemy's ranks
    FireDeathPassives(slot, Repeat::OncePerTurn);
    return 1;
}

// Advances one unit by one game frame. Returns 1 while it is busy and 0 when it is idle or gone.
int CUnitCtrl::Process(int slot) {
    _BATTLEUNIT& unit = units[slot];
    // The glow that Heal starts is counted before the presence test, so it also runs out on an
    // emptied slot.
    if (unit.glow > 0 && ++unit.glow > kGlowFrames) unit.glow = 0;
    if (!unit.Present()) return 0;
    unit.skillGauge = std::max(unit.skillGauge, 0);
    // This comes before the switch so that a new action gets its first step in the same frame.
    CheckNextAction(slot);

    switch (unit.action) {
        case ACT_IDLE: LoopStand(unit, kRestingTicks); return 0;
        case ACT_MOVE:
        case ACT_RETURN: Walk(unit); break;
        case ACT_WAIT: Wait(unit); break;
        case ACT_ATTACK:
            if (PlayOnce(unit, kAttackFrames)) Strike(slot);
            break;
        case ACT_HIT:
            if (!PlayOnce(unit, kHitFrames)) break;
            unit.actionState = AS_NEXT;
            if (g_ActiveSleepUnit == -1) unit.RemoveStatus(SE_SLEEP);  // a lullaby's own hit does not wake
            break;
        case ACT_DEATH: return PlayOnce(unit, kDeathFrames) ? CompleteDeath(slot) : 1;
        // These two hold their last frame until the cut-in lets them go on.
        case ACT_SKILL:
            // The cut-in opens only on the tick that brings the frame to 3. After that the frame
            // test fails, so it cannot open twice.
            if (Tick(unit, kQuickTicks) && unit.frame < kWindUpFrames && ++unit.frame == kWindUpFrames) OpenCutIn(slot);
            break;
        case ACT_CAST:
            // The frame may go one past kAttackFrames, and equality holds on just one tick, so the
            // skill runs once.
            if (Tick(unit, kQuickTicks) && unit.frame <= kAttackFrames && ++unit.frame == kAttackFrames) {
                g_SkillEffectCtrl->ExecuteActiveSkill();
            }
            break;
    }
    return 1;
}

// The strip's version of Process, with fixed damage and no skills. It returns kStripFinished when
// a unit is back home or its death has played out.
int CUnitCtrl::Process2(int slot) {
    _BATTLEUNIT& unit = units[slot];
    CheckNextAction2(slot);

    switch (unit.action) {
        case ACT_IDLE: LoopStand(unit, kRestingTicks); return 0;
        case ACT_MOVE: Walk(unit); return 1;
        case ACT_RETURN: return Walk(unit) ? kStripFinished : 1;
        case ACT_ATTACK:
            if (!PlayOnce(unit, kAttackFrames)) return 0;
            AddAction(slot, ACT_RETURN);
            unit.actionState = AS_NEXT;
            // The blow always goes to the strip's one enemy, without a target list or HitCheck.
            AddAction(kStripEnemy, ACT_HIT);
            ShowEffect(FX_HIT, kStripEnemy, 1);
            g_Sound->Play(SND_ATTACK, false);
            return 0;
        case ACT_HIT:
            if (!PlayOnce(unit, kHitFrames)) return 1;
            unit.actionState = AS_NEXT;
            // Each hit costs an enemy one point of health when its flinch ends, not when the blow
            // lands. The death is queued in the same step once none is left.
            if (IsEnemySlot(slot)) unit.LoseHP(1);
            if (unit.hp <= 0) AddAction(slot, ACT_DEATH);
            return 1;
        case ACT_DEATH:
            if (!PlayOnce(unit, kDeathFrames)) return 1;
            RemoveUnit(unit);
            return kStripFinished;
        default: return 0;
    }
}
