/*
 * Finds an avatar by scanning for its id; a miss gives null from TryGet and std::invalid_argument
 * from Item.
 */
#include "Domain.Static/Repos/AvatarRepo.h"

#include "Domain.Static/Repos/Lookup.h"

namespace Quandrel::Games::Vtx {

const Avatar& AvatarRepo::Item(AvatarId id) const {
    return Lookup::Require(TryGet(id), "No Avatar exists with ID '{}'.", id);
}

const Avatar* AvatarRepo::TryGet(AvatarId id) const {
    return Lookup::Find(All(), &Avatar::Id, id);
}

} // namespace Quandrel::Games::Vtx
