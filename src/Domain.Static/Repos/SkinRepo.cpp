/*
 * Finds skins by id or by character, the latter as copies.
 */
#include "Domain.Static/Repos/SkinRepo.h"

#include "Domain.Static/Repos/Lookup.h"

namespace Quandrel::Games::Vtx {

const Skin& SkinRepo::Item(SkinId id) const {
    return Lookup::Require(TryGet(id), "No Skin exists with Id {}.", id);
}

// FindKeyed first tries the place the id suggests, then falls back to a scan, so gaps in the ids
// do no harm.
const Skin* SkinRepo::TryGet(SkinId id) const {
    return Lookup::FindKeyed(All(), &Skin::Id, id);
}

std::vector<Skin> SkinRepo::GetForCharacter(CharacterId characterId) const {
    return Lookup::Select(All(), [=](const Skin& skin) { return skin.AvailableFor(characterId); });
}

} // namespace Quandrel::Games::Vtx
