#pragma once

#include "Presentation/Controls/Messages/Callout.h"

#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx {

/// Explains a statistic, a shot or a rule in a bubble of its own.
class InfoPanel final : public Callout {
public:
    struct CreateArgs {
        ControlArgs Control;
        std::optional<float> MaxHeight;
        std::optional<float> MinHeight;
        const IInfoPanelSprites* Sprites = nullptr;
        Games::Text Text;
        Ref<QdTexture> Texture;
        Games::Text Title;
    };

    static Ref<InfoPanel> Create(const CreateArgs& args);
    /// What a panel made from these arguments shapes, a label each, for shaping ahead of the panel.
    static std::vector<Label::CreateArgs> Labels(const CreateArgs& args);

    IPromise<> AnimateIn(float time, float delay = 0) { return PopIn(time, delay, 1.05f); }
    IPromise<> AnimateOut(float time, float delay = 0) { return PopOut(time, delay); }

private:
    static Content ContentOf(const CreateArgs& args);
};

} // namespace Quandrel::Games::Vtx
