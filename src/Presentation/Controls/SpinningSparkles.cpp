/*
 * Makes one sparkle per spot, each under its spot's own parent, and gathers them in one set that
 * is turned together.
 */
#include "Presentation/Controls/SpinningSparkles.h"

#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx {

Sparkles CreateSpinningSparkles(const Ref<QdTexture>& texture, const Sprite& sprite, const Pivot& anchor,
                                const std::vector<SparkleSpot>& spots) {
    Sparkles sparkles;
    // The index only numbers the names: "sparkle00", "sparkle01" and so on.
    for (int index = 0; const SparkleSpot& spot : spots) {
        const Layout layout =
            LayoutBuilder::Anchor(anchor.Point.x, anchor.Point.y).Pivot(0.5f, 0.5f).Offset(spot.Offset.x, spot.Offset.y);
        sparkles.Add(Sparkle::Create(
            {.Control = {.Parent = spot.Parent, .Layout = layout, .Name = Format("sparkle{0:00}", index++), .ScaleF = spot.Scale},
             .Alpha = spot.Alpha,
             .Sprite = sprite,
             .Texture = texture}));
    }

    // Called after the loop, when the set holds every sparkle.
    sparkles.Rotate(0, -70);
    return sparkles;
}

} // namespace Quandrel::Games::Vtx
