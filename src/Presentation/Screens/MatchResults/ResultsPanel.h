#pragma once

#include "Presentation/Bases/VtxControl.h"

namespace Quandrel::Games {
class Image;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::MatchResults {

/// The banner that names a player the winner or the loser. Only the player's own makes a sound.
class ResultsPanel final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        bool IsP1 = false;
        bool IsWinner = false;
        Ref<QdMaterial> Material;
    };

    static Ref<ResultsPanel> Create(const CreateArgs& args);

    // Both are resolved when the icon appears; the winner's goes on celebrating.
    IPromise<> AnimateIn_Winner();
    IPromise<> AnimateIn_Loser();

private:
    void Build(const CreateArgs& args);
    IPromise<> SlideIn();
    IPromise<> Celebrate();

    Ref<Image> glow;
    Ref<Image> icon;
    Ref<QdAudioEmitter2D> sfxVerdict;
};

} // namespace Quandrel::Games::Vtx::Screens::MatchResults
