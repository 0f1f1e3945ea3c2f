#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Models/MeterModels.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include <vector>

namespace Quandrel::Games {
class Image;
class Label;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {
class RankMeter;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::Matchmaking {

/// The banner that says an opponent is being looked for, with the player's rank shield set into its text.
class Searching final : public VtxControl, public IFadableInstance {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdTexture> Texture;
        Text Title; ///< The shield stands at its "{0}", or else after it.
    };

    static Ref<Searching> Create(const CreateArgs& args, const RankModel& model);

    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override;

    void Animate();
    void AnimateOut();

private:
    void Build(const CreateArgs& args, const RankModel& model);
    /// Gives the right edge of the text.
    float AddTitle(const Text& text, float x);

    float alpha = 1;
    Ref<Image> glow;
    Ref<RankMeter> rankShield;
    std::vector<Ref<Label>> titles;
};

} // namespace Quandrel::Games::Vtx::Screens::Matchmaking
