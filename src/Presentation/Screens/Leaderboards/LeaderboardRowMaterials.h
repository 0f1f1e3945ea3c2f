#pragma once

#include "Domain.Static/Generated/AvatarId.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <map>

namespace Quandrel {
class IScope;
} // namespace Quandrel

namespace Quandrel::Games {
class QdMaterial;
class QdTexture;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

/// The materials that all the rows of a list share: the atlas's own, and the fills in each league's colour, made when first asked
/// for; and the avatars' pictures, loaded when first asked for and held until the list ends.
class LeaderboardRowMaterials final : public Object {
public:
    /// The materials that it makes end with `scope`.
    LeaderboardRowMaterials(Ref<IScope> scope, Ref<QdMaterial> common);

    const Ref<QdMaterial>& Common() const { return common; }
    const Ref<QdMaterial>& LeagueFill(int league, bool isGoldenLeague);
    const Ref<QdMaterial>& GoldenHalftone();
    /// Loading a picture is a tenth of a scrolling frame, so the list loads its players' ahead, and rows bound to them find it.
    const Ref<QdTexture>& Avatar(AvatarId id);

private:
    std::map<AvatarId, Ref<QdTexture>> avatars;
    Ref<QdMaterial> common;
    Ref<QdMaterial> goldenHalftone; ///< Null until a golden league's player is shown.
    std::map<int, Ref<QdMaterial>> leagueFills;
    Weak<IScope> scope;
};

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards
