/*
 * Chooses the remark, if there is one, for a serve or return by either player. Each GetFor
 * function for a shot is a ladder of checks in which the first match decides, so the order of the
 * checks is the order of importance. An unset Commentary means silence, and a matching check may
 * return one on purpose, which keeps the later checks from speaking. The small helpers map a
 * shot's type or timing to a text id, and Guidance, Positive and Negative look it up and add the
 * sentiment. Nothing is kept between calls.
 */
#include "Presentation/Game/Hud/MatchCommentaryCalculator.h"

#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"
#include "Quandrel.Games.Core.Engine/Texts/TextProvider.h"

namespace Quandrel::Games::Vtx {

namespace MatchCommentaryCalculator {

using Game::CharStat;
using Game::IShotStats;
using Game::MiniBoostStatsAdjuster;
using Game::ReturnShot;
using Game::ServeShot;
using Game::Shot;
using Game::ShotType;
using Timing = Game::ReturnShotTimingStatus;

namespace {

/// Player 1's feats are cheered; the opponent's are only named.
Commentary Feat(const Shot& shot, std::string_view id) {
    return shot.HitByP1() ? Positive(id) : Guidance(id);
}

Commentary Mega(const Shot& shot) {
    switch (shot.Type) {
    case ShotType::Chop: return Feat(shot, "match.commentary.common.mega.chop");
    case ShotType::Loop: return Feat(shot, "match.commentary.common.mega.loop");
    default: return {};
    }
}

Commentary Boosted(const Shot& shot) {
    switch (shot.Type) {
    case ShotType::FastServe: return Feat(shot, "match.commentary.common.boosted.fastServe");
    case ShotType::Chop: return Feat(shot, "match.commentary.common.boosted.chop");
    case ShotType::ChopServe: return Feat(shot, "match.commentary.common.boosted.chopServe");
    case ShotType::Drive: return Feat(shot, "match.commentary.common.boosted.drive");
    case ShotType::Flip: return Feat(shot, "match.commentary.common.boosted.flip");
    case ShotType::Loop: return Feat(shot, "match.commentary.common.boosted.loop");
    case ShotType::Smash: return Feat(shot, "match.commentary.common.boosted.smash");
    default: return {};
    }
}

// A mega shot of a type that Mega has no remark for, such as a flip, falls back to the boosted
// one.
Commentary BoostedReturn(const ReturnShot& shot) {
    const Commentary mega = shot.IsMegaShot ? Mega(shot) : Commentary();
    return mega.IsSet() ? mega : Boosted(shot);
}

// Types not listed stay unset even when the shot counts as pro.
Commentary Pro(const Shot& shot) {
    switch (shot.Type) {
    case ShotType::Chop:
        return Feat(shot,
                    shot.IsBallShort() ? "match.commentary.common.pro.chop.short" : "match.commentary.common.pro.chop.long");
    case ShotType::ChopServe:
        return Feat(shot, shot.IsBallShort() ? "match.commentary.common.pro.chopServe.short"
                                             : "match.commentary.common.pro.chopServe.long");
    case ShotType::Flip: return Feat(shot, "match.commentary.common.pro.flip");
    case ShotType::Loop: return Feat(shot, "match.commentary.common.pro.loop");
    default: return {};
    }
}

Commentary Perfect(const ServeShot& shot) {
    switch (shot.Type) {
    case ShotType::FastServe: return Feat(shot, "match.commentary.p1.perfect.fastServe");
    case ShotType::BackspinServe: return Feat(shot, "match.commentary.p1.perfect.backspinServe");
    default: return {};
    }
}

// A drive is praised whatever it answers. Otherwise only a long push counts, not in reply to a
// short drive, and the remark depends on whether the incoming spin was light or heavy backspin;
// anything else stays silent.
Commentary PerfectReturn(const ReturnShot& shot) {
    if (shot.Type == ShotType::Drive) {
        return Positive("match.commentary.p1.perfect.drive");
    }
    if (!shot.IsLongPush() || shot.IncomingShot.Type == ShotType::ShortDrive) {
        return {};
    }
    if (shot.IncomingShot.IsLightSpin()) {
        return Positive("match.commentary.p1.perfect.longPush.incomingLight");
    }
    return shot.IncomingShot.IsHeavyBackspin() ? Positive("match.commentary.p1.perfect.longPush.incomingHeavy") : Commentary();
}

bool IsTooEarly(Timing timing) {
    return timing == Timing::VeryEarly || timing == Timing::Early;
}

bool IsTooLate(Timing timing) {
    return timing == Timing::Late || timing == Timing::VeryLate;
}

Commentary Mistimed(Timing timing) {
    if (IsTooEarly(timing)) {
        return Negative("match.commentary.p1.mishit.early");
    }
    return IsTooLate(timing) ? Negative("match.commentary.p1.mishit.late") : Commentary();
}

// Never unset: whatever is not Early or VeryEarly gets the late hint, so callers have to rule out
// good timing first.
Commentary TimingHint(Timing timing) {
    return Guidance(IsTooEarly(timing) ? "match.commentary.p1.mishit.smash.early" : "match.commentary.p1.mishit.smash.late");
}

// Only the two extremes are explained; a boost missed at Early or Late passes without a remark.
Commentary MissedBoost(Timing timing) {
    if (timing == Timing::VeryLate) {
        return Guidance("match.commentary.p1.boost.late");
    }
    return timing == Timing::VeryEarly ? Guidance("match.commentary.p1.boost.early") : Commentary();
}

/// For a return that went neither wrong nor was boosted.
Commentary CleanReturnP1(const ReturnShot& shot, bool showCoachAdvice, const Game::IReturnShotAbility& abilities) {
    const Game::ShotSummary& incoming = shot.IncomingShot;

    if (shot.IsMegaShot) {
        return Mega(shot);
    }
    if (shot.IsPro()) {
        return Pro(shot);
    }
    if (shot.Type.IsSmash()) {
        return Positive("match.commentary.common.smash");
    }
    // Comes before the check for perfect timing, so a perfectly timed push against long, heavy
    // backspin brings the hint about the mega loop, not praise, if the player has that shot.
    if (abilities.CanMegaLoop.Current && incoming.IsHeavyBackspin() && incoming.IsBallLong()) {
        return Guidance("match.commentary.p1.avoidedMegaLoop");
    }
    if (shot.Timing.IsPerfect()) {
        return PerfectReturn(shot);
    }
    if (shot.Timing.IsInStrikeWindow() && showCoachAdvice && incoming.IsHeavyBackspin()) {
        return Guidance("match.commentary.p1.correctResponse");
    }
    return {};
}

// An empty id means that the figure is shown without a title, as for a drive.
std::string_view MiniBoostTitleId(ShotType type) {
    switch (type) {
    case ShotType::Chop: return "match.commentary.common.pro.chop.long";
    case ShotType::Loop: return "match.commentary.common.pro.loop";
    case ShotType::Smash: return "match.commentary.common.smash";
    default: return {};
    }
}

} // namespace

// A serve that can be smashed is passed over in silence, even if boosted or perfect. Of the
// timings only VeryLate is criticised. A chop serve is named without asking IsPro, unlike player
// 2's.
Commentary GetForServeP1(const ServeShot& p1Shot) {
    if (p1Shot.IsSmashable) {
        return {};
    }
    if (p1Shot.Timing.Status == Game::ServeShotTimingStatus::VeryLate) {
        return Negative("match.commentary.p1.mishit.late");
    }
    if (p1Shot.IsBoosted) {
        return Boosted(p1Shot);
    }
    if (p1Shot.Type == ShotType::ChopServe) {
        return Pro(p1Shot);
    }
    return p1Shot.Timing.IsPerfect() ? Perfect(p1Shot) : Commentary();
}

// Here the smashable serve comes first because it is player 1's chance, and it hides a boost or a
// pro shot.
Commentary GetForServeP2(const ServeShot& p2Shot) {
    if (p2Shot.IsSmashable) {
        return Guidance("match.commentary.p2.createdSmashable");
    }
    if (p2Shot.IsBoosted) {
        return Boosted(p2Shot);
    }
    return p2Shot.IsPro() ? Pro(p2Shot) : Commentary();
}

Commentary GetForReturnP1(const ReturnShot& p1Shot, bool showCoachAdvice, const Game::IReturnShotAbility& p1Abilities,
                          bool isPickupVisible) {
    const Timing timing = p1Shot.Timing.Status;
    // VeryEarly and VeryLate do not count as a missed smash, only the two milder timings.
    const bool missedSmash = p1Shot.IncomingShot.IsSmashable && (timing == Timing::Early || timing == Timing::Late);

    // Outranks everything below, so the gain is shown even for a volley or a mishit.
    if (p1Shot.IsMiniBoosted) {
        return GetForMiniBoost(p1Shot.Quality, p1Shot.Meta.Stat.Current, p1Shot.Meta.Stat.Boosted, p1Shot.Type);
    }
    if (timing == Timing::Volley) {
        return Negative("match.commentary.p1.volley");
    }
    if (p1Shot.IsMishit()) {
        // A mishit with another cause than timing ends here in silence.
        return p1Shot.Mishit.IsMistimed() ? Mistimed(timing) : Commentary();
    }
    // Volleys have already returned, so they never get this hint.
    if (timing != Timing::Perfect && isPickupVisible) {
        return TimingHint(timing);
    }
    // A boosted return of a smash goes on down and is normally named for its boost.
    if (p1Shot.IncomingShot.IsSmash() && !p1Shot.IsBoosted) {
        return Positive("match.commentary.p1.returnedSmash");
    }
    if (p1Shot.IsSmashable) {
        return missedSmash ? TimingHint(timing) : Commentary();
    }
    // Once a boost was asked for, its outcome decides alone. A Late try at a smashable ball gives
    // MissedBoost an unset result, and the hint about the smash is not given in its place.
    if (p1Shot.RequestedMode == Game::ShotMode::Boost) {
        return p1Shot.IsBoosted ? BoostedReturn(p1Shot) : MissedBoost(timing);
    }
    return missedSmash ? TimingHint(timing) : CleanReturnP1(p1Shot, showCoachAdvice, p1Abilities);
}

// A mini boost gets at most the name of the shot, without the percentage that player 1 sees. The
// smashable check comes before the mishit one, so with coach advice on, a smashable mishit is
// still pointed out.
Commentary GetForReturnP2(const ReturnShot& p2Shot, bool showCoachAdvice) {
    if (p2Shot.IsMiniBoosted) {
        return p2Shot.IsPro() ? Pro(p2Shot) : Commentary();
    }
    if (p2Shot.Timing.IsVolley()) {
        return {};
    }
    if (showCoachAdvice && p2Shot.IsSmashable) {
        return Guidance(p2Shot.IncomingShot.IsSmash() ? "match.commentary.p2.createdSmashableAgain"
                                                      : "match.commentary.p2.createdSmashable");
    }
    if (p2Shot.IsMishit()) {
        return {};
    }
    if (p2Shot.IsBoosted) {
        return BoostedReturn(p2Shot);
    }
    if (p2Shot.IsMegaShot) {
        return Mega(p2Shot);
    }
    if (p2Shot.IsPro()) {
        return Pro(p2Shot);
    }
    return p2Shot.Type.IsSmash() ? Guidance("match.commentary.common.smash") : Commentary();
}

Commentary GetForMiniBoost(float actual, float current, float maxStat, ShotType shotType) {
    // With a current stat of 0.62 and a maximum of 0.8, an actual 0.7 gives "+8%", while 0.8 gives
    // the text for the maximum. The gain is held between 0 and 100, so a value below the current
    // stat reads "+0%".
    const Text value = gt_eq(actual, maxStat) ? Control::Texts().Get("meta.max!")
                                              : Text(Format("+{0:N0}%", Collar((actual - current) * 100, 0, 100)));

    const std::string_view titleId = MiniBoostTitleId(shotType);
    if (titleId.empty()) {
        return {Sentiment::Positive, value};
    }

    const Text title = Control::Texts().Get(titleId);
    // Two lines: the title, and below it the figure at three quarters of the size.
    return {Sentiment::Positive, title.CreateBasedOnThis(Format("{0}\n<voffset=-0.23em><size=75%>{1}", title, value))};
}

std::vector<MiniBoostReturn> MiniBoostReturns(const IShotStats& stats, const MiniBoostStatsAdjuster& adjuster) {
    // A run raises its stat until the boosted value, which a longer run keeps; few points see a run longer than this.
    constexpr int LongestRun = 5;

    std::vector<MiniBoostReturn> returns;
    for (const ShotType type : {ShotType::Chop, ShotType::Drive, ShotType::Loop, ShotType::Smash}) {
        // Each type in the list must have a stat that a run raises, since neither this pointer nor
        // the result of Adjust below is checked.
        const CharStat& stat = *MiniBoostStatsAdjuster::RaisedStat(type, stats);
        for (int count = 2; count <= LongestRun; ++count) {
            const float raised = adjuster.Adjust(type, stats, count).value();
            returns.push_back({raised, stat.Current, stat.Boosted, type});
            // Tested after the push, so the value that reaches the maximum is included once. If a
            // run of two gives 0.7 and one of three gives 0.8, with 0.8 the boosted value, the
            // type adds two returns and runs of four and five are left out.
            if (raised >= stat.Boosted) {
                break;
            }
        }
    }
    return returns;
}

Commentary Guidance(std::string_view id) {
    return {Sentiment::Neutral, Control::Texts().Get(id)};
}

// The sentiment sets more than the plate's colour: MatchCommentary also tilts a positive remark.
Commentary Positive(std::string_view id) {
    return {Sentiment::Positive, Control::Texts().Get(id)};
}

Commentary Negative(std::string_view id) {
    return {Sentiment::Negative, Control::Texts().Get(id)};
}

} // namespace MatchCommentaryCalculator

} // namespace Quandrel::Games::Vtx
