#pragma once

#include "Presentation/Frame/ServiceAccess.h"

namespace Quandrel::Games::Vtx::Screens::SeasonBadgeUnlocked {

/// The season whose badge the player has collected.
struct SeasonBadgeUnlockedModel {
    int SeasonNum = 0;
};

class SeasonBadgeUnlockedModelBuilder final : public ModelBuilder {
public:
    SeasonBadgeUnlockedModel Build(int seasonNum) const { return {seasonNum}; }
};

} // namespace Quandrel::Games::Vtx::Screens::SeasonBadgeUnlocked
