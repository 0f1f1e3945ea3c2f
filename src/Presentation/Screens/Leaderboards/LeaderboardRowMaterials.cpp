/*
 * Makes the rows' tinted materials and loads avatar pictures on first request, then answers later
 * requests from what it kept, so rows asking for the same key share one object. The scope is held
 * weakly and locked at each making, which ties the new material or picture to it.
 */
#include "Presentation/Screens/Leaderboards/LeaderboardRowMaterials.h"

#include "Presentation/Bases/Catalogues.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"
#include "Quandrel.Games.Core.Engine/Colors/QdColor.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdTexture.h"

#include <utility>

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

LeaderboardRowMaterials::LeaderboardRowMaterials(Ref<IScope> scope, Ref<QdMaterial> common)
    : common(std::move(common)), scope(scope) {}

// The league number alone is the key, so a league's first call settles its colour. The returned
// reference outlives later insertions, since std::map never moves its nodes.
const Ref<QdMaterial>& LeaderboardRowMaterials::LeagueFill(int league, bool isGoldenLeague) {
    Ref<QdMaterial>& material = leagueFills[league];
    if (!material) {
        const Engine::Color color = isGoldenLeague ? QdColor::FromHex("E0B453") : VtxColors::GetLeague(league);
        material = CreateSilhouetteMaterial(scope.Lock(), common->MainTexture(), color);
    }
    return material;
}

const Ref<QdMaterial>& LeaderboardRowMaterials::GoldenHalftone() {
    if (!goldenHalftone) {
        goldenHalftone =
            CreateSilhouetteMaterial(scope.Lock(), common->MainTexture(), QdColor::FromHex("310000").WithAlpha(0.5f));
    }
    return goldenHalftone;
}

const Ref<QdTexture>& LeaderboardRowMaterials::Avatar(AvatarId id) {
    Ref<QdTexture>& texture = avatars[id];
    if (!texture) {
        texture = Catalogues::TextureLibrary().Avatar(id);
        texture->Retain(scope.Lock());
    }
    return texture;
}

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards
