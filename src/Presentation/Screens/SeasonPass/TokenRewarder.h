#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Screens/SeasonPass/ChallengeRewardCollectedModel.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

#include <optional>

namespace Quandrel::Games::Vtx {
class ChallengePanel;
class SimpleModalLayer;
class TokenFlocker;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

class ProgressBar;

/// Dims all but a challenge and the progress bar, and flies the challenge's tokens from the one to the other.
class TokenRewarder final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        Ref<SeasonPass::ProgressBar> ProgressBar;
        Games::Sprite Sprite;
    };

    static Ref<TokenRewarder> Create(const CreateArgs& args);

    /// Resolved when the last token has landed; the bar may still be counting.
    IPromise<> Animate(Ref<ChallengePanel> panel, ProgressModel currentTier, std::optional<ProgressModel> nextTier);

    /// The lifted panel has been replaced, and this one goes back in its stead.
    void UpdatePanel(const Ref<ChallengePanel>& newPanel);

    IPromise<> AnimateOut();

private:
    void Build(const CreateArgs& args);
    IPromise<> CountAsTokensLand(ProgressModel currentTier, std::optional<ProgressModel> nextTier);

    Ref<ProgressBar> progressBar;
    Ref<TokenFlocker> flocker;
    Ref<SimpleModalLayer> modalLayer;
    Ref<QdAudioEmitter2D> sfxModalLayerAnimateIn;
    Ref<HierarchyRestorer> challengePanelHierarchyRestorer;
    Ref<HierarchyRestorer> progressBarHierarchyRestorer;
};

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
