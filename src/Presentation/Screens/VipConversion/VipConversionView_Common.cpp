/*
 * Lays out the offer that lists five perks, both the regular one and the one to last season's VIP.
 * Either subclass starts `BuildOffer` with a height of its own, and gets called back in
 * `Create_Footer` for what goes under the buy button. The work is split by waits for the next
 * build frame, and after each wait `PrepareToDraw` deals with what was made before it. Perk icons
 * and texts are placed by row through `PerkY`, so moving a row takes one change.
 */
#include "Presentation/Screens/VipConversion/VipConversionView_Common.h"

#include "Presentation/Atlases/VipConversion.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/VipConversion/VipConversionTexts.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace Quandrel::Games::Vtx::Screens::VipConversion {

namespace {

const auto& atlas = Atlases::VipConversion::Instance;

// Hex colours without a leading "#": `Fill` tints the hexagon pattern and `Bottom` the gradient at
// the foot.
struct SeasonColors {
    const char* Fill;
    const char* Bottom;
};

SeasonColors ColorsOf(int seasonNum) {
    static constexpr std::array<SeasonColors, 15> seasons{{
        {"398CBC", "398CBC"},
        {"256B6B", "256B6B"},
        {"785D59", "785D59"},
        {"81978A", "81978A"},
        {"8E2D68", "8E2D68"},
        {"ADBFB8", "ADBFB8"},
        {"62AB29", "62AB29"},
        {"8400DC", "8400DC"},
        {"4DC0D7", "4DC0D7"},
        {"1D61AE", "1D61AE"},
        {"AE1D1D", "AE1D1D"},
        {"0DA0D1", "006B8F"},
        {"D2A55C", "673F00"},
        {"AF0848", "AF0848"},
        {"BACB6C", "84933F"},
    }};
    // Seasons count from 1 and the array from 0, so season 12 reads index 11, "0DA0D1" with
    // "006B8F". Season 0 or 16 falls outside and gets the default pair, as `[]` does not check its
    // index.
    const bool isKnown = seasonNum >= 1 && seasonNum <= std::ssize(seasons);
    return isKnown ? seasons[seasonNum - 1] : SeasonColors{"398CBC", "84933F"};
}

struct StickerSpot {
    Engine::Vector2 Offset;
    float Scale;
    bool Glows;
};

constexpr std::array<StickerSpot, 3> StickerSpots{
    {{{-101, -163}, 0.81f, true}, {{0, -158}, 1, false}, {{110, -163}, 0.81f, true}}};

// Row centres are 50 apart, from -262 for row 0 to -462 for row 4. Perk texts are at most 46 high,
// so neighbouring ones keep a gap of 4.
float PerkY(int row) {
    return -262 - 50 * static_cast<float>(row);
}

} // namespace

Task<> VipConversionView_Common::BuildOffer(float height) {
    BuildFrame(height);
    Create_SeasonBackground();
    Create_Header();
    Create_RewardsStrip();
    Create_Title();
    // Each part begins by making ready to draw what the parts before it made, so that the first frame shown draws little anew.
    co_await NextBuildFrame();
    PrepareToDraw();
    Create_UpperPerks();
    co_await NextBuildFrame();
    PrepareToDraw();
    Create_LowerPerks();
    // The lower perks' texts are laid out and filled here too, rather than in the first frame shown, beside its drawing.
    co_await NextBuildFrame();
    PrepareToDraw();
    Create_HeaderSparkles();
    // The button hangs from the top, so its distance to the perks is the same at any height. What
    // varies is the room for the footer: 80 units under the button's centre in a popup 605 high,
    // and 49 in one of 574.
    Create_BuyButton(TopCenter().Pivot_MiddleCenter().Offset(2, -525));
    Create_Footer();
}

void VipConversionView_Common::Create_SeasonBackground() {
    const SeasonColors colors = ColorsOf(model->SeasonNum);
    const auto hexagons =
        CreateMaterial(TextureLibrary().VipConversion_Hexagon_Standard(), ShaderStore::Custom_Hexagons_Gradient());
    hexagons->SetColor(ShaderProps::Color2, QdColor::FromHex(colors.Fill));

    const auto background = Create_Background({.Bottom = atlas.GetStandard_BaseStrip(model->SeasonNum),
                                               .FillMaterial = hexagons,
                                               .GradientTop = atlas.VIPconversion_Standard_Gradient_Top()});
    // The gradient takes the season's colour from a material of its own, as `commonMat` is shared
    // with the other pictures and can't carry it.
    Image3Patch::Create({.Control = {.Parent = background, .Layout = StretchBottom().Rect(1, 6, 1, 0), .Name = "gradientBottom"},
                         .Material = CreateSilhouetteMaterial(this, commonMat->MainTexture(), QdColor::FromHex(colors.Bottom)),
                         .Sprites = atlas.VIPconversion_Gradient_Bottom()});
}

