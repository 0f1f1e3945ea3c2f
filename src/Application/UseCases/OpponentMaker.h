#pragma once

#include "Application/UseCases/Summaries/BotType.h"
#include "Application/UseCases/Summaries/UserRequestsMatchSummary.h"
#include "Domain.Static/Models/Character.h"
#include "Domain.Static/Models/Level.h"
#include "Domain.Static/Models/Rank.h"
#include "Quandrel.Core/Math/Intervals.h"

#include <string>

namespace Quandrel::Games::Vtx {

class CharacterRepo;
class LevelRepo;
class PowerLevelRepo;
class RandomNameGenerator;
class UserProfile;
struct MatchmakingConfig;

/// Makes up one computer opponent to suit the player's selected character, league and recent results.
class OpponentMaker {
public:
    OpponentMaker(const UserProfile& profile, BotType botType, const MatchmakingConfig& config, const LevelRepo& levels);

    /// The opponent's level and character come first, so that the match can be recorded before the rest is made up.
    const Level& GetP2BotLevelFromUsersLeague() const;
    const Character& GetP2Character(const CharacterRepo& characters, const Level& botLevel) const;

    UserRequestsMatchSummary::Player2 Create(const Level& botLevel, const Character& character, const PowerLevelRepo& powerLevels,
                                             const RandomNameGenerator& names) const;

private:
    /// How the player's recent results bend the opponent's strength.
    enum class Difficulty { Eased, Drawn, Hardened };

    Difficulty GetDifficulty() const;
    std::string GetP2Name(const RandomNameGenerator& names) const;
    int GetP2PowerLevel(const PowerLevelRepo& powerLevels) const;
    float GetP2BotRating() const;
    FClosedInterval GetRatingRange() const;
    bool IsFirstLevelOfProLeague() const;

    const UserProfile& profile;
    const MatchmakingConfig& config;
    const LevelRepo& levels;
    BotType botType;
    const Level& level;
    const Rank& rank;
    /// From the lowest to the highest rank among the player's characters.
    IClosedInterval rankRange;
    /// Read before the match is recorded, which makes it the last played.
    Difficulty difficulty;
};

} // namespace Quandrel::Games::Vtx
