#pragma once

#include "Presentation/Controls/Effects/SparkleScatter.h"

#include <vector>

namespace Quandrel::Games::Vtx {

/// The glitter on VIP banners and buttons: sparkles that each start turning at a moment of their own.
struct VipSparkles {
    Games::Sprite Sprite;
    Ref<QdTexture> Texture;

    /// The offsets count from the parent's top centre.
    void AddTo(const Ref<Control>& parent, std::vector<SparkleSpot> spots) const;
    void AddToLogo(const Ref<Control>& logo) const;
};

} // namespace Quandrel::Games::Vtx
