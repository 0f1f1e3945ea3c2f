#pragma once

#include "Presentation/Atlases/UnlockedLeague.h"
#include "Presentation/Frame/ServiceAccess.h"
#include "Presentation/Models/TokensModel.h"

namespace Quandrel::Games::Vtx::Screens::LeagueUnlocked {

/// The league that a match has lifted the player into.
struct LeagueUnlockedModel {
    Vtx::UnlockedLeague UnlockedLeague{};
    TokensModel HomeTokens;
};

class LeagueUnlockedModelBuilder final : public ModelBuilder {
public:
    LeagueUnlockedModel Build(UnlockedLeague unlockedLeague, const TokensModel& tokens) const { return {unlockedLeague, tokens}; }
};

} // namespace Quandrel::Games::Vtx::Screens::LeagueUnlocked
