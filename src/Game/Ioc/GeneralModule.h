#pragma once

#include "Game/Config/MatchConfig.h"
#include "Quandrel.Core/Ioc/ContainerBuilder.h"

namespace Quandrel::Games::Vtx::Game {

/// What the match offers to the container.
struct GeneralModule {
    void Load(ContainerBuilder& builder) const { builder.RegisterInstance<MatchConfigProvider>(); }
};

} // namespace Quandrel::Games::Vtx::Game
