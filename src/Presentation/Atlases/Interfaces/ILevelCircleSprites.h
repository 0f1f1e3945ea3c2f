#pragma once

#include "Domain.Static/Models/Level.h"
#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// The disc behind a level number, in the colour of each league.
class ILevelCircleSprites {
public:
    virtual ~ILevelCircleSprites() = default;

    virtual Sprite LevelCircle_Golden() const = 0;
    virtual Sprite LevelCircle_Junior() const = 0;
    virtual Sprite LevelCircle_Pro() const = 0;

    Sprite GetForLeagueGroup(LeagueGroup leagueGroup) const;
};

} // namespace Quandrel::Games::Vtx
