/*
 * Holds the look of each skin event as data, with one function per event and CreateFor to choose
 * among them. Fields that a function leaves out keep the defaults of SkinEventTheme, so a changed
 * default reaches every theme that doesn't set it. Designated initialisers must follow the order
 * in which the fields are declared, so a new entry can't go just anywhere in a list.
 */
#include "Presentation/Screens/SkinEvent/SkinEventTheme.h"

#include "Presentation/Atlases/SkinEvents_Anniversary.h"
#include "Presentation/Atlases/SkinEvents_Halloween.h"
#include "Presentation/Atlases/SkinEvents_School.h"
#include "Presentation/Atlases/SkinEvents_Tennis.h"
#include "Presentation/Atlases/SkinEvents_Winter.h"
#include "Presentation/Bases/Catalogues.h"
#include "Presentation/Resources/TextureLibrary.h"

namespace Quandrel::Games::Vtx::Screens::SkinEvent {

namespace {

// Shared by Tennis and Anniversary, which differ only in where the subtitle stands and how wide it
// is; a colour changed here changes both.
SkinEventTheme::SubtitleLook DarkSubtitle(Engine::Vector2 offset, float width) {
    return {.Color = VtxColors::TextBlack,
            .HighlightColor = VtxColors::RadicalRed,
            .Offset = offset,
            .OutlineColor = VtxColors::StrokeWhite,
            .Width = width};
}

// Completing the challenge moves the subtitle from x -25 to 0 and widens it from 266 to 280.
SkinEventTheme Tennis(bool isComplete) {
    // Must stay a reference: the theme keeps the address of this atlas, and that of a local copy
    // would dangle once the function returns.
    const auto& atlas = Atlases::SkinEvents_Tennis::Instance;
    return {.Sprites = &atlas,
            .Texture = Catalogues::TextureLibrary().SkinEvents_Tennis(),
            .Avatar = {{.Id = AvatarId::Tennis, .LogoOffset = {-0.2f, -98.2f}, .Offset = {138, -233.5f}, .Sprites = &atlas}},
            .Footer = {.HalftoneSprite = atlas.Halftone(),
                       .Item_Offset = {125, -12},
                       .Item_Sprite = atlas.Footer_Item(),
                       .Text_HorizontalAlignment = HorizontalTextAlignment::Center,
                       .Text_Offset = {-31, 37},
                       .Text_Pivot = Pivot::TopCenter},
            .Subtitle = isComplete ? DarkSubtitle({0, -238}, 280) : DarkSubtitle({-25, -238}, 266)};
}

SkinEventTheme School() {
    const auto& atlas = Atlases::SkinEvents_School::Instance;
    // The footer shows the meter's item sprite at 0.82 of its size, as Winter's does, while
    // Halloween takes a separate footer sprite.
    return {.Sprites = &atlas,
            .Texture = Catalogues::TextureLibrary().SkinEvents_School(),
            .Footer = {.HalftoneSprite = atlas.Halftone(),
                       .Highlight_Color = VtxColors::TextYellow,
                       .Item_Offset = {-116, -12},
                       .Item_ScaleF = 0.82f,
                       .Item_Sprite = atlas.Meter_Item(),
                       .Text_Offset = {-87, 37}},
            .Meter = {.Item_Offset = {-63, 14.5f}},
            .Subtitle = {.Color = VtxColors::TextOrange}};
}

SkinEventTheme Halloween() {
    const auto& atlas = Atlases::SkinEvents_Halloween::Instance;
    // The footer text is pivoted at its middle, so an offset of 14 and a height of 47 put its top
    // edge at 14 + 23.5 = 37.5. That is close to the 37 of Tennis, whose text is pivoted at the
    // top, so the two offsets can't be compared directly.
    return {.Sprites = &atlas,
            .Texture = Catalogues::TextureLibrary().SkinEvents_Halloween(),
            .Footer = {.HalftoneSprite = atlas.Halftone(),
                       .Highlight_Color = VtxColors::TextOrange,
                       .Item_Offset = {-117, -8.5f},
                       .Item_ScaleF = 0.82f,
                       .Item_Sprite = atlas.Footer_Item(),
                       .Text_Height = 47,
                       .Text_Offset = {-71, 14},
                       .Text_Pivot = Pivot::MiddleLeft,
                       .Text_Width = 222},
            .Meter = {.Item_Offset = {-70, 19.7f}, .ItemGlow_Offset = {-70, -19.7f}},
            .TitleColor2 = VtxColors::TextOrange};
}

SkinEventTheme Winter() {
    const auto& atlas = Atlases::SkinEvents_Winter::Instance;
    // Token blue is set in four places: the footer's highlight, the theme's own, the subtitle's
    // and the second title colour. Change them together to keep a single accent.
    return {.Sprites = &atlas,
            .Texture = Catalogues::TextureLibrary().SkinEvents_Winter(),
            .CloseButtonOffset = {-34.6f, -89.7f},
            .Footer = {.HalftoneSprite = atlas.Halftone_Footer(),
                       .Highlight_Color = VtxColors::TextTokenBlue,
                       .Item_Offset = {-116, -12},
                       .Item_ScaleF = 0.82f,
                       .Item_Sprite = atlas.Meter_Item(),
                       .Text_Offset = {-73, 34},
                       .Text_Width = 235},
            .HightlightColor = VtxColors::TextTokenBlue,
            .Meter = {.Item_Offset = {-72.5f, 25}, .ItemGlow_Offset = {-75, -22}},
            .Subtitle = {.HighlightColor = VtxColors::TextTokenBlue},
            .TimerOffsetY = -335.5f,
            .TitleColor2 = VtxColors::TextTokenBlue};
}

SkinEventTheme Anniversary(bool isComplete) {
    const auto& atlas = Atlases::SkinEvents_Anniversary::Instance;
    // Sets its own positions for the close button, meter, list, timer and title, so a changed
    // default for one of these doesn't move it here. Of the decorations only the centre one is
    // marked as behind. SkinEventScreen also treats this event apart, placing its popup higher
    // than the others.
    return {.Sprites = &atlas,
            .Texture = Catalogues::TextureLibrary().SkinEvents_Anniversary(),
            .Avatar = {{.Id = AvatarId::Zorb_Party, .LogoOffset = {11.2f, -134.3f}, .Offset = {140, -279}, .Sprites = &atlas}},
            .CloseButtonOffset = {-32.1f, -118.6f},
            .Decorations = {{.IsBehind = true, .Name = "decorationCenter", .Offset = {0, 5}, .Sprite = atlas.Decoration_Center()},
                            {.Name = "decorationLeft", .Offset = {-145.4f, 18.2f}, .Sprite = atlas.Decoration_Left()},
                            {.Name = "decorationRight", .Offset = {144.2f, 34.1f}, .Sprite = atlas.Decoration_Right()}},
            .Footer = {.HalftoneSprite = atlas.Halftone(),
                       .Item_Offset = {122.5f, -12},
                       .Item_Sprite = atlas.Footer_Item(),
                       .Text_HorizontalAlignment = HorizontalTextAlignment::Center,
                       .Text_Offset = {-31, 35},
                       .Text_Pivot = Pivot::TopCenter},
            .Meter = {.Offset = {-36, -324}},
            .ScrollViewOffset = {17, -421.5f},
            .Subtitle = DarkSubtitle({isComplete ? 0 : -22, -279.5f}, 280),
            .TimerOffsetY = -378,
            .TitleOffsetY = -207};
}

} // namespace

// Builds the theme anew on each call. The completion flag matters only to Tennis and Anniversary;
// the other three look the same before and after.
SkinEventTheme SkinEventTheme::CreateFor(SkinEventId eventId, bool isChallengeComplete) {
    switch (eventId) {
    case SkinEventId::School: return School();
    case SkinEventId::Halloween: return Halloween();
    case SkinEventId::Winter: return Winter();
    case SkinEventId::Anniversary: return Anniversary(isChallengeComplete);
    // Tennis has no case of its own, so an event id added without one also gets the Tennis look,
    // not an error.
    default: return Tennis(isChallengeComplete);
    }
}

} // namespace Quandrel::Games::Vtx::Screens::SkinEvent
