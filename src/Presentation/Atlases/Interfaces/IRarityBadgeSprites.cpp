/*
 * Picks a plate by rarity.
 */
#include "Presentation/Atlases/Interfaces/IRarityBadgeSprites.h"

namespace Quandrel::Games::Vtx {

Image3PatchSprites IRarityBadgeSprites::GetFor(CharacterRarity rarity) const {
    switch (rarity) {
    case CharacterRarity::Rare: return Rare();
    case CharacterRarity::Epic: return Epic();
    // Serves CharacterRarity::Common and also any value without a case of its own.
    default: return Common();
    }
}

} // namespace Quandrel::Games::Vtx
