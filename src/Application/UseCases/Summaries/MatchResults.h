#pragma once

#include "Core/Ids.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <string>

namespace Quandrel::Games::Vtx {

/// The figures of a finished match: all that the profile, analytics and the game service learn of it.
struct MatchResults {
    struct Player1Results {
        Vtx::CharacterId CharacterId{};
        int NumBallsHit = 0;
        int NumPerfectShots = 0;
        int PointsScored = 0;
        int PowerLevel = 0;
        int ReturnsHit_Chop = 0;
        int ReturnsHit_Drive = 0;
        int ReturnsHit_Flip = 0;
        int ReturnsHit_Loop = 0;
        int ReturnsHit_Push = 0;
        int ReturnsHit_Smash = 0;
        float SkillScore = 0;
    };

    struct Player2Results {
        float BotRating = 0;
        Vtx::CharacterId CharacterId{};
        int PointsScored = 0;
        int PowerLevel = 0;
    };

    TimeSpan Duration;
    std::string MatchId;
    Player1Results Player1;
    Player2Results Player2;

    int PointsScored() const { return Player1.PointsScored + Player2.PointsScored; }
    /// From 0 to 1; infinite for a match without points.
    float P1PointsScoredPct() const { return Over(Player1.PointsScored, static_cast<float>(PointsScored())); }
};

/// The progress that a match made on one challenge.
struct ChallengeUpdate {
    std::string Id;
    int Delta = 0;
    bool IsDaily = false;

    bool operator==(const ChallengeUpdate&) const = default;
};

} // namespace Quandrel::Games::Vtx
