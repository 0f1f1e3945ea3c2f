#pragma once

#include "Presentation/Controls/Sparkle.h"

#include <vector>

namespace Quandrel::Games::Vtx {

/// Where one sparkle sits.
struct SparkleSpot {
    Ref<Control> Parent;
    Engine::Vector2 Offset{};
    float Scale = 1;
    float Alpha = 1;
};

/// A sparkle at each spot, measured from the point `anchor` of its parent, and turning for good.
Sparkles CreateSpinningSparkles(const Ref<QdTexture>& texture, const Sprite& sprite, const Pivot& anchor,
                                const std::vector<SparkleSpot>& spots);

} // namespace Quandrel::Games::Vtx
