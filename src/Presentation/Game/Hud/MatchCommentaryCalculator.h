#pragma once

#include "Game/Shots/Returns/MiniBoost.h"
#include "Game/Shots/Shot.h"
#include "Presentation/Game/Hud/Commentary.h"

#include <string_view>
#include <vector>

namespace Quandrel::Games::Vtx {

/// Decides what there is to say about a serve or a return, in the language of the controls.
namespace MatchCommentaryCalculator {

Commentary GetForServeP1(const Game::ServeShot& p1Shot);
Commentary GetForServeP2(const Game::ServeShot& p2Shot);
Commentary GetForReturnP1(const Game::ReturnShot& p1Shot, bool showCoachAdvice, const Game::IReturnShotAbility& p1Abilities,
                          bool isPickupVisible);
Commentary GetForReturnP2(const Game::ReturnShot& p2Shot, bool showCoachAdvice);

/// Names the shot, over what the boost has added to the stat's `current` value.
Commentary GetForMiniBoost(float actual, float current, float maxStat, Game::ShotType shotType);
/// A return of a run of like returns, by the stats that `GetForMiniBoost` words.
struct MiniBoostReturn {
    float Actual = 0;
    float Current = 0;
    float MaxStat = 0;
    Game::ShotType ShotType;

    Commentary Remark() const { return GetForMiniBoost(Actual, Current, MaxStat, ShotType); }
};
/// Each return of the runs that a player of these stats may make, whose remarks are worded as they come.
std::vector<MiniBoostReturn> MiniBoostReturns(const Game::IShotStats& stats, const Game::MiniBoostStatsAdjuster& adjuster);

// The text of an id: neutral, positive or negative.
Commentary Guidance(std::string_view id);
Commentary Positive(std::string_view id);
Commentary Negative(std::string_view id);

} // namespace MatchCommentaryCalculator

} // namespace Quandrel::Games::Vtx
