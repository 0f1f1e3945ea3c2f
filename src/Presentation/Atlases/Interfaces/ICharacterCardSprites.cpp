/*
 * Maps a character to its portrait by calling the matching getter of the atlas.
 */
#include "Presentation/Atlases/Interfaces/ICharacterCardSprites.h"

namespace Quandrel::Games::Vtx {

Sprite ICharacterCardSprites::Character(CharacterId id) const {
    switch (id) {
    case CharacterId::Brody: return PowerPack_Card_Brody();
    case CharacterId::Sherman: return PowerPack_Card_Sherman();
    case CharacterId::Jatt: return PowerPack_Card_Jatt();
    case CharacterId::Nana: return PowerPack_Card_Nana();
    case CharacterId::Jiyu: return PowerPack_Card_JiYu();
    case CharacterId::Rune: return PowerPack_Card_Rune();
    case CharacterId::Kosmo: return PowerPack_Card_Kosmo();
    case CharacterId::Romy: return PowerPack_Card_Romy();
    case CharacterId::Cho: return PowerPack_Card_Cho();
    // Marva has no case of her own: she and any id not listed, such as Coach, get her portrait, so
    // a new character without a case would silently look like her.
    default: return PowerPack_Card_Marva();
    }
}

} // namespace Quandrel::Games::Vtx
