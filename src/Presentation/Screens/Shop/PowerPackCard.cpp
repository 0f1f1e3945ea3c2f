/*
 * Builds a power pack's card in one pass. Header, background, footer and pack picture are made for
 * every card, with sprites chosen by pack type. A locked card then gets a padlock and stops there,
 * while an open one goes on to an info icon, a gem price and, on request, sparkles. The caller
 * supplies the materials, so the dimmed look of a locked card is decided outside this class.
 */
#include "Presentation/Screens/Shop/PowerPackCard.h"

#include "Presentation/Atlases/Shop.h"
#include "Presentation/Controls/Effects/SparkleScatter.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Shop/ShopParts.h"
#include "Presentation/Texts/T.h"

namespace Quandrel::Games::Vtx::Screens::Shop {

namespace {

const auto& atlas = Atlases::Shop::Instance;

constexpr Engine::Color LockedTitleColor = QdColor::FromHex("7B7B7B");

struct PackSprites {
    Sprite Header;
    Sprite Pack;
};

// PP02 to PP04 have their own header and pack art; whatever else comes in falls back to the
// classic pair, so there is no failure case.
PackSprites SpritesOf(PowerPackType type) {
    switch (type) {
    case PowerPackType::PP02: return {atlas.Panel_Top_Silver(), atlas.Powerpack_Silver()};
    case PowerPackType::PP03: return {atlas.Panel_Top_Gold(), atlas.Powerpack_Gold()};
    case PowerPackType::PP04: return {atlas.Panel_Top_Diamond(), atlas.Powerpack_Diamond()};
    default: return {atlas.Panel_Top_Classic(), atlas.Powerpack_Classic()};
    }
}

} // namespace

Ref<PowerPackCard> PowerPackCard::Create(const CreateArgs& args, const PowerPackModel& model) {
    auto card = Control::Create<PowerPackCard>(args.Control);
    card->Build(args, model);
    return card;
}

// Siblings are drawn in the order they are made, so the pack picture has to follow the background
// and footer to lie over them.
void PowerPackCard::Build(const CreateArgs& args, const PowerPackModel& model) {
    const Ref<QdMaterial>& material = args.CommonMaterial;
    const PackSprites sprites = SpritesOf(model.Type);
    SetSizeDelta(PackCardSize);

    const auto header = CreatePicture(this, "header", {0, 0}, material, sprites.Header);
    // The title is given no material, so dimming the card's material does not reach it here; a
    // locked title is greyed through its own colour, at half opacity.
    CreateCardTitle(header, T::meta_powerPacks(model.Type), 79,
                    args.IsLocked ? LockedTitleColor.WithAlpha(0.5f) : VtxColors::TextWhite);
    CreatePicture(this, "background", {0, -26}, material, atlas.Panel_Mid_Power());
    const auto footer = CreateCardFooter(this, material);
    CreatePicture(this, "pack", {14, -21}, material, sprites.Pack);
    MakeInteractable();

    // This return is what keeps price, icon and sparkles off a locked card, even if Sparkle is
    // set. The footer stays, but empty.
    if (args.IsLocked) {
        Image::Create({.Control = {.Parent = this,
                                   .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -133),
                                   .Name = "lock",
                                   .RotationZ = 7},
                       .Material = args.LockMaterial,
                       .Sprite = atlas.Pack_Lock()});
        return;
    }

    Image::Create({.Control = {.Parent = header, .Layout = TopRight().Pivot_MiddleCenter().Offset(-12, -9), .Name = "icon"},
                   .Material = material,
                   .Sprite = atlas.Panel_Info()});
    CreateGemPrice(footer, material, model.Price);

    // The delays rise by 0.05 from 0.1 to 0.25, so the four sparkles start one after another. They
    // take the atlas texture from the card's material.
    if (args.Sparkle) {
        ScatterSparkles({.Parent = this,
                         .Spots = {{.Offset = {-53, 80}, .Delay = 0.1f},
                                   {.Offset = {-39, 40.5f}, .Scale = 0.8f, .Delay = 0.15f},
                                   {.Offset = {27, 36}, .Scale = 0.8f, .Delay = 0.2f},
                                   {.Offset = {37, -30}, .Scale = 0.7f, .DegreesPerSec = -50, .Delay = 0.25f}},
                         .Sprite = atlas.Sparkle(),
                         .Texture = material->MainTexture()});
    }
}

} // namespace Quandrel::Games::Vtx::Screens::Shop
