/*
 * Builds three kinds of badge out of pictures and labels, and later rewrites their numbers in
 * place. The legend and star badges finish `Create` by running their own `UpdateStatus`, so the
 * first state and later ones follow the same rule: the number is visible from two on. The season
 * badge instead picks its picture by season, and keeps the pointer to the sprites for later calls
 * of `Bind`, so the sprites must outlive the badge.
 */
#include "Presentation/Controls/Badges/Badges.h"

#include "Presentation/Gui.h"

#include <array>

namespace Quandrel::Games::Vtx {

namespace {

constexpr float NumberSize = 15;

Ref<Label> CreateOutlinedNumber(const Ref<Control>& badge, const Layout& layout, const Text& number, float characterSpacing) {
    return Label::Create({.Control = {.Parent = badge, .Layout = layout, .Name = "label"},
                          .Text = number,
                          .QdStyle = VtxLabelStyles::HeadingXS(),
                          .CharacterSpacing = characterSpacing,
                          .Face = {1.3f},
                          .FontSizeMax = NumberSize,
                          .HorizontalAlignment = HorizontalTextAlignment::Center,
                          .Outline = {VtxColors::StrokeBlack, 2.5f},
                          .Width = 30});
}

// The text is written even while the label is hidden, so it is never stale when it comes back. A
// count of 1 or less hides the label; a count of 2 shows "2".
void ShowCountAboveOne(Label& label, int count) {
    label.SetEnabled(count > 1);
    label.SetText(Text(count));
}

} // namespace

Ref<LegendBadge> LegendBadge::Create(const CreateArgs& args) {
    auto badge = Image::Create<LegendBadge>(
        {.Control = args.Control, .Material = args.Material, .Size = {{50.5f, 37}}, .Sprite = args.Sprites->LegendBadge()});
    badge->label =
        Label::Create({.Control = {.Parent = badge, .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -17), .Name = "label"},
                       .Text = Text(args.LegendStatus),
                       .QdStyle = VtxLabelStyles::HeadingXS(),
                       .CharacterSpacing = -3,
                       .FontSizeMax = NumberSize,
                       .HorizontalAlignment = HorizontalTextAlignment::Center,
                       .Underlay = {.Color = VtxColors::TextBlack.WithAlpha(0.2f), .OffsetY = -0.75f, .Softness = 0.2f},
                       .Width = 15});
    // The label was made with whatever the status is, so a first legend has a "1" in it. This call
    // hides it.
    badge->UpdateStatus(args.LegendStatus);
    return badge;
}

void LegendBadge::UpdateStatus(int status) {
    ShowCountAboveOne(*label, status);
}

Ref<SeasonBadge> SeasonBadge::Create(const CreateArgs& args) {
    auto badge = Image::Create<SeasonBadge>(
        {.Control = args.Control, .Material = args.Material, .Sprite = GetSprite(*args.Sprites, args.SeasonNumber)});
    badge->sprites = args.Sprites;
    // Without a season number the label starts empty on the picture of the first season, and
    // `Bind` fills in both. `BadgesHorizonalLayout` relies on this when it makes the badge.
    badge->label = CreateOutlinedNumber(badge, MiddleCenter().Offset(0, 1).Height(24),
                                        args.SeasonNumber ? Text(*args.SeasonNumber) : Text::Empty, 0);
    return badge;
}

Sprite SeasonBadge::GetSprite(const ISeasonBadgeSprites& sprites, std::optional<int> seasonNum) {
    // The pictures must stay in season order without gaps, starting at `FirstSeason`, because the
    // position is worked out from the number. Season 5 gives 5 - 2 = 3, the fourth entry,
    // `SeasonBadge_05`. Season 16 gives 14, one past the end, and falls back to the front, as do
    // seasons below 2. No number at all gives 0.
    const std::array bySeason{sprites.SeasonBadge_02(), sprites.SeasonBadge_03(), sprites.SeasonBadge_04(),
                              sprites.SeasonBadge_05(), sprites.SeasonBadge_06(), sprites.SeasonBadge_07(),
                              sprites.SeasonBadge_08(), sprites.SeasonBadge_09(), sprites.SeasonBadge_10(),
                              sprites.SeasonBadge_11(), sprites.SeasonBadge_12(), sprites.SeasonBadge_13(),
                              sprites.SeasonBadge_14(), sprites.SeasonBadge_15()};
    const int index = seasonNum.value_or(FirstSeason) - FirstSeason;
    return index >= 0 && index < std::ssize(bySeason) ? bySeason[index] : bySeason.front();
}

void SeasonBadge::Bind(int seasonNum) {
    const Sprite sprite = GetSprite(*sprites, seasonNum);
    label->SetText(Text(seasonNum));
    SetSprite(sprite);
    // The size follows the new picture, so a row that places badges by width has to be laid out
    // after this call.
    SetSizeDelta(sprite.Size());
}

Ref<StarBadge> StarBadge::Create(const CreateArgs& args, const StarBadgeModel& model) {
    auto badge = Control::Create<StarBadge>(args.Control);
    const Sprite starSprite = args.Sprites->StarBadge();
    // The streak is scaled by the factor that brings the star's own width to 37, which keeps the
    // two pictures in proportion. A star picture 74 wide would give 0.5.
    badge->streak = Image::Create({.Control = {.Parent = badge,
                                               .Layout = TopLeft().Offset(0, -4),
                                               .Name = "streak",
                                               .ScaleF = BaseSize.x / starSprite.Size().x},
                                   .Material = args.Material,
                                   .Sprite = args.Sprites->StarBadge_Streak()});
    // Held at the right edge, the star leaves the extra width on its left free for the streak when
    // the badge grows.
    const auto star = Image::Create({.Control = {.Parent = badge, .Layout = TopRight(), .Name = "badge"},
                                     .Material = args.Material,
                                     .Size = BaseSize,
                                     .Sprite = starSprite});
    // A child of the star rather than of the badge, so the number stays on the star at either
    // width; -18.5 is half of the star's 37.
    badge->label = CreateOutlinedNumber(star, TopRight().Pivot_MiddleCenter().Offset(-18.5f, -17), Text(model.BadgeCount), -3);
    badge->UpdateStatus(model);
    return badge;
}

void StarBadge::UpdateStatus(const StarBadgeModel& model) {
    // The width is 37 without a streak and 48.5 with one, which moves whatever follows in a row.
    SetSizeDelta({BaseSize.x + (model.IsWinStreak ? StreakWidthOffset : 0), BaseSize.y});
    ShowCountAboveOne(*label, model.BadgeCount);
    streak->SetEnabled(model.IsWinStreak);
}

} // namespace Quandrel::Games::Vtx
