/*
 * Lays out a player's card and spreads the work over frames. The shared material and the popup
 * come first, followed by the background, the header and the stroke; the upper and the lower
 * statistics follow, each after a wait. Both halves add to one StatCells, whose container is made
 * before the first wait. The model is only read, and its league, league group and VIP flag choose
 * colours, pictures and positions.
 */
#include "Presentation/Screens/SocialProfile/SocialProfileView.h"

#include "Presentation/Atlases/SocialProfile.h"
#include "Presentation/Controls/Badges/BadgesHorizonalLayout.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Panels/StatCells.h"
#include "Presentation/Gui.h"
#include "Presentation/Texts/T.h"
#include "Presentation/Texts/VtxStrings.h"
#include "Quandrel.Core/Text/Format.h"

#include <array>
#include <utility>

namespace Quandrel::Games::Vtx::Screens::SocialProfile {

namespace {

const auto& atlas = Atlases::SocialProfile::Instance;

// The size of one tile on the card, about 61.7 by 53.7. The float divisor matters, as whole
// numbers would drop the fraction.
constexpr Engine::Vector2 HexagonTileSize{432 / 7.0f, 376 / 7.0f};

// Shared by the background and the container of the statistics, so that the cells keep their place
// over the hexagons when it changes.
Layout Body() {
    return Fill().Rect(0, 72, 0, 15).Pivot_TopCenter();
}

/// One step of the ladder of leagues. The player's own is lit, and larger.
struct LeagueIcon {
    // BuildLeagueIcons fills these fields by position, so their order must match its rows.
    LeagueGroup Group;
    const char* Name;
    Sprite Unlit;
    Image3PatchSprites Lit;
    std::array<float, 3> PosY; ///< By the player's league group.
};

} // namespace

Task<> SocialProfileView::BuildOverFrames() {
    commonMat = CreateMaterial(TextureLibrary().SocialProfile(), ShaderStore::AlphaSelfIllum());
    BuildPopup({.Size = {354, 490}, .CreateContainers = false});

    BuildBackground();
    BuildHeader();
    BuildStroke();

    // The statistics are the most to make, and come in two frames after the tap that asked for the card; those two fill the
    // meshes of all of it, which the frame that first shows the card would otherwise fill amid drawing the rest: the first the
    // header's, made with the tap, and the last the statistics' and the rest, as filling all in the last made it the heaviest.
    const StatCells cells = CreateStatCells();
    // The cells are a local of the coroutine and so outlive both waits.
    co_await NextBuildFrame();
    PrepareChildrenToDraw(0);
    BuildUpperStats(cells);
    co_await NextBuildFrame();
    BuildLowerStats(cells);
    BuildUserId();
    // Comes last, since it has to take in the lower statistics and the user id made just before.
    PrepareToDraw();
}

void SocialProfileView::BuildBackground() {
    // The background has a material of its own, because the tiling set below applies to the whole
    // material and would spoil the sprites drawn with the common one.
    const auto material = CreateMaterial(TextureLibrary().SocialProfile_Hexagon(), ShaderStore::Item("Custom/Tiled"));
    const auto background =
        Image::Create({.Control = {.Parent = this, .Layout = Body(), .Name = "background"}, .Material = material});
    // The number of repeats is the image's size divided by that of a tile, so the image must exist
    // first. A width of 354 gives about 5.74 repeats; a larger card shows more hexagons, not
    // bigger ones.
    material->SetMainTextureTiling(background->Transform().Size() / HexagonTileSize);
}

void SocialProfileView::BuildHeader() {
    const auto header = ControlContainer::Create({.Parent = this, .Layout = StretchTop().Rect(0, 0, 0, 100), .Name = "header"});
    // The fill takes its shape from the common texture and its colour from the player's league,
    // which is why it has a separate material.
    Image3Patch::Create(
        {.Control = {.Parent = header, .Layout = Fill().Rect(0, 4, 0, 0).Pivot_TopCenter(), .Name = "fill"},
         .Material = CreateSilhouetteMaterial(this, commonMat->MainTexture(), VtxColors::GetLeague(model->League)),
         .Sprites = {atlas.Left_Inner_Row_Default_Leaderboard(), atlas.Inner_Row_Leaderboard_Extend(),
                     atlas.Inner_Row_Leaderboard_End()}});
    Image::Create({.Control = {.Parent = header, .Layout = TopRight().Offset(-4, -4), .Name = "halftone"},
                   .Material = commonMat,
                   .Sprite = atlas.Halftone_Profile_Mini()});

    const auto frame = Image::Create({.Control = {.Parent = header, .Layout = TopLeft().Offset(16, -3), .Name = "frame"},
                                      .Material = commonMat,
                                      .Sprite = atlas.Frame_Default_Leaderboard()});
    // A child of the frame and placed by its middle, so the portrait stays centred on the same
    // point of the frame whatever the size of its texture.
    Image::Create({.Control = {.Parent = frame,
                               .Layout = TopLeft().Pivot_MiddleCenter().Offset(36, -35),
                               .Name = "avatar",
                               .ScaleF = 0.38f},
                   .Texture = TextureLibrary().Avatar(model->AvatarId)});
    // The width is fixed at 218, and a long name is made smaller to fit, though not below a size
    // of 10.
    Label::Create({.Control = {.Parent = header, .Layout = TopLeft().Offset(92, -5).Width(218), .Name = "name"},
                   .Text = VtxStrings::ColorDelineate(model->Name, VtxColors::TextYellow, ""),
                   .QdStyle = VtxLabelStyles::DisplayXSItalic(),
                   .AutoSizing = true,
                   .CharacterSpacing = -2.3f,
                   .Face = {1},
                   .FontSizeMin = 10,
                   .Outline = {VtxColors::StrokeDkRed, 4},
                   .Style = FontStyleFlags::UpperCase});

    // Created for every player and merely disabled for one who is offline. It hangs on the card's
    // own top left corner, not on the header.
    Image::Create({.Control = {.Parent = this,
                               .Enabled = model->IsOnline,
                               .Layout = TopLeft().Pivot_MiddleCenter().Offset(15, -15),
                               .Name = "onlineIndicator"},
                   .Material = commonMat,
                   .Sprite = atlas.Icon_Online()});
    ImageButton::CreateClose(header, {-23, -23}, commonMat, atlas.PopUp_CloseBtn(), {this, &VtxView::Close});
    BuildHonours(header);
}

void SocialProfileView::BuildHonours(const Ref<Control>& header) {
    const bool isVip = model->IsVip;

    // A VIP has a gold strip 12 high in place of the plain one of 2. Both start at the same top
    // edge, so the gold one grows downwards.
    Image::Create({.Control = {.Parent = header, .Layout = TopLeft().Offset(4, -71), .Name = isVip ? "stripVip" : "strip"},
                   .Material = commonMat,
                   .Size = {{346, isVip ? 12 : 2}},
                   .Sprite = isVip ? atlas.Profile_Mini_Strip_Gold() : atlas.Profile_Mini_Under_TopStrip()});
    // Placed by the lower left corner, so taller badges reach up and the row's lower edge stays
    // where it is.
    BadgesHorizonalLayout::Create(
        {.Control = {.Parent = this, .Layout = TopLeft().Pivot_BottomLeft().Offset(88.5f, -83.5f), .Name = "Badges"},
         .Material = commonMat,
         .Sprites = &atlas},
        model->Badges);
    // Made after the strip, so that the tag lies over it.
    if (isVip) {
        Image::Create({.Control = {.Parent = header, .Layout = TopLeft().Offset(12, -72), .Name = "vipTag"},
                       .Material = commonMat,
                       .Sprite = atlas.Profile_Mini_VIP()});
    }
}

// The outline is made of three pieces. The middle is inset by 24 and 96, the heights of the top
// and the bottom, so a change to either height must be made in both places or a gap or an overlap
// appears. On a card 490 high the middle covers 370.
void SocialProfileView::BuildStroke() {
    Image3Patch::Create({.Control = {.Parent = this, .Layout = StretchTop().Rect(0, 0, 0, 24), .Name = "stroke_top"},
                         .Material = commonMat,
                         .Sprites = atlas.Top()});
    Image::Create({.Control = {.Parent = this, .Layout = Fill().Rect(0, 24, 0, 96).Pivot_TopCenter(), .Name = "stroke_mid"},
                   .Material = commonMat,
                   .Sprite = atlas.Profile_Mini_Stroke_Mid()});
    Image3Patch::Create({.Control = {.Parent = this, .Layout = StretchBottom().Rect(0, 0, 0, 96), .Name = "stroke_bot"},
                         .Material = commonMat,
                         .Sprites = atlas.Footer()});
}

// Makes only the empty container and the look that all cells share; the cells come later, in
// BuildUpperStats and BuildLowerStats.
StatCells SocialProfileView::CreateStatCells() {
    return StatCells({.Parent = ControlContainer::Create({.Parent = this, .Layout = Body(), .Name = "content"}),
                      .Material = commonMat,
                      .TitleT9nPrefix = "screens.socialProfile.stats.",
                      .TitleSizeMax = 14,
                      .ValueStyle = VtxLabelStyles::DisplayXXS()});
}

void SocialProfileView::BuildUpperStats(const StatCells& cells) {
    const SocialProfileModel::StatsModel& stats = model->Stats;
    // The cells stand in two columns, 79 to either side of the middle. This one has no icon of its
    // own: what Add returns becomes the parent of the ladder of leagues.
    BuildLeagueIcons(cells.Add({.Name = "league", .Pos = {-79, -94}, .Value = Text(model->League), .ValueSpacing = 0}));
    // N0 writes whole numbers with grouped thousands, such as 12,345.
    cells.Add({.Name = "matchesPlayed",
               .Pos = {79, -81},
               .Value = Format("{0:N0}", stats.MatchesPlayed),
               .ValueSpacing = 0,
               .Icon = atlas.Profile_MatchesPlayed()});
    cells.Add({.Name = "currentWinStreak",
               .Pos = {-79, -192},
               .Value = Format("{0:N0}", stats.CurrentWinStreak),
               .ValueSpacing = 0,
               .Icon = atlas.Profile_WinStreak(),
               .IconOffset = {-5, -1}});
    // The two percentages come ready from the model; nothing is worked out here.
    cells.AddVsMeter({.Name = "pointsWonVsLost", .Pos = {79, -192}, .Icon = atlas.Profile_WonVsLost(), .IconOffset = {0, -9}},
                     -26, atlas, stats.PointsWonPct, stats.PointsLostPct);
}

void SocialProfileView::BuildLowerStats(const StatCells& cells) {
    const SocialProfileModel::StatsModel& stats = model->Stats;
    // The format d gives the short date, without the time of day.
    cells.Add({.Name = "playerSince",
               .Pos = {-79, -315},
               .Value = Format("{0:d}", stats.PlayerSince),
               .ValueSpacing = 4,
               .Icon = atlas.Profile_PlayerSince(),
               .IconOffset = {-1, -17}});
    // One character id picks both the name and the portrait, so the two agree.
    cells.AddPortrait({.Name = "favouritePlayer",
                       .Pos = {79, -315},
                       .Value = Texts().Get(T::meta_characters_names(stats.FavouriteCharId)),
                       .ValueSpacing = 0},
                      atlas.Profile_FavPlayer_Bgnd(), atlas.GetFavPlayer(stats.FavouriteCharId));
}

// Draws every league group in the cell of the league: the player's own as a plate with its name,
// the others as plain unlit pictures.
void SocialProfileView::BuildLeagueIcons(const Ref<Control>& title) {
    const LeagueIcon icons[] = {
        {LeagueGroup::Juniors, "juniors", atlas.Icon_League_Junior_Off(), atlas.Icon_League_Junior_On(), {11, 7, 7}},
        {LeagueGroup::Pros, "pro", atlas.Icon_League_Pro_Off(), atlas.Icon_League_Pro_On(), {32, 28, 24}},
        {LeagueGroup::Golden, "golden", atlas.Icon_League_Golden_Off(), atlas.Icon_League_Golden_On(), {49, 49, 46}},
    };

    for (const LeagueIcon& icon : icons) {
        // The numeric value of the player's group picks the column, not that of the icon. A value
        // of 1 puts the three icons at 7, 28 and 49. The groups must therefore count from 0 in the
        // order of the columns; a value of 3 or more makes at() throw, so a new group needs a
        // further position in each row.
        const float y = icon.PosY.at(std::to_underlying(model->LeagueGroup));
        const ControlArgs place{
            .Parent = title, .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, y).Size(100, 43), .Name = icon.Name};
        // An unlit icon is finished with its picture; only the lit one goes on to get a label.
        if (icon.Group != model->LeagueGroup) {
            Image::Create({.Control = place, .Material = commonMat, .Sprite = icon.Unlit});
            continue;
        }

        const auto plate = Image3Patch::Create({.Control = place, .Material = commonMat, .Sprites = icon.Lit});
        // A child of the plate, so it moves with it. Names differ in length between languages, and
        // auto sizing fits them into a width of 60.
        Label::Create({.Control = {.Parent = plate, .Layout = MiddleCenter().Offset(0, 0.5f), .Name = "text"},
                       .Text = Texts().Get(T::meta_leagueGroups(icon.Group)),
                       .QdStyle = VtxLabelStyles::HeadingSItalic(),
                       .AutoSizing = true,
                       .Color = VtxColors::TextWhite,
                       .HorizontalAlignment = HorizontalTextAlignment::Center,
                       .MaxWidth = 60,
                       .VerticalAlignment = VerticalTextAlignment::Middle});
    }
}

void SocialProfileView::BuildUserId() {
    // Placed by its middle, 20 above the card's lower edge.
    Label::Create({.Control = {.Parent = this, .Layout = BottomCenter().Pivot_MiddleCenter().Offset(0, 20), .Name = "userId"},
                   .Text = "ID: " + VtxStrings::Literal(model->UserId),
                   .CharacterSpacing = 4,
                   .Color = VtxColors::TextWhite,
                   .Font = &FontType::Informative,
                   .FontSize = 8,
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .MaxWidth = 300,
                   .VerticalAlignment = VerticalTextAlignment::Middle});
}

} // namespace Quandrel::Games::Vtx::Screens::SocialProfile
