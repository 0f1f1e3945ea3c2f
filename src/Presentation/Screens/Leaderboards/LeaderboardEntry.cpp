/*
 * Draws one row of a leaderboard and lets the same controls be bound to another player later.
 * Create builds the parts that the first player needs, and Bind then sets what differs between
 * players. The parts for the other kind of league, for VIPs and for the highlighted local user are
 * made when first needed and from then on switched on and off. Sibling indexes put such late parts
 * where they belong in the drawing order. BuildPartsFor and PrepareTexts do some of this work
 * ahead, for players the row may be bound to next.
 */
#include "Presentation/Screens/Leaderboards/LeaderboardEntry.h"

#include "Presentation/Atlases/Leaderboards.h"
#include "Presentation/Controls/Badges/BadgesHorizonalLayout.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Leaderboards/LeaderboardRowMaterials.h"
#include "Presentation/Texts/VtxStrings.h"
#include "Quandrel.Core/Text/Format.h"
#include "Quandrel.Games.Core.Engine/Colors/QdColor.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

namespace {

const auto& Atlas = Atlases::Leaderboards::Instance;

constexpr float PointsWidth = 54;
// Added to the measured text width to size a capsule: a text 30 wide gives a capsule of 46. The
// points and the golden level both use it.
constexpr float CapsulePadding = 16;

/// Those not made yet are left out.
void EnableParts(std::initializer_list<Control*> parts, bool isEnabled) {
    for (Control* part : parts) {
        if (part) {
            part->SetEnabled(isEnabled);
        }
    }
}

// Unlike the helpers of this name in the info areas, this one measures from the parent's top left
// corner.
Layout CenteredAt(float x, float y) {
    return TopLeft().Pivot_MiddleCenter().Offset(x, y);
}

// Only a rise has a coloured arrow for the local user; a fall is grey for everyone. Any other
// direction gives no sprite, which clears the arrow left by the row's previous player.
Sprite ArrowOf(const LeaderboardEntryModel& model) {
    switch (model.PositionDirection) {
    case LeaderboardPosDirection::Up: return model.IsLocalUser ? Atlas.Chart_Up_Colour() : Atlas.Chart_Up_Grey();
    case LeaderboardPosDirection::Down: return Atlas.Chart_Down_Grey();
    default: return Sprite::None;
    }
}

// Each label's look, for making it and for shaping its texts ahead.

Label::CreateArgs PositionLabel(Control* row) {
    // These functions are called with a parent to make a label, and with null by PrepareTexts,
    // which needs only the look. Changing a style here changes both uses together, so the texts
    // shaped ahead still match the labels.
    return {.Control = {.Parent = row, .Layout = TopLeft().Pivot_TopCenter().Offset(39, -15.5f).Width(54), .Name = "position"},
            .QdStyle = VtxLabelStyles::DisplayXSItalic(),
            .AutoSizing = true,
            .Face = {1},
            .HorizontalAlignment = HorizontalTextAlignment::Center,
            .Outline = {VtxColors::StrokeBlack, 3}};
}

// The two kinds differ in height on the row, in name and in outline colour, but not in size.
// PrepareTexts depends on that when it measures with whichever label exists.
Label::CreateArgs NameLabel(Control* row, bool isGoldenLeague, float width) {
    return {.Control = {.Parent = row,
                        .Layout = TopLeft().Offset(145, isGoldenLeague ? -9 : -10).Size(width, 32),
                        .Name = isGoldenLeague ? "name_golden" : "name_standard"},
            .QdStyle = VtxLabelStyles::HeadingXXXLItalic(),
            .AutoSizing = true,
            .CharacterSpacing = -2.3f,
            .Face = {1},
            .FontSizeMin = 7, // small enough for the longest name a player can type
            .Outline = {isGoldenLeague ? QdColor::FromHex("310000") : VtxColors::StrokeBlack, 4},
            .Style = FontStyleFlags::UpperCase,
            .VerticalAlignment = VerticalTextAlignment::Baseline};
}

Label::CreateArgs StandardLevelLabel(Control* row) {
    return {.Control = {.Parent = row, .Layout = TopLeft().Offset(144, -27).Width(150), .Name = "level_standard"},
            .QdStyle = VtxLabelStyles::HeadingMItalic(),
            .AutoSizing = true,
            .CharacterSpacing = 0,
            .Color = VtxColors::TextWhite,
            .Face = {1.5f},
            .Outline = {VtxColors::StrokeBlack, 4},
            .Style = FontStyleFlags::UpperCase};
}

// The parent is the capsule and not the row. The text starts at 7.5, so of the padding of 16 about
// 8.5 is left on its right.
Label::CreateArgs GoldenLevelLabel(Control* capsule) {
    return {.Control = {.Parent = capsule, .Layout = TopLeft().Offset(7.5f, -3.3f).Width(100), .Name = "level"},
            .QdStyle = VtxLabelStyles::HeadingXSItalic(),
            .AutoSizing = true,
            .CharacterSpacing = 0,
            .Color = VtxColors::TextBlack_70,
            .Style = FontStyleFlags::UpperCase,
            .VerticalAlignment = VerticalTextAlignment::Baseline};
}

// The width is fixed and the text sizes itself to fit. The capsule behind it is a separate
// control, which Bind widens or narrows to suit the text.
Label::CreateArgs PointsLabel(Control* row) {
    return {.Control = {.Parent = row,
                        .Layout = TopRight().Pivot_MiddleCenter().Offset(-33, -54.8f).Width(PointsWidth),
                        .Name = "label"},
            .QdStyle = VtxLabelStyles::HeadingLItalic(),
            .AutoSizing = true,
            .CharacterSpacing = -3,
            .HorizontalAlignment = HorizontalTextAlignment::Center};
}

// Keeps the look apart from the text: the name label is made without one, the others with the
// row's first texts.
Label::CreateArgs WithText(Label::CreateArgs args, Text text) {
    args.Text = std::move(text);
    return args;
}

} // namespace

