#pragma once

#include "Engine/Math/Color.h"
#include "Presentation/Controls/Rewards/RevealStage.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include <vector>

namespace Quandrel::Games {
class Image;
class Label;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal {

/// Presents the badge won in the star league, in a burst of stars.
class StarBadgeReveal final : public RevealStage {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> CommonMat;
    };

    /// Nothing shows until `Animate`.
    static Ref<StarBadgeReveal> Create(const CreateArgs& args);

    /// Raised by the first touch after the animation.
    IEvent<>& Complete() { return proceeded; }

    IPromise<> Animate();

private:
    void Build(const CreateArgs& args);
    void CreateTitle(const Ref<QdTexture>& texture);
    Ref<Label> CreateTitleLine(const char* name, float y, const Text& text, Engine::Color color);
    IPromise<> AnimateTitle();
    IPromise<> BurstStars();

    Ref<QdAudioClip> aclTrophyIn;
    Ref<QdAudioClip> aclTwinkle;
    Ref<Image> badge;
    std::vector<Ref<Image>> stars;
    Ref<Label> title1;
    Ref<Label> title2;
    Ref<Image> titleHalftoneLeft;
    Ref<Image> titleHalftoneRight;
};

} // namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal
