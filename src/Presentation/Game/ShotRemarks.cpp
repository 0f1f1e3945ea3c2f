/*
 * Turns a shot's flags into the arguments of MatchCommentary::Show: which meter to draw, and
 * whether to mark a mishit, jiggle or stress a smash. ShowServe and ShowReturn work out the flags,
 * and ChooseMeter lets a boost take precedence over timing.
 */
#include "Presentation/Game/ShotRemarks.h"

#include <stdexcept>

namespace Quandrel::Games::Vtx::ShotRemarks {

namespace {

MatchCommentary::IMeterArgs ChooseMeter(const Game::Shot& shot, const Game::ShotMeta& meta, bool isBoosted, bool showTiming) {
    if (isBoosted) {
        // Reached for boosted shots alone, so the exception of GetShotQualityMode can arise here
        // if such a shot has no listed type.
        return MatchCommentary::QualityMeterArgs{
            .Actual = shot.Quality, .Current = meta.Stat.Current, .Mode = GetShotQualityMode(shot.Type), .ShowBolts = true};
    }
    if (showTiming) {
        return MatchCommentary::TimingMeterArgs{shot.HitTiming};
    }
    return {};
}

} // namespace

void ShowServe(MatchCommentary& display, const Commentary& commentary, const Game::ServeShot& shot, int playerNum,
               Engine::Vector3 ballPos) {
    // Timing is shown for player 1 only, and not for a serve struck while the ball rises.
    const bool showTiming = playerNum == 1 && !shot.Timing.IsRising;
    display.Show(commentary, ChooseMeter(shot, shot.Meta, shot.IsBoosted, showTiming), ballPos, shot.IsMishit(), shot.IsBoosted,
                 false);
}

void ShowReturn(MatchCommentary& display, const Commentary& commentary, const Game::ReturnShot& shot, int playerNum,
                Engine::Vector3 ballPos) {
    // A mini boost counts as a boost here, though ShotIndicatorCalculator looks at IsBoosted alone
    // and gives it the plain sign.
    const bool isBoosted = shot.IsBoosted || shot.IsMiniBoosted;
    const bool isSmash = shot.Type.IsSmash();
    const bool showTiming = playerNum == 1 && shot.Timing.IsInLegalWindow() && !shot.Mishit.IsWrongMode();
    const bool jiggle = isBoosted || isSmash || shot.IsMegaShot;
    display.Show(commentary, ChooseMeter(shot, shot.Meta, isBoosted, showTiming), ballPos, shot.IsMishit(), jiggle, isSmash);
}

ShotQualityMode GetShotQualityMode(Game::ShotType type) {
    using enum Game::ShotType::Value;
    switch (type) {
    case FastServe:
    case Smash: return ShotQualityMode::Power;
    case BackspinServe:
    case ChopServe:
    case Chop:
    case LongPush:
    case Push: return ShotQualityMode::Backspin;
    case Drive:
    case Flip:
    case Loop: return ShotQualityMode::Topspin;
    case SmashableServe:
    case Lob:
    case ShortDrive: return ShotQualityMode::None;
    default: throw std::out_of_range("A shot without a type has no quality mode.");
    }
}

} // namespace Quandrel::Games::Vtx::ShotRemarks
