/*
 * Builds the profile popup from the model: a header, a top panel with avatar, name and user id, a
 * blue panel with trophies and statistics, and the account section at the foot. BuildOverFrames
 * creates the shared material before anything that draws with it. Taps go to the presenter, which
 * changes the model and then calls back into UpdateUserName, UserSignedIn or UidCopied to bring
 * single controls up to date without a rebuild.
 */
#include "Presentation/Screens/Profile/ProfileView.h"

#include "Presentation/Atlases/Profile.h"
#include "Presentation/Controls/Badges/AvatarBadge.h"
#include "Presentation/Controls/Panels/PopupChrome.h"
#include "Presentation/Controls/Panels/StatCells.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Profile/ProfilePresenter.h"
#include "Presentation/Texts/T.h"
#include "Presentation/Texts/VtxStrings.h"
#include "Quandrel.Core/Text/Format.h"
#include "Quandrel.Core/Text/Strings.h"

#include <algorithm>
#include <cmath>

namespace Quandrel::Games::Vtx::Screens::Profile {

namespace {

const auto& atlas = Atlases::Profile::Instance;

// Limits the name both when it is created and when it is changed, which keeps its edit button,
// attached to the right edge, inside the panel.
constexpr float MaxNameWidth = 235;
/// A quarter of a second: those of the popup's arrival have more to draw.
constexpr int FramesBeforeShaping = 15;

} // namespace

void ProfileView::UpdateUserName() {
    // It swells around its middle, but grows from its left edge.
    lblUserName->UpdatePivot(Pivot::TopLeft);
    lblUserName->SetText(NameText());
    // A preferred width of 180 is used as it is, while 300 is cut to 235 and the label's
    // auto-sizing has to fit the text. The width also places the edit button, which is anchored to
    // the label's right corner.
    lblUserName->SetWidth(std::min(lblUserName->PreferredSize().x, MaxNameWidth));
    // Restores the pivot that the swelling on touch needs, as set when the label was created.
    lblUserName->UpdatePivot(Pivot::MiddleCenter);
}

// The label and its copy button exist from the start but are disabled for a player without an id,
// so signing in only has to fill and enable them.
void ProfileView::UserSignedIn(const std::string& userId) {
    lblUid->Enable();
    lblUid->UpdatePivot(Pivot::TopLeft);
    lblUid->SetText(VtxStrings::Literal(userId));
    // The copy button is anchored to the label's right edge, so the width has to follow the new
    // text.
    lblUid->SetWidth(lblUid->PreferredSize().x);
    uidCopyButton->Enable();
}

// The presenter has disabled touch input before calling this, and it is enabled again only after
// the pulse. Leaving early would keep the popup deaf to taps.
IPromise<> ProfileView::UidCopied() {
    // The button is not to pulse with the label.
    lblUid->Parent()->AddChild(uidCopyButton->Owner(), true);

    // Ends whatever animation still runs on the label, so that two do not drive its scale at once.
    lblUid->DestroyAllTweens();
    lblUid->UpdatePivot(Pivot::MiddleCenter);
    co_await Pulse(lblUid, 0.15f, 1.02f, 1);
    EnableTouchInput();
}

// The material comes first because the header, the panels and the account section all use it. The
// popup takes its width from the top bar's sprite, so that the two match.
Task<> ProfileView::BuildOverFrames() {
    commonMat = CreateMaterial(TextureLibrary().Profile(), ShaderStore::AlphaSelfIllum());
    co_await BuildPopupOverFrames({.Size = {atlas.PopUp_TopBar().Size().x, 664}});
    // Gives the drawing preparation a frame of its own instead of adding it to the last one of the
    // build.
    co_await NextBuildFrame();
    PrepareToDraw();
}

// A player whose backup is already on show has had those labels created with the section, so only
// one who sees the sign-in buttons needs them shaped in advance. The shaping is not awaited, so
// opening does not wait for it.
Task<> ProfileView::OnOpen(bool /*animate*/) {
    if (model->ShowSignIn()) {
        ShapeBackupAhead();
    }
    return Task<>::CompletedTask();
}

IPromise<> ProfileView::ShapeBackupAhead() {
    co_await WaitForFrames(FramesBeforeShaping);
    // An age of zero selects the "just now" wording, the one that fits a backup made right after
    // signing in. Each label is awaited before the next begins, which spreads the work further.
    for (const Label::CreateArgs& label : AccountSection::BackupLabels(TimeSpan::Zero)) {
        co_await ShapeTextOverFrames(label);
    }
}

void ProfileView::CreateHeader() {
    PopupChrome::CreateHeader(this, {.Material = commonMat,
                                     .TopBar = atlas.PopUp_TopBar(),
                                     .Icon = atlas.PopUp_TopLeft_BatAvatar(),
                                     .IconOffset = {19, 5},
                                     .TitleT9nId = "screens.profile.title",
                                     .CloseButton = atlas.PopUp_CloseBtn(),
                                     .OnClose = {this, &VtxView::Close}});
}

// The container starts below the top bar, whose sprite height is passed in.
Ref<Control> ProfileView::CreateContentContainer() {
    const auto content = PopupChrome::CreateContentContainer(this, atlas.PopUp_TopBar().Size().y);

    // The edit buttons reach up into the header.
    content->SetAsLastSibling();
    return content;
}

// The order of creation is the order of siblings, and later ones lie over earlier ones: body, then
// scene, then the panels, and the account section last.
void ProfileView::CreateContent(const Ref<Control>& parent) {
    PopupChrome::CreateBody(parent, commonMat, atlas.PopUp_TileVertical(), atlas.PopUp_Lowerbevel());
    Image::Create({.Control = {.Parent = parent, .Layout = BottomCenter().Offset(0, 12), .Name = "scene"},
                   .Material = commonMat,
                   .Sprite = atlas.Profile_Scene()});
    CreateTopPanel(parent);
    CreateBluePanel(parent);
    // Receives the presenter's two sign-in handlers, but creates a button only for the providers
    // that suit this player.
    accountSection = AccountSection::Create({.Parent = parent,
                                             .Material = commonMat,
                                             .OnApple = {presenter, &ProfilePresenter::SignInWithAppleRequested},
                                             .OnGoogle = {presenter, &ProfilePresenter::SignInWithGoogleRequested}},
                                            *model);
}

void ProfileView::CreateTopPanel(const Ref<Control>& parent) {
    const auto panel = ControlContainer::Create(
        {.Parent = parent, .Layout = StretchTop().Rect(2, 0, 2, 50).Pivot_TopLeft(), .Name = "topPanel"});
    Image::Create({.Control = {.Parent = panel, .Layout = TopLeft().Offset(0, -15), .Name = "halftone"},
                   .Material = commonMat,
                   .Sprite = atlas.Profile_Halftone()});

    const auto badge = AvatarBadge::Create(
        {.Control = {.Parent = panel, .Layout = TopCenter().Pivot_MiddleCenter().Offset(-145, -24), .Name = "avatar"},
         .Interactable = true,
         .Material = commonMat,
         .Sprites = &atlas},
        model->AvatarId);
    // The avatar has a fixed size, so unlike the name its edit button never has to move.
    MakeEditable(badge, 1.05f, {-5, -8.5f}, {presenter, &ProfilePresenter::EditAvatarRequested});

    lblUserName = Label::Create({.Control = {.Parent = panel, .Layout = TopLeft().Offset(56, -5), .Name = "name"},
                                 .Text = NameText(),
                                 .QdStyle = VtxLabelStyles::DisplayXSItalic(),
                                 .AutoSizing = true,
                                 .CharacterSpacing = 2,
                                 .Face = {2},
                                 .FontSizeMin = 12, // small enough for the longest name a player can type
                                 .HorizontalAlignment = HorizontalTextAlignment::Left,
                                 .Interactable = true,
                                 .MaxWidth = MaxNameWidth,
                                 .Outline = {VtxColors::StrokeBlack, 3},
                                 .Style = FontStyleFlags::UpperCase,
                                 .VerticalAlignment = VerticalTextAlignment::Middle});
    // Changed only after creation, so that the label is first laid out from its left edge and then
    // scales around its middle when touched.
    lblUserName->UpdatePivot(Pivot::MiddleCenter);
    MakeEditable(lblUserName, 1.03f, {3, -11.5f}, {presenter, &ProfilePresenter::EditNameRequested});

    CreateUid(panel);
}

// Both controls are created even without an id, since UserSignedIn and UidCopied use them without
// a null check.
void ProfileView::CreateUid(const Ref<Control>& panel) {
    const bool hasUid = !IsNullOrWhitespace(model->Uid);

    lblUid = Label::Create({.Control = {.Parent = panel, .Enabled = hasUid, .Layout = TopLeft().Offset(52, -41), .Name = "uid"},
                            .Text = "UID: " + VtxStrings::Literal(model->Uid),
                            .Face = {-0.5f},
                            .Font = &FontType::Informative,
                            .FontSize = 10,
                            .HorizontalAlignment = HorizontalTextAlignment::Left,
                            .MaxWidth = 220,
                            .Style = FontStyleFlags::Italic});
    // As a child of the label, the button moves with its right edge, 18 units beyond it. UidCopied
    // later takes it out of the label.
    uidCopyButton = ImageButton::Create({.Control = {.Parent = lblUid,
                                                     .Enabled = hasUid,
                                                     .Layout = MiddleRight().Pivot_MiddleCenter().Offset(18, 0),
                                                     .Name = "copy"},
                                         .Material = commonMat,
                                         .Sprite = atlas.Profile_Copy()},
                                        {presenter, &ProfilePresenter::CopyUidRequested});
}

// Gives a control two ways to the same editor: a tap on the control itself and a tap on the small
// button at its corner. Being a child of the control, the button also swells with it.
void ProfileView::MakeEditable(const Ref<Control>& control, float touchScale, Engine::Vector2 buttonOffset,
                               const Action& onEdit) {
    ScaleOnTap(control, {.Scale = touchScale});
    control->Tapped().Add(this, onEdit);
    ImageButton::Create({.Control = {.Parent = control,
                                     .Layout = TopRight().Pivot_BottomLeft().Offset(buttonOffset.x, buttonOffset.y),
                                     .Name = "edit"},
                         .Material = commonMat,
                         .Sprite = atlas.Profile_Edit()},
                        onEdit);
}

// The plain colour lies at the bottom, then the fill picture, then the top and bottom edges, which
// stretch across the panel at their sprites' own heights. The trophy meter and the statistics are
// added after these so that they are not covered.
void ProfileView::CreateBluePanel(const Ref<Control>& parent) {
    const auto panel = Panel::Create(
        {.Control = {.Parent = parent, .Layout = StretchTop().Rect(2, -68, 2, 335).Pivot_TopLeft(), .Name = "bluePanel"},
         .Color = {0, 0.478f, 0.906f}});
    Image::Create({.Control = {.Parent = panel, .Layout = TopLeft(), .Name = "fill"},
                   .Material = commonMat,
                   .Sprite = atlas.Profile_BluePanel_Fill()});
    Image::Create({.Control = {.Parent = panel,
                               .Layout = StretchTop().Rect(0, 0, 0, atlas.Profile_BluePanel_Top().Size().y).Pivot_TopLeft(),
                               .Name = "top"},
                   .Material = commonMat,
                   .Sprite = atlas.Profile_BluePanel_Top()});
    Image::Create(
        {.Control = {.Parent = panel,
                     .Layout = StretchBottom().Rect(0, 0, 0, atlas.Profile_BluePanel_Bottom().Size().y).Pivot_BottomLeft(),
                     .Name = "bottom"},
         .Material = commonMat,
         .Sprite = atlas.Profile_BluePanel_Bottom()});

    CreateTrophyCount(panel);
    CreateStats(panel);
    // True only on an Apple platform with the player signed in to the social service; otherwise
    // the tab is not created at all.
    if (model->DisplayGameCenterIcon) {
        CreateDashboardButton(panel);
    }
}

// Stacks the meter from back to front: the empty track, the reset bar, the progress bar, the
// figures, and last the trophy picture with the meter's front. The two bars start at the same left
// edge, so the order matters: the reset bar would hide the shorter progress bar if it came later.
void ProfileView::CreateTrophyCount(const Ref<Control>& panel) {
    const auto section =
        ControlContainer::Create({.Parent = panel, .Layout = StretchTop().Rect(0, -28, 0, 36), .Name = "trophyCount"});
    Label::Create({.Control = {.Parent = section, .Layout = TopCenter().Width(190), .Name = "title"},
                   .Text = Texts().Get(T::screens_profile_stats("trophyCount")),
                   .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
                   .CharacterSpacing = 1,
                   .Face = {1},
                   .FontSizeMax = 18,
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .Outline = {VtxColors::StrokeBlack, 2.5f},
                   .VerticalAlignment = VerticalTextAlignment::Top});

    const auto track = Image3Patch::Create(
        {.Control = {.Parent = section, .Layout = TopLeft().Offset(75, -34).Size(257, 30), .Name = "background"},
         .Material = commonMat,
         .Sprites = atlas.TrophyMeter_Meter_Back()});
    // Shown only above the start of the top league. With a reset fraction of 0.9 it is 231 units
    // wide and with a progress fraction of 0.8 the bar over it is 205, so 26 units remain visible
    // as the part a new season takes.
    Image3Patch::Create({.Control = {.Parent = track,
                                     .Enabled = model->ShowTrophyReset,
                                     .Layout = TopLeft().Size(std::rint(model->TrophyResetPct * 257), 30),
                                     .Name = "reset"},
                         .Material = commonMat,
                         .Sprites = atlas.TrophyMeter_Meter_Reset()});
    // Disabled at zero trophies, where its width would be 0. The width is rounded to whole units,
    // so a very small count can still round down to 0.
    Image3Patch::Create({.Control = {.Parent = track,
                                     .Enabled = model->CurrentTrophyCount > 0,
                                     .Layout = TopLeft().Size(std::rint(model->TrophyProgressPct * 256), 30),
                                     .Name = "progress"},
                         .Material = commonMat,
                         .Sprites = atlas.TrophyMeter_Meter_Progress()});

    // The outline keeps the figures readable over the yellow fill.
    Label::Create({.Control = {.Parent = section, .Layout = TopCenter().Offset(0, -36.5f), .Name = "value"},
                   .Text = Format("{0:N0} / {1:N0}", model->CurrentTrophyCount, model->MaxTrophiesAvailable),
                   .QdStyle = VtxLabelStyles::HeadingXXL(),
                   .FontSizeMax = 16,
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .Outline = {VtxColors::StrokeBlack, 2.5f},
                   .VerticalAlignment = VerticalTextAlignment::Top,
                   .WordSpacing = -5});

    // Created after the bars so that it lies over them. The meter's front is attached to its right
    // edge and moves along with it.
    const auto trophyArea =
        Image::Create({.Control = {.Parent = section, .Layout = TopLeft().Offset(-13, -2), .Name = "trophyArea"},
                       .Material = commonMat,
                       .Sprite = atlas.TrophyMeter_TrophyArea()});
    Image::Create({.Control = {.Parent = trophyArea, .Layout = TopRight().Pivot_TopLeft().Offset(0, -28), .Name = "meterFront"},
                   .Material = commonMat,
                   .Sprite = atlas.TrophyMeter_MeterFront()});
}

// Four cells in two columns, 81 units to either side of the middle, and two rows. The settings
// they share are given once, and each call adds only its own place, value and icon.
void ProfileView::CreateStats(const Ref<Control>& panel) {
    const StatCells cells({.Parent = panel,
                           .Material = commonMat,
                           .TitleT9nPrefix = T::screens_profile_stats(""),
                           .TitleSizeMax = 13,
                           .ValueStyle = VtxLabelStyles::HeadingXXXL()});

    cells.Add({.Name = "currentWinStreak",
               .Pos = {-81, -164},
               .Value = Format("{0:N0}", model->CurrentWinStreak),
               .Icon = atlas.Profile_WinStreak(),
               .IconOffset = {-5, -1}});
    // Takes both percentages as numbers and not as formatted text, since the cell compares points
    // won with points lost.
    cells.AddVsMeter({.Name = "pointsWonVsLost", .Pos = {81, -159}, .Icon = atlas.Profile_WonVsLost(), .IconOffset = {0, -9}},
                     -19, atlas, model->PointsWonPct, model->PointsLostPct);
    cells.Add({.Name = "matchesPlayed",
               .Pos = {-81, -276},
               .Value = Format("{0:N0}", model->MatchesPlayed),
               .Icon = atlas.Profile_MatchesPlayed()});
    // The name and the portrait are looked up by the same character id, so they cannot disagree.
    cells.AddPortrait(
        {.Name = "favouritePlayer", .Pos = {81, -276}, .Value = Texts().Get(T::meta_characters_names(model->FavouriteCharId))},
        atlas.Profile_FavPlayer_Bgnd(), atlas.GetFavPlayer(model->FavouriteCharId));
}

void ProfileView::CreateDashboardButton(const Ref<Control>& panel) {
    const auto tab =
        Image3Patch::Create({.Control = {.Parent = panel, .Layout = TopRight().Offset(1, 11).Size(24, 26), .Name = "gameCenter"},
                             .Material = commonMat,
                             .Sprites = atlas.Button_Settings_Panel()});
    // Only the icon is interactive and reacts to taps; the tab behind it is decoration.
    const auto icon =
        Image::Create({.Control = {.Parent = tab, .Layout = TopLeft().Pivot_MiddleCenter().Offset(0.5f, -8.5f), .Name = "icon"},
                       .Interactable = true,
                       .Material = commonMat,
                       .Sprite = atlas.Icon_GameCenter()});

    ScaleOnTap(icon, {.Scale = 1.06f});
    icon->Tapped().Add(this, {presenter, &ProfilePresenter::GameCenterDashboardRequested});
}

// Used for the first text and for each update, so a changed name keeps the same colouring.
Text ProfileView::NameText() const {
    return VtxStrings::ColorDelineate(model->Name, VtxColors::TextYellow, "");
}

} // namespace Quandrel::Games::Vtx::Screens::Profile