// Makes a player's texts in one place. Create, Bind and PrepareTexts take the result as an
// argument, so a text shaped ahead is the same one that is bound later.
LeaderboardRowTexts LeaderboardRowTexts::Of(const LeaderboardEntryModel& model) {
    return {.Position = model.PositionString(),
            .Name =
                VtxStrings::ColorDelineate(model.Name, model.IsGoldenLeague ? VtxColors::BrightGold : VtxColors::TextYellow, ""),
            .Level = Control::Texts().Format("meta.level_n", model.Level),
            .Points = Format("{0:N0}", model.Points)};
}

Ref<LeaderboardEntry> LeaderboardEntry::Create(const CreateArgs& args, const LeaderboardEntryModel& model,
                                               const LeaderboardRowTexts& texts) {
    auto row = Control::Create<LeaderboardEntry>(args.Control);
    // Set before any builder runs: CreateImage reads commonMat, and BuildPlayer asks materials for
    // the avatar.
    row->materials = args.Materials;
    row->commonMat = args.Materials->Common();
    row->getPrizeSprite = args.GetPrizeSprite;
    row->highlightLocalUser = args.HighlightLocalUser;
    row->SetSizeDelta({372, 70});

    // The labels start with this row's texts, which binding it then leaves as they are rather than lays them out again.
    row->BuildBackground();
    row->BuildPosition(texts);
    row->BuildPlayer(model);
    // A label takes its height from its first text, so one made later for another league's player starts with it too.
    row->firstLevel = texts.Level;
    row->BuildLevelOf(model.IsGoldenLeague);
    row->BuildPoints(texts);
    // Must come before Bind, which updates the badges and may build the highlight, whose place is
    // taken from theirs.
    row->BuildHonours(model);
    row->MakeInteractable();

    // Completes the row: the name text, the league's fill, the arrow, the highlight and the VIP
    // parts are first set here.
    row->Bind(model, texts);
    return row;
}

