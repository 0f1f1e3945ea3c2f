#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/GraphicControl.h"
#include "Quandrel.Games.Core.Engine/Gui/Graphics/SpriteSets.h"

namespace Quandrel::Games::Vtx {

/// The band of dots behind an announcement: a cap, a stretched middle and the cap again, mirrored.
/// It is opened and collapsed by its horizontal scale.
class UmpireMessageHalftone final : public GraphicControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        float Height = 0; ///< At most the cap's; a lower band shows the cap's bottom part.
        Ref<QdMaterial> Material;
        Image3PatchSprites Sprites;
        float Width = 0;
    };

    static Ref<UmpireMessageHalftone> Create(const CreateArgs& args);

    /// "imgHalftone", from the match atlas: wider than the screen and a little lower than the text in front of it.
    static Ref<UmpireMessageHalftone> CreateBehind(const Ref<Control>& message, float contentHeight, Ref<QdMaterial> material);

    /// With `withDrift` it goes on widening slowly.
    void Open(bool withDrift);
    IPromise<> Collapse();
};

} // namespace Quandrel::Games::Vtx
