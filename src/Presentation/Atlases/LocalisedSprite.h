#pragma once

#include "Quandrel.Core/Localisation/Locale.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

namespace Quandrel::Games::Vtx {

/// A piece of lettering in each language.
struct LocalisedSprite {
    Sprite English;
    Sprite French;
    Sprite German;
    Sprite Italian;
    Sprite Japanese;
    Sprite Korean;
    Sprite Portuguese;
    Sprite Spanish;
    Sprite Turkish;
};

/// English for a locale that has no lettering of its own.
Sprite ForLocale(const Locale& locale, const LocalisedSprite& sprite);

} // namespace Quandrel::Games::Vtx