void LeaderboardEntry::BuildBackground() {
    // Kept because Bind changes its material and the VIP fill is placed directly after it. The
    // plates and the outer edge are the same for every player and are not kept.
    imgFill = Image3Patch::Create({.Control = {.Parent = this, .Layout = Fill(), .Name = "fillRight"},
                                   .Material = commonMat,
                                   .Sprites = {Atlas.Left_Inner_Row_Default_Leaderboard(), Atlas.Inner_Row_Leaderboard_Extend(),
                                               Atlas.Inner_Row_Leaderboard_End()}});
    imgHalftone = CreateImage("halftone", TopRight(), Atlas.Halftone_Row_Leaderboard());
    Image3Patch::Create({.Control = {.Parent = this, .Layout = Fill(), .Name = "plates"},
                         .Material = commonMat,
                         .Sprites = Atlas.Entry_Plates()});
    Image3Patch::Create(
        {.Control = {.Parent = this, .Layout = Fill(), .Name = "outer"}, .Material = commonMat, .Sprites = Atlas.Entry_Outer()});
}

void LeaderboardEntry::BuildPosition(const LeaderboardRowTexts& texts) {
    lblPosition = Label::Create(WithText(PositionLabel(this), texts.Position));
    // This sprite is only a start; Bind chooses the real one, or none.
    imgPositionArrow = CreateImage("positionArrow", CenteredAt(37, -54), Atlas.Chart_Down_Grey());
}

void LeaderboardEntry::BuildPlayer(const LeaderboardEntryModel& model) {
    const auto frame = CreateImage("frame", TopLeft().Offset(68, 0), Atlas.Frame_Default_Leaderboard());
    // Stored together with the texture loaded below, so the first Bind sees the same id and does
    // not set the texture again.
    avatarId = model.AvatarId;
    imgAvatar = Image::Create({.Control = {.Parent = frame, .Layout = CenteredAt(36, -35), .Name = "avatar", .ScaleF = 0.38f},
                               .Texture = materials->Avatar(model.AvatarId)});

    // Fixed by the first player. A name label made later for the other kind of league gets this
    // width too, and PrepareTexts compares against it.
    nameWidth = model.NameWidth();
    BuildName(model.IsGoldenLeague);

    onlineIndicator = CreateImage("onlineIndicator", CenteredAt(12, -12), Atlas.Icon_Online());
    imgPrize = CreateImage("prize", TopRight().Offset(-58, 2.5f), Atlas.Ribbon_Gold_Gem());
}

// The label starts without a text; BindNameAndLevel supplies it.
void LeaderboardEntry::BuildName(bool isGoldenLeague) {
    (isGoldenLeague ? lblName_GoldenLeague : lblName_Standard) = Label::Create(NameLabel(this, isGoldenLeague, nameWidth));
}

// Makes the level for one kind of league. The text is that of the row's first player, even when
// the label is made for a later one; BindNameAndLevel then replaces it.
void LeaderboardEntry::BuildLevelOf(bool isGoldenLeague) {
    if (!isGoldenLeague) {
        level_Standard = Label::Create(WithText(StandardLevelLabel(this), firstLevel));
        return;
    }

    // The capsule is the parent of the level label, so switching the capsule on or off is enough
    // for both.
    level_GoldenLeague = Image3Patch::Create(
        {.Control = {.Parent = this, .Layout = TopLeft().Offset(142, -27).Size(57, 15), .Name = "level_golden"},
         .Material = commonMat,
         .Sprites = {Atlas.Capsule_Golden_Left(), Atlas.Capsule_Golden_Mid(), Atlas.Capsule_Golden_Right()}});
    level_GoldenLeague_Label = Label::Create(WithText(GoldenLevelLabel(level_GoldenLeague.Get()), firstLevel));

    sparkles = {CreateImage("sparkle0", CenteredAt(2.5f, -64.5f), Atlas.Golden_Sparkle()),
                CreateImage("sparkle1", CenteredAt(368.5f, -3), Atlas.Golden_Sparkle())};
    for (const Ref<Image>& sparkle : sparkles) {
        sparkle->SetLocalRotEulerZ(-30);
    }
}

