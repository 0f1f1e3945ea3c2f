/*
 * Maps a shot type to its card icon through the getters of the concrete atlas.
 */
#include "Presentation/Atlases/Interfaces/IProShotCardSprites.h"

#include "Game/Shots/ShotType.h"
#include "Quandrel.Core/Logging/QdLog.h"

namespace Quandrel::Games::Vtx {

Sprite IProShotCardSprites::GetCardShotIcon(Game::ShotType type, bool isMega) const {
    switch (type) {
    // Only chop and loop have a mega icon. For ChopServe and Flip isMega is ignored, so a mega
    // flip gives the plain flip.
    case Game::ShotType::Chop: return isMega ? ProShot_Card_Shot_MegaChop() : ProShot_Card_Shot_Chop();
    case Game::ShotType::ChopServe: return ProShot_Card_Shot_ChopServe();
    case Game::ShotType::Flip: return ProShot_Card_Shot_Flip();
    case Game::ShotType::Loop: return isMega ? ProShot_Card_Shot_MegaLoop() : ProShot_Card_Shot_Loop();
    default: break;
    }

    QdLog::Warning("No card icon for the shot " + type.ToString());
    return ProShot_Card_Shot_Chop();
}

} // namespace Quandrel::Games::Vtx
