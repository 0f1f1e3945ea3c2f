/*
 * Builds what the shop's pack cards have in common, from a look that supplies the sprites and
 * offsets. `BuildFrame` has to run first, since the other methods work on the pack and icon images
 * it stores. The sparkles' spots wait in the card until `ScatterSparkles` uses them up.
 */
#include "Presentation/Screens/Shop/CommonPackCard.h"

#include "Presentation/Atlases/Shop.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Shop/ShopParts.h"

#include <utility>

namespace Quandrel::Games::Vtx::Screens::Shop {

void CommonPackCard::BuildFrame(const CreateArgs& args) {
    const auto& atlas = Atlases::Shop::Instance;
    const PackCardLook& look = args.Look;
    SetSizeDelta(PackCardSize);

    CreatePicture(this, "background", {0, -26}, args.Background, atlas.Panel_Hoops());
    CreatePicture(this, "sides", {0, -26}, args.Material, atlas.Panel_Sides());

    pack = Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Pivot_MiddleCenter().Offset(57, -76), .Name = "pack"},
                          .Material = args.Material,
                          .Sprite = look.PackSprite});
    sparkleSpots = look.Sparkles;

    footer = CreateCardFooter(this, args.Material);

    // The title and the icon are children of the header, so the look's icon offset counts from the
    // header's corner, not the card's.
    const auto header = CreatePicture(this, "header", {0, 0}, args.Material, look.HeaderSprite);
    CreateCardTitle(header, args.TitleT9NId, look.TitleWidth);
    icon = Image::Create(
        {.Control = {.Parent = header, .Layout = TopRight().Pivot_MiddleCenter().Offset(look.IconOffset), .Name = "icon"},
         .Interactable = true,
         .Material = args.Material,
         .Sprite = look.IconSprite});

    MakeInteractable();
}

void CommonPackCard::ScatterSparkles() {
    // The exchange empties the stored spots, so a second call has none to scatter. The anchor is
    // the pack's bottom centre, from which the spots are measured.
    Vtx::ScatterSparkles({.Parent = pack,
                          .Anchor = {0.5f, 0},
                          .Spots = std::exchange(sparkleSpots, {}),
                          .Sprite = Atlases::Shop::Instance.Sparkle(),
                          .Texture = pack->Material()->MainTexture()});
}

Engine::Vector2 CommonPackCard::GetPosInSpaceOf(const Engine::Transform& target) const {
    return icon->GetPositionInSpaceOf(target, {-0.3f, -0.2f, 0});
}

void CommonPackCard::Pulse() {
    // The icon throbs alone; the rest of the card stays still.
    StartThrobbing(icon);
}

void CommonPackCard::StopPulsing() {
    StopThrobbing(icon);
}

} // namespace Quandrel::Games::Vtx::Screens::Shop