// Adds whichever kind of league the row lacks. The name label stands for its whole group, since
// name, level and sparkles are made together. The other kind must already exist, because its
// positions are read below; Create sees to that.
void LeaderboardEntry::BuildLeagueParts(bool isGoldenLeague) {
    if (isGoldenLeague ? lblName_GoldenLeague != nullptr : lblName_Standard != nullptr) {
        return;
    }

    // They stand where they would had the row been made with both: the standard name and level each just before the golden.
    BuildName(isGoldenLeague);
    BuildLevelOf(isGoldenLeague);
    if (isGoldenLeague) {
        // New controls are added at the end, in front of the rest of the row, so each has to be
        // moved back to its place.
        lblName_GoldenLeague->SetSiblingIndex(lblName_Standard->SiblingIndex() + 1);
        // Read after the golden name has moved in, as that pushes the standard level back by one.
        // With the level then at 11, the capsule goes to 12 and the sparkles to 13 and 14.
        const int level = level_Standard->SiblingIndex();
        level_GoldenLeague->SetSiblingIndex(level + 1);
        sparkles[0]->SetSiblingIndex(level + 2);
        sparkles[1]->SetSiblingIndex(level + 3);
    } else {
        // Taking the golden label's own index pushes that label back by one: with the golden name
        // at 7, the standard one gets 7 and the golden one 8.
        lblName_Standard->SetSiblingIndex(lblName_GoldenLeague->SiblingIndex());
        level_Standard->SetSiblingIndex(level_GoldenLeague->SiblingIndex());
    }
}

void LeaderboardEntry::BuildPoints(const LeaderboardRowTexts& texts) {
    CreateImage("pointsStar", TopRight().Pivot_MiddleCenter().Offset(-32.5f, -25.5f), Atlas.Icon_League_Star());
    imgPoints = Image3Patch::Create(
        {.Control = {.Parent = this, .Layout = TopRight().Pivot_MiddleCenter().Offset(-32, -55.5f).Size(46, 16), .Name = "score"},
         .Material = commonMat,
         .Sprites = {Atlas.Score_Left_Leaderboard(), Atlas.Score_Mid_Leaderboard(), Atlas.Score_Right_Leaderboard()}});
    // Made after the capsule and as its sibling, so it is drawn over it and does not move when the
    // capsule's width changes.
    lblPoints = Label::Create(WithText(PointsLabel(this), texts.Points));
}

void LeaderboardEntry::BuildHonours(const LeaderboardEntryModel& model) {
    badges = BadgesHorizonalLayout::Create(
        {.Control = {.Parent = this, .Layout = TopLeft().Pivot_BottomLeft().Offset(135, -70), .Name = "Badges", .ScaleF = 0.78f},
         .Material = commonMat,
         .Sprites = &Atlas},
        model.Badges);
}

void LeaderboardEntry::BuildHighlight() {
    // The glow stands behind all the rest of the row, and the lasso in front of it.
    backgroundGlow = Image3Patch::Create(
        {.Control = {.Parent = this, .Layout = Fill().Rect(-10, -10, -10, -10), .Name = "backgroundGlow", .SiblingIndex = 0},
         .Material = commonMat,
         .Sprites = {Atlas.Outer_Row_Leaderboard_Left_Glow(), Atlas.Outer_Row_Leaderboard_Mid_Glow(),
                     Atlas.Outer_Row_Leaderboard_Right_Glow()}});
    // The index is read after the glow has gone in at 0 and pushed the badges back by one; read
    // earlier, it would put the lasso one place too low.
    imgLasso =
        CreateImage({.Parent = this, .Layout = CenteredAt(39, -39), .Name = "lasso", .SiblingIndex = badges->SiblingIndex() + 1},
                    Atlas.Circle_Glow_Leaderboard());
    imgLasso->SetScale({1, 1.06f});
}

