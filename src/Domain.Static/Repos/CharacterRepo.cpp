/*
 * Finds characters by id or by unlocking level, returning pointers into the table.
 */
#include "Domain.Static/Repos/CharacterRepo.h"

#include "Domain.Static/Repos/Lookup.h"

namespace Quandrel::Games::Vtx {

const Character* CharacterRepo::Item(CharacterId id) const {
    return Lookup::FindKeyed(All(), &Character::Id, id);
}

std::vector<const Character*> CharacterRepo::CharactersAvailableAtLevel(int level) const {
    std::vector<const Character*> available;
    for (const Character& character : All()) {
        // The unlocking level itself counts: at level 5, a character available at 5 is included
        // and one at 6 is not.
        if (character.AvailableAtLevel.Number <= level) {
            available.push_back(&character);
        }
    }
    return available;
}

} // namespace Quandrel::Games::Vtx
