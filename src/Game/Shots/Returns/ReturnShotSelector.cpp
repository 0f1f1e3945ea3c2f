/*
 * Decides which shot answers an incoming ball and whether it goes wrong. `Select` packs the hit's
 * circumstances into a `Situation`, which gives one spec or, for a boost, a list of candidates.
 * The decisions are chains of early returns, so their order is part of the rules. Unboosted
 * choices go by the character's current abilities, boosted ones by the maximum.
 */
#include "Game/Shots/Returns/ReturnShotSelector.h"

namespace Quandrel::Games::Vtx::Game {

namespace {

using Spec = ReturnShotSpec;
using enum ShotType::Value;

constexpr Mishit LongBackspinnedAttack{Outcome::Long, Reason::BackspinnedAttack};
constexpr Mishit LongBackspinnedSmash{Outcome::Long, Reason::BackspinnedSmash};
constexpr Mishit LongBackspinnedSmashable{Outcome::Long, Reason::BackspinnedSmashable};
constexpr Mishit LongMistimed{Outcome::Long, Reason::Mistimed};
constexpr Mishit NetAttackedBackspin{Outcome::Net, Reason::AttackedBackspin};
constexpr Mishit NetMistimed{Outcome::Net, Reason::Mistimed};

Spec Plain(ShotType type, Mishit mishit = Mishit::None) {
    return {.ShotType = type, .Mishit = mishit};
}

Spec Mega(ShotType type) {
    return {.ShotType = type, .IsMegaShot = true};
}

Spec Boosted(ShotType type) {
    return {.ShotType = type, .IsBoosted = true};
}

Spec BoostedMega(ShotType type) {
    return {.ShotType = type, .IsBoosted = true, .IsMegaShot = true};
}

Spec LobBecause(std::string_view comment) {
    return {.ShotType = Lob, .Comment = comment};
}

/// One hit's circumstances, and the decisions that follow from them.
class Situation {
public:
    Situation(ShotMode mode, const IReturnShotAbility& ability, const ReturnShotTiming& timing, BallLength length,
              ShotType incoming, bool isSmashable)
        : mode(mode), ability(ability), timing(timing), length(length), incoming(incoming), isSmashable(isSmashable) {}

    // A smash is answered before smashability is asked about. The very late long ball is settled
    // before the pro rules, so a very late push against a pro topspin carries no mishit.
    Spec SelectUnboosted() const {
        if (incoming.IsSmash()) {
            return AgainstSmash();
        }
        if (isSmashable) {
            return AgainstSmashable();
        }
        if (IsVeryLateOnLongBall()) {
            return Plain(mode == ShotMode::Attack ? Drive : LongPush);
        }
        if (incoming.IsPro()) {
            return incoming.IsTopspin() ? AgainstProTopspin() : AgainstProBackspin();
        }
        return mode == ShotMode::Attack ? AttackingShot(MishitUnlessStruck()) : BackspinShot();
    }

    // A boost plays with the shots that the character will have at its top power level.
    std::vector<Spec> SelectBoosted() const {
        if (IsVeryLateOnLongBall()) {
            return {Plain(Drive)};
        }
        // Timing is settled before the incoming type, so the branches below can assume a ball
        // struck in the window.
        if (!timing.IsInStrikeWindow()) {
            return {Plain(Drive, NetMistimed)};
        }
        if (incoming.IsSmash()) {
            return {Boosted(Drive)};
        }
        if (isSmashable) {
            return {Boosted(Smash)};
        }
        if (incoming.IsHeavySpin()) {
            return incoming.IsTopspin() ? BoostedAgainstHeavyTopspin() : std::vector{BoostedAgainstHeavyBackspin()};
        }
        if (!IsLong()) {
            return {ability.CanFlip.Max ? Boosted(Flip) : Plain(ShortDrive)};
        }
        return {BoostedAgainstLongBall()};
    }

private:
    bool IsLong() const { return length == BallLength::Long; }
    bool IsVeryLateOnLongBall() const { return timing.Status == ReturnShotTimingStatus::VeryLate && IsLong(); }
    Mishit MishitUnlessStruck() const { return timing.IsInStrikeWindow() ? Mishit::None : NetMistimed; }

    Spec PushShot(Mishit mishit) const { return Plain(IsLong() ? LongPush : Push, mishit); }

    Spec BackspinShot() const {
        return timing.IsPerfect() && IsLong() && ability.CanChop.Current ? Plain(Chop) : PushShot(MishitUnlessStruck());
    }