// The VIP fill goes directly over the ordinary fill and under the plates, and the ribbon directly
// over the arrow. Each index is read just before its own image is made, so the ribbon's already
// counts the new fill.
void LeaderboardEntry::BuildVipParts() {
    imgVipFill =
        CreateImage({.Parent = this, .Layout = TopLeft(), .Name = "fillLeft", .SiblingIndex = imgFill->SiblingIndex() + 1},
                    Atlas.Left_Inner_Row_VIP_Leaderboard());
    imgVipRibbon = CreateImage({.Parent = this,
                                .Layout = TopLeft().Offset(26, 2),
                                .Name = "vipRibbon",
                                .SiblingIndex = imgPositionArrow->SiblingIndex() + 1},
                               Atlas.Icon_VIP_Leaderboard());
}

// A row that has not yet needed the highlight has neither part, and hiding them is then a no-op.
// The glow stands for both, since they are made together.
void LeaderboardEntry::ShowHighlight(bool isShown) {
    if (isShown && !backgroundGlow) {
        BuildHighlight();
    }
    EnableParts({backgroundGlow.Get(), imgLasso.Get()}, isShown);
}

void LeaderboardEntry::ShowVipParts(bool isShown) {
    if (isShown && !imgVipFill) {
        BuildVipParts();
    }
    // When the parts were never made, both pointers are null and are passed over.
    EnableParts({imgVipFill.Get(), imgVipRibbon.Get()}, isShown);
}

Ref<Image> LeaderboardEntry::CreateImage(const char* name, const Layout& layout, const Sprite& sprite) {
    return CreateImage({.Parent = this, .Layout = layout, .Name = name}, sprite);
}

Ref<Image> LeaderboardEntry::CreateImage(const ControlArgs& control, const Sprite& sprite) {
    return Image::Create({.Control = control, .Material = commonMat, .Sprite = sprite});
}

// The row may have shown another player before, so whatever depends on the player must be set in
// both directions, on and off. An effect set only when it applies would stay on the row for the
// next player.
void LeaderboardEntry::Bind(const LeaderboardEntryModel& model, const LeaderboardRowTexts& texts) {
    userId = model.UserId;

    lblPosition->SetText(texts.Position);
    imgPositionArrow->SetSprite(ArrowOf(model));
    // The local user's row is highlighted only if the list asked for it when the row was created.
    ShowHighlight(model.IsLocalUser && highlightLocalUser);

    imgFill->SetMaterial(materials->LeagueFill(model.League, model.IsGoldenLeague));
    // The common material is put back for a standard league, or a row that was golden before would
    // keep the golden halftone.
    imgHalftone->SetMaterial(model.IsGoldenLeague ? materials->GoldenHalftone() : commonMat);
    ShowVipParts(model.IsVip);

    // Stores the new id and compares it with the old one, so rebinding a player with the same
    // avatar leaves the texture alone.
    if (std::exchange(avatarId, model.AvatarId) != model.AvatarId) {
        imgAvatar->Material()->SetMainTexture(materials->Avatar(model.AvatarId));
    }
    onlineIndicator->SetEnabled(model.IsOnline);
    badges->Bind(model.Badges);
    BindNameAndLevel(model, texts);

    lblPoints->SetText(texts.Points);
    // Measured after the text is set, so the capsule fits the new points and not those of the
    // previous player.
    imgPoints->SetWidth(lblPoints->PreferredSize().x + CapsulePadding);
    imgPrize->SetEnabled(model.PrizeTier != StarLeaguePrizeTier::None);
    // Also runs for a player without a prize, whose image has just been hidden, so getPrizeSprite
    // has to accept None.
    imgPrize->SetSprite(getPrizeSprite(model.PrizeTier));
}

