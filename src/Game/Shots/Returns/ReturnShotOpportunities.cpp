/*
 * Replays an incoming ball through `ReturnShotSelector` as if hit with perfect timing, once
 * attacking and once with backspin, and notes whether either gives a mega shot or a pro return.
 */
#include "Game/Shots/Returns/ReturnShotOpportunities.h"

#include "Game/Shots/Returns/ReturnShotSelector.h"

namespace Quandrel::Games::Vtx::Game {

ReturnShotOpportunities ReturnShotOpportunitiesCalculator::Calculate(const ReturnShot& shot, const IReturnShotAbility& ability) {
    if (shot.IsBoosted) {
        return {};
    }

    const ShotSummary& incoming = shot.IncomingShot;
    ReturnShotOpportunities opportunities{.SmashAvailable = incoming.IsSmashable};
    // Without a perfect window the other two were out of reach, so just the smash is reported.
    if (!incoming.TimingWindows || !incoming.TimingWindows->Perfect) {
        return opportunities;
    }

    // `front` is valid because these modes yield exactly one spec.
    for (const ShotMode mode : {ShotMode::Attack, ShotMode::Backspin}) {
        const ReturnShotSpec best = ReturnShotSelector::Select(mode, ability, ReturnShotTiming::Perfect(0), incoming.BallLength,
                                                               incoming.Type, incoming.IsSmashable)
                                        .front();
        opportunities.MegaShotAvailable |= best.IsMegaShot;
        opportunities.ProReturnAvailable |= best.ShotType.IsPro();
    }
    return opportunities;
}

} // namespace Quandrel::Games::Vtx::Game
