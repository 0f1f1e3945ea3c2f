/*
 * Declares a tab header that is put together once and then switches between two looks through the
 * focus calls of the tabbed panel's interface.
 */
#pragma once

#include "Presentation/Controls/Panels/TabbedPanel.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

namespace Quandrel::Games {
class Image;
class Label;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

/// The tab of one list, dimmed while the other is shown.
class Leaderboards_TabHeader final : public ITabbedHeader {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        Sprite Off;
        Sprite On;
        Text Title;
    };

    static Ref<Leaderboards_TabHeader> Create(const CreateArgs& args);

    // Blur and Focus each set every property that the other changes, so they can come in any order
    // or repeatedly.
    void Blur() override;
    void Focus() override;

private:
    void Build(const CreateArgs& args);

    Ref<Image> content;
    Ref<Label> label;
    Sprite off;
    Sprite on;
};

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards
