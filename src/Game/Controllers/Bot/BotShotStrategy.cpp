/*
 * Turns setting intervals into values for the bot's rating and draws shot modes by them. Both mode
 * pickers go through Draw, which records the setting and its chance before deciding.
 */
#include "Game/Controllers/Bot/BotShotStrategy.h"

#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Random/QdRandom.h"

namespace Quandrel::Games::Vtx::Game {

float BotShotStrategy::Rated(FClosedInterval interval) const {
    return Denorm(botRating, interval);
}

int BotShotStrategy::Rated(IClosedInterval interval) const {
    return Denorm(botRating, interval);
}

bool BotShotStrategy::GetRatedProbability(FClosedInterval interval) const {
    return QdRandom::Bool(Rated(interval));
}

ShotMode BotShotStrategy::AttackBy(FClosedInterval chance, std::string_view name, BotShotStrategyMeta& meta) const {
    return Draw(chance, name, meta) ? ShotMode::Attack : ShotMode::Backspin;
}

ShotMode BotShotStrategy::BackspinBy(FClosedInterval chance, std::string_view name, BotShotStrategyMeta& meta) const {
    // The chance is that of backspin: at a rated 0.7, the bot attacks in about 3 of 10 cases.
    return Draw(chance, name, meta) ? ShotMode::Backspin : ShotMode::Attack;
}

bool BotShotStrategy::OpponentCanFlip() const {
    if (!opponentCanFlip) {
        QdLog::Warning("Using DefaultReturnShotCapabilities. Ensure the opponent's RSC is set instead.");
    }
    // Until StudyOpponent has been called, the opponent counts as unable to flip.
    return opponentCanFlip.value_or(false);
}

bool BotShotStrategy::Draw(FClosedInterval chance, std::string_view name, BotShotStrategyMeta& meta) const {
    meta.ShotModeAttributeName = name;
    // The same rated value that the draw below uses, so the Meta shows the real odds.
    meta.ShotModeProbability = Rated(chance);
    return GetRatedProbability(chance);
}

} // namespace Quandrel::Games::Vtx::Game
