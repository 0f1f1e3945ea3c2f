/*
 * Picks a bot's settings by type, and gathers the four mini boost increments into one struct.
 */
#include "Game/Config/MatchConfig.h"

namespace Quandrel::Games::Vtx::Game {

// The reference points into this config, so the config must outlive it.
const BotsConfig& MatchConfig::GetBot(BotType botType) const {
    switch (botType) {
    case BotType::Ftue: return Bots.Ftue;
    case BotType::Junior: return Bots.Juniors;
    // Pros also serve for any other type.
    default: return Bots.Pros;
    }
}

MiniBoostStatsAdjusterConfig MatchConfig::MiniBoosts() const {
    return {.ChopIncrement = ChopMiniBoostPctIncrement,
            .DriveIncrement = DriveMiniBoostPctIncrement,
            .LoopIncrement = LoopMiniBoostPctIncrement,
            .SmashIncrement = SmashMiniBoostPctIncrement};
}

} // namespace Quandrel::Games::Vtx::Game
