#pragma once

#include "Presentation/Frame/ServiceAccess.h"

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

/// Empty, because the screen loads all that it shows after it has opened.
struct LeaderboardsModel {};

class LeaderboardsModelBuilder final : public ModelBuilder {
public:
    LeaderboardsModel Build() const { return {}; }
};

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards
