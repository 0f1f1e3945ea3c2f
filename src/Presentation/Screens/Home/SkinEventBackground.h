#pragma once

#include "Domain.Static/Models/Skin.h"
#include "Presentation/Bases/VtxControl.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

#include <string>

namespace Quandrel::Games {
class Image;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::Home {

/// A themed event's motif behind the home screen: strawberries, bats, snow or balloons.
class SkinEventBackground final : public VtxControl {
public:
    /// An event without a motif leaves it empty.
    static Ref<SkinEventBackground> CreateFor(SkinEventId eventId, const Ref<IControlContainer>& parent, Ref<QdTexture> texture);

private:
    void CreateFor_Tennis();
    void CreateFor_Halloween();
    void CreateFor_Winter();
    void CreateFor_Anniversary();
    /// With a material of its own, so that it can fade by itself.
    Ref<Image> AddMotif(std::string name, Sprite sprite, float alpha = 0);

    Ref<QdTexture> texture;
};

} // namespace Quandrel::Games::Vtx::Screens::Home