    // A mishit passed in rules out loop and flip even at perfect timing. With
    // `NetAttackedBackspin` a perfectly timed long ball thus becomes a drive into the net.
    Spec AttackingShot(Mishit mishit) const {
        const bool isFlawless = timing.IsPerfect() && mishit == Mishit::None;
        if (IsLong()) {
            return isFlawless && ability.CanLoop.Current ? Plain(Loop) : Plain(Drive, mishit);
        }
        return isFlawless && ability.CanFlip.Current ? Plain(Flip) : Plain(ShortDrive, mishit);
    }

    // A well-timed attack on a smash is still no more than a lob. Backspin fails either way: long
    // when struck in the window, into the net when not.
    Spec AgainstSmash() const {
        if (mode == ShotMode::Backspin) {
            return PushShot(timing.IsInStrikeWindow() ? LongBackspinnedSmash : NetMistimed);
        }
        return timing.IsInStrikeWindow() ? LobBecause("attacked smash") : Plain(Drive, NetMistimed);
    }

    Spec AgainstSmashable() const {
        if (mode == ShotMode::Attack) {
            // `AttackingShot` is reached without perfect timing here, so it gives a drive or short
            // drive, never a loop or flip.
            return timing.IsPerfect() ? Plain(Smash) : AttackingShot(MishitUnlessStruck());
        }
        return length == BallLength::Short ? Plain(Push, LongBackspinnedSmashable) : LobBecause("defended smashable");
    }

    Spec AgainstProBackspin() const {
        if (mode == ShotMode::Backspin) {
            return BackspinShot();
        }
        // Given a mega loop and a long ball, anything short of perfect timing counts as mistimed,
        // even inside the strike window. Otherwise the attack goes into the net at perfect timing
        // too.
        if (ability.CanMegaLoop.Current && IsLong()) {
            return timing.IsPerfect() ? Mega(Loop) : AttackingShot(NetMistimed);
        }
        return AttackingShot(NetAttackedBackspin);
    }

    Spec AgainstProTopspin() const {
        if (mode == ShotMode::Attack) {
            return AttackingShot(MishitUnlessStruck());
        }
        // A flip is the one shot here that can be pushed back without a mishit, so it must be
        // tested before the mega chop.
        if (incoming == Flip) {
            return timing.IsPerfect() && ability.CanChop.Current ? Plain(Chop) : Plain(LongPush, MishitUnlessStruck());
        }
        if (ability.CanMegaChop.Current && IsLong()) {
            return timing.IsPerfect() ? Mega(Chop) : Plain(LongPush, LongMistimed);
        }
        return PushShot(LongBackspinnedAttack);
    }

    // Gives up to two candidates, the mega chop first. The drive stands in when neither is
    // possible, so the list is never empty.
    std::vector<Spec> BoostedAgainstHeavyTopspin() const {
        std::vector<Spec> candidates;
        if (ability.CanMegaChop.Max) {
            candidates.push_back(BoostedMega(Chop));
        }
        if (ability.CanLoop.Max) {
            candidates.push_back(Boosted(Loop));
        }
        if (candidates.empty()) {
            candidates.push_back(Boosted(Drive));
        }
        return candidates;
    }

    // The boost goes unused on a ball that is not long, or when neither mega loop nor chop is
    // possible.
    Spec BoostedAgainstHeavyBackspin() const {
        if (!IsLong()) {
            return Plain(Push);
        }
        if (ability.CanMegaLoop.Max) {
            return BoostedMega(Loop);
        }
        return ability.CanChop.Max ? Boosted(Chop) : Plain(LongPush);
    }

    Spec BoostedAgainstLongBall() const {
        const float topspin = ability.Topspin.Boosted;
        const float backspin = ability.Backspin.Boosted;
        // The comparisons differ on a tie: with both stats at 0.6, a character who can loop and
        // chop loops, while one who can chop but not loop chops.
        if (ability.CanLoop.Max) {
            return Boosted(ability.CanChop.Max && backspin > topspin ? Chop : Loop);
        }
        return Boosted(ability.CanChop.Max && backspin >= topspin ? Chop : Drive);
    }

    ShotMode mode;
    // Held by reference, so the ability must outlive the `Situation`; `Select` uses it within one
    // call.
    const IReturnShotAbility& ability;
    ReturnShotTiming timing;
    BallLength length;
    ShotType incoming;
    bool isSmashable;
};

} // namespace

std::vector<ReturnShotSpec> ReturnShotSelector::Select(ShotMode requestedMode, const IReturnShotAbility& ability,
                                                       const ReturnShotTiming& timing, BallLength incBallLength,
                                                       ShotType incShotType, bool incIsSmashableAtApex) {
    const Situation situation(requestedMode, ability, timing, incBallLength, incShotType, incIsSmashableAtApex);
    // In any mode but `Boost` the vector holds exactly one spec.
    return requestedMode == ShotMode::Boost ? situation.SelectBoosted() : std::vector{situation.SelectUnboosted()};
}

} // namespace Quandrel::Games::Vtx::Game
