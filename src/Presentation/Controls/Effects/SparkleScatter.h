#pragma once

#include "Presentation/Controls/Effects/Sparkle.h"

#include <vector>

namespace Quandrel::Games::Vtx {

/// Where one sparkle sits, and how it turns.
struct SparkleSpot {
    Engine::Vector2 Offset{};
    float Scale = 1;
    float DegreesPerSec = -70;
    float Delay = 0; ///< Seconds until it starts to turn.
    float Alpha = 1;
};

struct SparkleScatter {
    Ref<IControlContainer> Parent;
    Engine::Vector2 Anchor{0.5f, 0.5f}; ///< The point of the parent that the offsets count from.
    std::vector<SparkleSpot> Spots;
    Games::Sprite Sprite;
    Ref<QdTexture> Texture;
};

/// Decorates a control with sparkles that turn for as long as it lives.
Sparkles ScatterSparkles(const SparkleScatter& scatter);

} // namespace Quandrel::Games::Vtx
