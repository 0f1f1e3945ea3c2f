#pragma once

#include "Domain.Static/Generated/Tables.h"
#include "Domain.Static/Models/AdPlacement.h"
#include "Domain.Static/Repos/Repo.h"

#include <span>

namespace Quandrel::Games::Vtx {

/// Looks up how often each placement may show adverts.
class AdPlacementConfigRepo : public Repo<AdPlacementConfig> {
public:
    explicit AdPlacementConfigRepo(std::span<const AdPlacementConfig> rows = AdPlacementConfigData::All()) : Repo(rows) {}

    const AdPlacementConfig* TryGet(AdPlacement placement) const;
};

using IAdPlacementConfigRepo = AdPlacementConfigRepo;

} // namespace Quandrel::Games::Vtx