void LeaderboardEntry::BindNameAndLevel(const LeaderboardEntryModel& model, const LeaderboardRowTexts& texts) {
    // Comes first, so that the labels of this player's kind of league exist when they are used
    // below.
    BuildLeagueParts(model.IsGoldenLeague);
    const bool isGolden = model.IsGoldenLeague;
    // Both groups are switched on each call, one on and the other off. The hidden group keeps its
    // old texts until its kind of league is bound again.
    EnableParts({lblName_GoldenLeague.Get(), level_GoldenLeague.Get(), sparkles[0].Get(), sparkles[1].Get()}, isGolden);
    EnableParts({lblName_Standard.Get(), level_Standard.Get()}, !isGolden);

    if (isGolden) {
        lblName_GoldenLeague->SetText(texts.Name);
        level_GoldenLeague_Label->SetText(texts.Level);
        level_GoldenLeague->SetWidth(level_GoldenLeague_Label->PreferredSize().x + CapsulePadding);
    } else {
        lblName_Standard->SetText(texts.Name);
        level_Standard->SetText(texts.Level);
    }
}

// Makes the optional parts that these players will need, so that a later Bind only has to switch
// them on. An empty list makes nothing. The highlight is not made ahead.
void LeaderboardEntry::BuildPartsFor(std::span<const LeaderboardEntryModel> players) {
    // Accepts pointers to members as well as functions, because any_of calls its predicate through
    // std::invoke.
    const auto any = [players](const auto& isOfKind) { return std::ranges::any_of(players, isOfKind); };

    if (!lblName_GoldenLeague && any(&LeaderboardEntryModel::IsGoldenLeague)) {
        BuildLeagueParts(true);
        // Hidden at once. If the golden parts were missing, the player now shown is not in a
        // golden league, since Bind would have made them. The same reasoning holds for the two
        // cases below.
        EnableParts({lblName_GoldenLeague.Get(), level_GoldenLeague.Get(), sparkles[0].Get(), sparkles[1].Get()}, false);
    }
    if (!lblName_Standard && any(std::not_fn(&LeaderboardEntryModel::IsGoldenLeague))) {
        BuildLeagueParts(false);
        EnableParts({lblName_Standard.Get(), level_Standard.Get()}, false);
    }
    if (!imgVipFill && any(&LeaderboardEntryModel::IsVip)) {
        BuildVipParts();
        EnableParts({imgVipFill.Get(), imgVipRibbon.Get()}, false);
    }
}

// Shapes the four texts of a player this row may show next, without touching its labels. The
// result is in the order position, name, level, points.
std::vector<Label::PreparedText> LeaderboardEntry::PrepareTexts(const LeaderboardEntryModel& model,
                                                                const LeaderboardRowTexts& texts) const {
    const bool isGolden = model.IsGoldenLeague;
    // The names of both kinds of league are as large.
    const Label* const name = lblName_Standard ? lblName_Standard.Get() : lblName_GoldenLeague.Get();
    // Pairs each text with the label whose rectangle it will be fitted to. The name gets one only
    // if this player's name width equals the row's, and a level label is null if that kind of
    // league has not been built here.
    const std::pair<Label::CreateArgs, const Label*> labels[] = {
        {WithText(PositionLabel(nullptr), texts.Position), lblPosition.Get()},
        {WithText(NameLabel(nullptr, isGolden, model.NameWidth()), texts.Name), model.NameWidth() == nameWidth ? name : nullptr},
        {WithText(isGolden ? GoldenLevelLabel(nullptr) : StandardLevelLabel(nullptr), texts.Level),
         isGolden ? level_GoldenLeague_Label.Get() : level_Standard.Get()},
        {WithText(PointsLabel(nullptr), texts.Points), lblPoints.Get()},
    };

    std::vector<Label::PreparedText> prepared;
    for (const auto& [args, label] : labels) {
        // Without a matching label no rectangle is passed, and the text is prepared from its
        // arguments alone.
        prepared.push_back(Label::PrepareText(args, label ? std::optional(label->Transform().Rectangle()) : std::nullopt));
    }
    return prepared;
}

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards
