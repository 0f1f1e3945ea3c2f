/*
 * Builds the header of a season pass tab and switches it between a focused and a blurred look. The
 * two public factories differ only in the design that they hand to CreateWith, which stores it
 * before Build reads sizes, sprites and offsets from it. Focus and Blur later swap sprites and
 * colours on the same controls through Apply and leave the positions as Build set them. The
 * badge's count is changed separately and does not depend on the focus.
 */
#include "Presentation/Screens/SeasonPass/SeasonPass_TabHeader.h"

#include "Presentation/Atlases/SeasonPass.h"
#include "Presentation/Controls/Badges/NotificationBadge.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

namespace {

const Atlases::SeasonPass& Atlas = Atlases::SeasonPass::Instance;

// Shared by the focused looks of both designs and by the title as Build first creates it.
constexpr Engine::Color FocusedOutline = QdColor::FromHex("141B24");

} // namespace

Ref<SeasonPass_TabHeader> SeasonPass_TabHeader::CreateForRewards(const CreateArgs& args) {
    // IconGap and TitleShift stay at Design's zero defaults here, so only the challenge design
    // shifts its title and widens the gap.
    return CreateWith(args, {.Focused = {Atlas.Tab_Rewards_ON(), Atlas.Tab_Icon_Rewards_On(), FocusedOutline},
                             .Blurred = {Atlas.Tab_Rewards_OFF(), Atlas.Tab_Icon_Rewards_Off(), QdColor::FromHex("004159")},
                             .IconY = -9.5f});
}

Ref<SeasonPass_TabHeader> SeasonPass_TabHeader::CreateForChallenges(const CreateArgs& args) {
    return CreateWith(args, {.Focused = {Atlas.Tab_Challenges_ON(), Atlas.Tab_Icon_Challenges_On(), FocusedOutline},
                             .Blurred = {Atlas.Tab_Challenges_OFF(), Atlas.Tab_Icon_Challenges_Off(), QdColor::FromHex("0A4B60")},
                             .IconY = -12.2f,
                             .IconGap = 4,
                             .TitleShift = -1});
}

Ref<SeasonPass_TabHeader> SeasonPass_TabHeader::CreateWith(const CreateArgs& args, const Design& design) {
    auto header = Control::Create<SeasonPass_TabHeader>(args.Control);
    // Build takes every sprite and offset from this field, so it has to be set first.
    header->design = design;
    header->Build(args);
    return header;
}

void SeasonPass_TabHeader::Build(const CreateArgs& args) {
    // The focused sprite sets the size for good; blurring changes the sprite but not this.
    SetSizeDelta(design.Focused.Tab.Size());

    content = Image::Create({.Control = {.Parent = this, .Layout = TopLeft(), .Name = "tab"},
                             .Interactable = true,
                             .Material = args.Material,
                             .Sprite = design.Blurred.Tab});
    icon = Image::Create(
        {.Control = {.Parent = this, .Layout = TopCenter().Pivot_TopRight().Offset(0, design.IconY), .Name = "icon"},
         .Material = args.Material,
         .Sprite = design.Blurred.Icon});
    // Moved right by half the icon's width to leave room for the icon on its left: an icon 20 wide
    // with a shift of -1 gives an x of 9.
    label = Label::Create(
        {.Control = {.Parent = this, .Layout = BottomCenter().Offset(icon->Width() / 2 + design.TitleShift, -3), .Name = "text"},
         .Text = args.Title,
         .QdStyle = VtxLabelStyles::HeadingXL(),
         .CharacterSpacing = -1.6f,
         .Face = {0.8f},
         .MaxWidth = 75,
         .Outline = {FocusedOutline, 3.5f},
         .VerticalAlignment = VerticalTextAlignment::Baseline});
    // The icon's pivot is its top right corner, so this x places its right edge. It can be set
    // only now, as it depends on the measured title: a left bound of -30 and a gap of 4 give -34.
    icon->SetAnchoredPosX(label->LocalBounds().Min().x - design.IconGap);

    badge = NotificationBadge::Create({.Control = {.Parent = this,
                                                   .Enabled = args.PendingCollectionCount > 0,
                                                   .Layout = TopLeft().Offset(101, 6),
                                                   .Name = "badge"},
                                       .Count = args.PendingCollectionCount,
                                       .Material = args.Material,
                                       .Sprite = Atlas.Badge_Update()});
}

void SeasonPass_TabHeader::Blur() {
    // Only a blurred tab takes taps; Focus turns them off for the tab that is already open.
    content->SetInteractable(true);
    Apply(design.Blurred, VtxColors::BlueWhite);
}

void SeasonPass_TabHeader::Focus() {
    content->SetInteractable(false);
    Apply(design.Focused, VtxColors::TextWhite);
}

void SeasonPass_TabHeader::Apply(const Look& look, Engine::Color titleColor) {
    content->SetSprite(look.Tab);
    icon->SetSprite(look.Icon);
    label->SetColor(titleColor);
    label->SetOutlineColor(look.TitleOutline);
}

void SeasonPass_TabHeader::SetCount(int count, bool pulse) {
    badge->SetCount(count);
    // Zero hides the badge, and a later positive count shows it again.
    badge->SetEnabled(count > 0);
    if (pulse) {
        badge->Pulse();
    }
}

void SeasonPass_TabHeader::DecrementCount() {
    // The header keeps no copy of the count, so the badge works from its own.
    badge->DecrementCount(true);
}

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
