#pragma once

#include "Game/Character.h"
#include "Presentation/Bases/VtxControl.h"

#include <vector>

namespace Quandrel::Games {
class Image;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// A row of icons for the special shots that a character can play. Player 2's row ends where player 1's would begin.
class IconPanel final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        const Game::Character& Capabilities;
        Ref<QdTexture> MatchTexture;
        int Number = 1;
    };

    static Ref<IconPanel> Create(const CreateArgs& args);

    /// Fulfilled when the last icon has settled.
    IPromise<> AnimateIn();

    /// Ends the intro, during which each icon fades with a material of its own.
    void ConsolidateMaterial(const Ref<QdMaterial>& commonMaterial);

private:
    IPromise<> Unfold(Ref<Image> icon, float delay);
    IPromise<> Flicker(Ref<Image> icon);

    std::vector<Ref<Image>> icons;
};

} // namespace Quandrel::Games::Vtx
