#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/Image.h"

namespace Quandrel::Games::Vtx {

enum class CharacterRarity;

/// The honeycomb behind a character, in the colours of its rarity.
namespace RarityHexagons {

/// The sprite is white lines on a black shape. The image has a material of its own.
Ref<Image> Create(const ControlArgs& control, const Ref<QdTexture>& texture, const Sprite& sprite, CharacterRarity rarity);

void Recolor(QdMaterial& material, CharacterRarity rarity);

} // namespace RarityHexagons

} // namespace Quandrel::Games::Vtx
