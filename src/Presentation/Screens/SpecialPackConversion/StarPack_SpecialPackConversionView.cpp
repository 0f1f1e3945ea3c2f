/*
 * Lays out the star pack on top of the shared popup parts. Build makes the card and the frame,
 * hangs the title on the header that BuildFrame returns, and then fills the reward area from the
 * star pack alternative of the model's Contents. Credits and the avatar come from the shared
 * steps, gems and the power pack are made here. Sprites that both packs have reach the base
 * through its interface, while those of this pack alone are read from the atlas directly.
 */
#include "Presentation/Screens/SpecialPackConversion/StarPack_SpecialPackConversionView.h"

#include "Presentation/Atlases/SpecialPackConversion_StarPack.h"
#include "Presentation/Gui.h"
#include "Presentation/Texts/VtxTextFormatter.h"

namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion {

namespace {

const auto& atlas = Atlases::SpecialPackConversion_StarPack::Instance;

} // namespace

// The base keeps a reference and no copy, so what is passed here has to outlive the view.
StarPack_SpecialPackConversionView::StarPack_SpecialPackConversionView() : SpecialPackConversionView(atlas) {}

void StarPack_SpecialPackConversionView::Build() {
    BuildCard(555, TextureLibrary().SpecialPackConversion_StarPack());
    // With the pivot at its top centre, the glow starts 13 above the popup's lower edge and
    // extends downwards from there.
    AddImage({.Parent = this, .Layout = BottomCenter().Pivot_TopCenter().Offset(0, 13), .Name = "lowerGlow"},
             atlas.Star_Pack_Lower_Glow());

    const auto header = BuildFrame(TextureLibrary().SpecialPackConversion_StarPack_Hexagon(), atlas.Header(), -38);
    BuildTitle({.Parent = header,
                .Offset = {32, -97.5f},
                .TitleId = "screens.specialPackConversion.starPack.title",
                .SubtitleId = "screens.specialPackConversion.starPack.subtitle",
                .Color = VtxColors::TextYellow});

    BuildRewards(-182, "screens.specialPackConversion.starPack.rewards_intro");
    // std::get throws unless Contents holds the star pack. The screen creates this view only after
    // checking for that alternative.
    BuildItems(std::get<StarPackSpecialPackConversionModel>(model->Contents));

    BuildButtonAndArrow(90);
    BuildStars();
}

void StarPack_SpecialPackConversionView::BuildItems(const StarPackSpecialPackConversionModel& contents) {
    BuildCredits(contents.AmountCredits);

    const Text gems = AmountText("screens.specialPackConversion.common.rewards.gems", contents.AmountGems);
    rewards.Gems = AddReward("gems", {180, -17},
                             {.Text = Caption::FromTwoLines(gems),
                              .ImageSprite = atlas.Reward_Gems(),
                              .AmountOffset = {82, -48.5f},
                              .GlowOffset = {{57.5f, -50.5f}},
                              .GlowScaleF = 0.92f,
                              .Sparkles = HeapSparkles()});

    // Select takes the first value unless the language has one of its own: the amount sits at -52
    // by default, at -58 for jp and at -60 for ko.
    BuildAvatar(-4, "screens.specialPackConversion.common.rewards.avatar_limitedEdition",
                {.NameOffset = {80, -53}, .AmountOffset = {76.5f, Select(-52.0f, {.jp = -58, .ko = -60})}, .TextMaxWidth = 105});

    BuildPowerPack(contents.PowerPack);
}

void StarPack_SpecialPackConversionView::BuildPowerPack(PowerPackType type) {
    // The highlight is applied to the whole text before it is split, so both lines are cut from
    // text that is already coloured.
    const Text name = VtxTextFormatter::CustomHighlight(Texts().Get("screens.specialPackConversion.common.rewards.powerPack"),
                                                        {.Color = VtxColors::TextPowerBlue});
    const auto [firstLine, secondLine] = name.SplitToTwoLines();
    // The key is put together from the type, so each power pack type needs a text of its own under
    // meta.powerPacks.
    const Text kind = Texts().Get(Format("meta.powerPacks.{0}", type));
    // The caption is filled by hand because its parts come from two texts. Product takes both
    // lines of the name, joined by a line break, and Amount takes the kind in the colour of its
    // type, where the other rewards show a number.
    const Caption caption{.Product = Format("{0}\n{1}", firstLine.ToString(), secondLine.ToString()),
                          .Amount =
                              Format("<color {0}>{1}</color>", ToHex(VtxColors::PowerPackText(type), true), kind.ToString())};

    rewards.PowerPack =
        AddReward("powerPack", {178.5f, -112},
                  {.Text = caption,
                   .ImageSprite = atlas.GetPowerPack(type),
                   .ImageOffset = {60.5f, -77},
                   .ImageScaleF = 1.09f,
                   .NameOffset = {Select(86.0f, {.jp = 64.5f}), -53.8f},
                   .AmountOffset = {Select(77.0f, {.jp = 64, .ko = 65}), Select(-48.0f, {.jp = -54.5f, .ko = -59, .tr = -53})},
                   .TextMaxWidth = Select(80.0f, {.jp = 95, .ko = 95}),
                   .GlowOffset = {{57.5f, -39.5f}},
                   .GlowScaleF = 1.1f});
}

void StarPack_SpecialPackConversionView::BuildStars() {
    const auto add = [this](const char* name, const Layout& layout, const Sprite& sprite) {
        AddImage({.Parent = this, .Layout = layout, .Name = name}, sprite);
    };
    // The pivot is the top centre, so the second offset is the height of the sprite's upper edge
    // above the popup's lower edge. Positive x leads inwards from the left corner and negative x
    // inwards from the right one.
    add("stars_left_bot", BottomLeft().Pivot_TopCenter().Offset(40, 102.5f), atlas.Star_Pack_Front_Left());
    add("stars_left_top", BottomLeft().Pivot_TopCenter().Offset(18.3f, 128.1f), atlas.Star_Pack_Front_Left_Top());
    add("stars_mid", BottomCenter().Pivot_TopCenter().Offset(-19.4f, 18.4f), atlas.Star_Pack_Front_Mid());
    add("stars_right_bot", BottomRight().Pivot_TopCenter().Offset(-32.7f, 92.5f), atlas.Star_Pack_Front_Right());
    add("stars_right_top", BottomRight().Pivot_TopCenter().Offset(-21.1f, 145.3f), atlas.Star_Pack_Front_Right_Top());
}

} // namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion
