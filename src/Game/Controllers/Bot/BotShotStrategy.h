#pragma once

#include "Game/Character.h"
#include "Game/Controllers/Bot/IBotPlayerDiagnostics.h"
#include "Quandrel.Core/Math/Intervals.h"

#include <optional>
#include <string_view>

namespace Quandrel::Games::Vtx::Game {

/// What a bot's serving and returning share: reading a setting at the bot's rating, and letting chance decide by it.
class BotShotStrategy {
protected:
    explicit BotShotStrategy(float botRating) : botRating(botRating) {}

    float Rated(FClosedInterval interval) const;
    int Rated(IClosedInterval interval) const;

    bool GetRatedProbability(FClosedInterval interval) const;
    bool WontAvoidBoost(FClosedInterval range) const { return !GetRatedProbability(range); }

    // Pick that mode with the setting's chance, else the other one, and note the setting's name.
    ShotMode AttackBy(FClosedInterval chance, std::string_view name, BotShotStrategyMeta& meta) const;
    ShotMode BackspinBy(FClosedInterval chance, std::string_view name, BotShotStrategyMeta& meta) const;

    void StudyOpponent(const IReturnShotCapabilities& opponent) { opponentCanFlip = opponent.CanFlip.Current; }
    bool OpponentCanFlip() const;

private:
    bool Draw(FClosedInterval chance, std::string_view name, BotShotStrategyMeta& meta) const;

    float botRating;
    std::optional<bool> opponentCanFlip;
};

} // namespace Quandrel::Games::Vtx::Game
