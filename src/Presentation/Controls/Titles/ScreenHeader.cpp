/*
 * Lays out a picture header, offset by the safe-area margin, with a plate, a halftone and a title
 * as its children. The plate and the halftone get provisional places first; once the title exists,
 * its measured width decides how long the plate is and where the halftone carries on. No part is
 * returned, so the width is settled once, at creation.
 */
#include "Presentation/Controls/Titles/ScreenHeader.h"

#include "Presentation/Gui.h"
#include "Quandrel.Games.Core.Engine/Colors/QdColor.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/ImagePillarbox.h"

namespace Quandrel::Games::Vtx::ScreenHeader {

void Create(const CreateArgs& args) {
    const auto header = ImagePillarbox::Create({.Control = {.Parent = args.Parent,
                                                            .Layout = StretchTop().Rect(0, Control::SafeAreaMarginTopScaled(), 0),
                                                            .Name = "header"},
                                                .Material = args.Material,
                                                .Sprites = args.Picture});
    const auto plate =
        Panel::Create({.Control = {.Parent = header, .Layout = TopLeft().Offset(0, -117).Size(83, 25), .Name = "panel"},
                       .Color = QdColor::FromHex("FFB400")});
    const auto halftone = Image::Create({.Control = {.Parent = header, .Layout = TopLeft().Offset(83, -117), .Name = "halftone"},
                                         .Material = args.Material,
                                         .Sprite = args.Halftone});
    const auto title =
        Label::Create({.Control = {.Parent = header, .Layout = TopLeft().Pivot_MiddleLeft().Offset(16, -129), .Name = "text"},
                       .Text = Control::Texts().Get(args.TitleT9nId),
                       .QdStyle = VtxLabelStyles::DisplayXLItalic(),
                       .AutoSizing = false,
                       .CharacterSpacing = -3,
                       .Color = VtxColors::TextWhite,
                       .Face = {1},
                       .MaxWidth = 230,
                       .Outline = {VtxColors::StrokeBlack, args.TitleOutline}});

    // The plate stops short of the title's end, and the halftone begins where the plate stops. A
    // title 180 wide runs from 16 to 196, while the plate ends at 145. Both calls need the same
    // value to keep the two joined.
    const float plateWidth = title->Width() - 35;
    halftone->SetAnchoredPosX(plateWidth);
    plate->SetWidth(plateWidth);
}

} // namespace Quandrel::Games::Vtx::ScreenHeader
