/*
 * Gives each spot a random delay of up to half a second and passes the spots on to be scattered.
 */
#include "Presentation/Controls/Effects/VipSparkles.h"

#include "Quandrel.Core/Random/QdRandom.h"

#include <utility>

namespace Quandrel::Games::Vtx {

void VipSparkles::AddTo(const Ref<Control>& parent, std::vector<SparkleSpot> spots) const {
    // A delay set by the caller is overwritten, though only in this copy.
    for (SparkleSpot& spot : spots) {
        spot.Delay = QdRandom::Range(0.0f, 0.5f);
    }
    ScatterSparkles({.Parent = parent, .Anchor = {0.5f, 1}, .Spots = std::move(spots), .Sprite = Sprite, .Texture = Texture});
}

void VipSparkles::AddToLogo(const Ref<Control>& logo) const {
    AddTo(logo, {{{-6.5f, -4}, 0.7f}, {{41, -5}, 0.5f}});
}

} // namespace Quandrel::Games::Vtx
