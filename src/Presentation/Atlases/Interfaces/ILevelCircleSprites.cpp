/*
 * Picks the disc for a league group; any group other than Golden or Pros gets the Junior disc.
 */
#include "Presentation/Atlases/Interfaces/ILevelCircleSprites.h"

namespace Quandrel::Games::Vtx {

Sprite ILevelCircleSprites::GetForLeagueGroup(LeagueGroup leagueGroup) const {
    switch (leagueGroup) {
    case LeagueGroup::Golden: return LevelCircle_Golden();
    case LeagueGroup::Pros: return LevelCircle_Pro();
    default: return LevelCircle_Junior();
    }
}

} // namespace Quandrel::Games::Vtx