void VipConversionView_Common::Create_RewardsStrip() {
    const auto strip = Image::Create({.Control = {.Parent = this, .Layout = TopCenter().Offset(0, -40), .Name = "rewardsStrip"},
                                      .Material = commonMat,
                                      .Sprite = atlas.VIPconversion_Standard_Image_Strip()});

    const auto& avatars = model->Rewards.Avatars;
    // Stops at the shorter of the two lists: five avatars fill three spots, and a single one takes
    // the left spot.
    for (std::size_t i = 0; i < std::min(avatars.size(), StickerSpots.size()); ++i) {
        const StickerSpot& spot = StickerSpots[i];
        const Games::Layout layout = TopCenter().Pivot_MiddleCenter().Offset(spot.Offset);
        const std::string name = "avatar" + std::to_string(i);

        if (spot.Glows) {
            Image::Create({.Control = {.Parent = strip, .Layout = layout, .Name = name + "_glow", .ScaleF = 1.8f},
                           .Material = commonMat,
                           .Sprite = atlas.Glow_Starburst()});
        }
        Create_Sticker({.Parent = strip, .Layout = layout, .Name = name, .ScaleF = spot.Scale}, avatars[i]);
    }
}

void VipConversionView_Common::Create_UpperPerks() {
    Image::Create({.Control = PerkIconArgs(0, 2), .Material = commonMat, .Sprite = atlas.Perk_Unlock()});
    Create_PerkText(0);

    // `front` on an empty vector is undefined, so with no avatars the row keeps its text and goes
    // without an icon.
    if (!model->Rewards.Avatars.empty()) {
        Create_Sticker(PerkIconArgs(1, 0, 0.62f), model->Rewards.Avatars.front());
    }
    Create_PerkText(1);

    Image::Create({.Control = PerkIconArgs(2), .Material = commonMat, .Sprite = atlas.Perk_Tickets()});
    Create_PerkText(2);
}

void VipConversionView_Common::Create_LowerPerks() {
    Image::Create({.Control = PerkIconArgs(3), .Material = commonMat, .Sprite = atlas.Perk_VIP()});
    Create_PerkText(3);

    Image::Create({.Control = PerkIconArgs(4), .Material = commonMat, .Sprite = atlas.Perk_AdBlock()});
    Create_PerkText(4);
}

// `nudge` moves the icon up from the row's centre: row 0 with a nudge of 2 lies at -260, while its
// text stays at -262.
ControlArgs VipConversionView_Common::PerkIconArgs(int row, float nudge, float scale) {
    return {.Parent = this,
            .Layout = TopLeft().Pivot_MiddleCenter().Offset(57, PerkY(row) + nudge),
            .Name = Format("perkIcon{0}", row),
            .ScaleF = scale};
}

void VipConversionView_Common::Create_PerkText(int row) {
    Label::CreateArgs perk = VipConversionTexts::Perk(*model, row);
    perk.Control = {
        .Parent = this, .Layout = TopLeft().Pivot_MiddleLeft().Offset(96, PerkY(row)), .Name = Format("perkText{0}", row)};
    Label::Create(perk);
}

Task<> VipConversionView_Standard::BuildOverFrames() {
    // The first season has no end, so no countdown to make room for.
    return BuildOffer(model->SeasonNum == 1 ? 574 : 605);
}

void VipConversionView_Standard::Create_Footer() {
    Create_SeasonTimer(64);
}

Task<> VipConversionView_Reconversion::BuildOverFrames() {
    return BuildOffer(590);
}

// The caption starts 548 under the top of a popup 590 high, which leaves 42 for it.
void VipConversionView_Reconversion::Create_Footer() {
    Create_Caption("footer", Texts().Get("screens.vipConversion.reconversion.footer"), -548);
}

} // namespace Quandrel::Games::Vtx::Screens::VipConversion
