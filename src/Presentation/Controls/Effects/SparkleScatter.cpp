/*
 * Makes one sparkle for each spot, in the order given, and hands them back together. They share
 * the parent, anchor, sprite and texture; an empty list of spots gives an empty result.
 */
#include "Presentation/Controls/Effects/SparkleScatter.h"

#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx {

Sparkles ScatterSparkles(const SparkleScatter& scatter) {
    Sparkles sparkles;
    int index = 0;

    for (const SparkleSpot& spot : scatter.Spots) {
        // The centred pivot puts the sparkle's middle on the anchor plus the offset, so a spot's
        // scale does not shift where it sits.
        const Layout layout =
            LayoutBuilder::Anchor(scatter.Anchor.x, scatter.Anchor.y).Pivot(0.5f, 0.5f).Offset(spot.Offset.x, spot.Offset.y);
        const auto sparkle = Sparkle::Create({.Control = {.Parent = scatter.Parent,
                                                          .Layout = layout,
                                                          .Name = Format("sparkle{0:00}", index++),
                                                          .ScaleF = spot.Scale},
                                              .Alpha = spot.Alpha,
                                              .Sprite = scatter.Sprite,
                                              .Texture = scatter.Texture});
        sparkle->Rotate(spot.Delay, spot.DegreesPerSec);
        sparkles.Add(sparkle);
    }
    return sparkles;
}

} // namespace Quandrel::Games::Vtx
