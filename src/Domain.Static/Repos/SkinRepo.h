/*
 * Offers skins by id or by character over a borrowed table.
 */
#pragma once

#include "Core/Ids.h"
#include "Domain.Static/Generated/Tables.h"
#include "Domain.Static/Models/Skin.h"
#include "Domain.Static/Repos/Repo.h"

#include <span>
#include <vector>

namespace Quandrel::Games::Vtx {

/// Looks up the skins.
class SkinRepo : public Repo<Skin> {
public:
    explicit SkinRepo(std::span<const Skin> rows = SkinsData::All()) : Repo(rows) {}

    // Throws std::invalid_argument for an id without a row, where TryGet gives null.
    const Skin& Item(SkinId id) const;
    const Skin* TryGet(SkinId id) const;
    // Copies in table order; empty when no skin is available for the character.
    std::vector<Skin> GetForCharacter(CharacterId characterId) const;
};

using ISkinRepo = SkinRepo;

} // namespace Quandrel::Games::Vtx
