/*
 * Builds a league group's card from a flat background, a halftone and a body text. The bat and the
 * two-line title are placed relative to the halftone and move with it, while the body is placed
 * from the card's own top edge. Create runs Build once on the new control, before anyone else sees
 * it.
 */
#include "Presentation/Screens/RoadToGlory/LeagueGroupSection.h"

#include "Presentation/Atlases/RoadToGlory.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/RoadToGlory/RoadDecor.h"

namespace Quandrel::Games::Vtx::Screens::RoadToGlory {

Ref<LeagueGroupSection> LeagueGroupSection::Create(const CreateArgs& args) {
    auto section = Control::Create<LeagueGroupSection>(args.Control);
    section->Build(args);
    return section;
}

void LeagueGroupSection::Build(const CreateArgs& args) {
    Panel::Create({.Control = {.Parent = this, .Layout = Fill(), .Name = "background"}, .Color = args.BackgroundColor});
    const auto halftone = Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(0, -26), .Name = "halftone"},
                                         .Material = args.Material,
                                         .Sprite = Atlases::RoadToGlory::Instance.Road_Halftone_League_Title_All()});
    Image::Create({.Control = {.Parent = halftone, .Layout = TopLeft().Offset(61.5f, 18), .Name = "bat"},
                   .Material = args.Material,
                   .Sprite = args.BatSprite});

    const float x = Select(125.0f, {.es = 128, .fr = 127, .it = 127, .pt = 127});
    const float y = Select(2.5f, {.jp = 8, .ko = 6, .tr = 7});
    // The second line's y is the first's less this gap: 2.5 - 22.5 = -20 by default, 8 - 33 = -25
    // in Japanese.
    const float lineGap = Select(22.5f, {.jp = 33, .ko = 33, .tr = 27.5f});
    // The second line starts 5 further left, at 120 for the default x of 125.
    CreateTwoLineTitle(halftone, Texts().Get(args.TitleT9NId),
                       {.Offset = {x, y}, .MaxWidth = DeviceScreen::Instance()->ScreenSizeScaled.x - 30},
                       {.Offset = {x - 5, y - lineGap}, .MaxWidth = 250});

    CreateBodyText(this, TopLeft().Offset(16, -84), Texts().Get(args.BodyT9NId), VtxLabelStyles::HeadingLItalic());
}

} // namespace Quandrel::Games::Vtx::Screens::RoadToGlory
