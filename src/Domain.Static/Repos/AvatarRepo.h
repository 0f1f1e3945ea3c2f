/*
 * Offers avatars by id over a borrowed table.
 */
#pragma once

#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Generated/Tables.h"
#include "Domain.Static/Models/Avatar.h"
#include "Domain.Static/Repos/Repo.h"

#include <span>

namespace Quandrel::Games::Vtx {

/// Looks up the avatars.
class AvatarRepo : public Repo<Avatar> {
public:
    explicit AvatarRepo(std::span<const Avatar> rows = AvatarData::All()) : Repo(rows) {}

    const Avatar& Item(AvatarId id) const;
    // Null when no row has the id; otherwise the pointer leads into the table and lasts as long as
    // its rows do.
    const Avatar* TryGet(AvatarId id) const;
};

using IAvatarRepo = AvatarRepo;

} // namespace Quandrel::Games::Vtx
