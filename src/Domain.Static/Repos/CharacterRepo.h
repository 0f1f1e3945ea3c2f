#pragma once

#include "Core/Ids.h"
#include "Domain.Static/Generated/Tables.h"
#include "Domain.Static/Models/Character.h"
#include "Domain.Static/Repos/Repo.h"

#include <span>
#include <vector>

namespace Quandrel::Games::Vtx {

/// Looks up the playable characters.
class CharacterRepo : public Repo<Character> {
public:
    explicit CharacterRepo(std::span<const Character> rows = CharacterData::All()) : Repo(rows) {}

    /// Null for an id without a row, such as the coach.
    const Character* Item(CharacterId id) const;
    /// The characters that a player of this level has unlocked, in table order.
    std::vector<const Character*> CharactersAvailableAtLevel(int level) const;
};

using ICharacterRepo = CharacterRepo;

} // namespace Quandrel::Games::Vtx
