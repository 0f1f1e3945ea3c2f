/*
 * Builds the announcement of a season, plays its entrance and turns the first tap after it into a
 * request to collect. The first build frame makes the header, title, paragraphs and button, and
 * the second the coach, who is placed below the screen. `AnimateIn` then raises the coach, shows
 * the speech bubble and only at its end sets `tapEnabled`, which `OnTouchStarted` clears again.
 * The text is stacked from the top down, each part placed from the measured lower edge of the one
 * before.
 */
#include "Presentation/Screens/SeasonAnnouncement/SeasonAnnouncementView.h"

#include "Presentation/Atlases/SeasonAnnouncement.h"
#include "Presentation/Audio/BackgroundAudioPlayer.h"
#include "Presentation/Controls/Backgrounds/BackgroundHoops.h"
#include "Presentation/Controls/Backgrounds/HexagonBackground.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Effects/SparkleScatter.h"
#include "Presentation/Controls/Messages/SpeechBubble.h"
#include "Presentation/Controls/Titles/SeasonTitle.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/SeasonAnnouncement/SeasonAnnouncementPresenter.h"
#include "Quandrel.Core/Text/Strings.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace Quandrel::Games::Vtx::Screens::SeasonAnnouncement {

namespace {

const Atlases::SeasonAnnouncement& Atlas = Atlases::SeasonAnnouncement::Instance;

// Shared by the header and the body, which starts where the header ends.
constexpr float HeaderHeight = 240;

/// Where each season's picture has room for its title.
Engine::Vector2 TitleOffset(int seasonNum) {
    // The season of the first entry; the others follow without gaps, so a new season's offset goes
    // at the end and the array's size grows with it.
    constexpr int FirstListed = 2;
    const std::array<Engine::Vector2, 14> offsets{{{82, 11},
                                                   {82, 9},
                                                   {68, 12},
                                                   {77, 8},
                                                   {28, 12},
                                                   {98, 8},
                                                   {78, 12},
                                                   {46, 11},
                                                   {82, 10},
                                                   {80, 8},
                                                   {133, -4.5f},
                                                   {33, 12.5f},
                                                   {103.5f, 4.5f},
                                                   {122.5f, 6}}};

    // Season 2 gives index 0 and {82, 11}, season 15 gives index 13 and {122.5, 6}. Seasons 1 and
    // 16 fall outside the list and take the general offset {80, 8}.
    const int index = seasonNum - FirstListed;
    return index >= 0 && index < std::ssize(offsets) ? offsets[index] : Engine::Vector2(80, 8);
}

// Turns the `highlight` tags of a translated text into colour tags that the label understands.
// Opening and closing tags are replaced apart, so a text may have several highlights or none.
Text ColoriseText(const Text& text) {
    const std::string opened = ReplaceAll(text.ToString(), "<highlight>", "<color=" + ToHex(VtxColors::TextYellow, true) + ">");
    return text.CreateBasedOnThis(ReplaceAll(opened, "</highlight>", "</color>"));
}

/// Gives the height of its lower edge.
float AddParagraph(const Ref<Control>& body, std::string name, float y, const Text& text, const LabelStyle& style) {
    // The width is fixed and the text wraps, so a longer translation makes the label taller,
    // growing downwards from `y`.
    const auto label =
        Label::Create({.Control = {.Parent = body, .Layout = TopCenter().Offset(0, y).Width(318), .Name = std::move(name)},
                       .Text = ColoriseText(text),
                       .QdStyle = style,
                       .CharacterSpacing = -3,
                       .Face = {0.8f},
                       .HorizontalAlignment = HorizontalTextAlignment::Center,
                       .LineSpacing = 10,
                       .Outline = {VtxColors::StrokeBlack, 3.3f},
                       .VerticalAlignment = VerticalTextAlignment::Top,
                       .WordSpacing = 10,
                       .WordWrapping = true});
    return label->LocalBounds().Min().y;
}

} // namespace

Task<> SeasonAnnouncementView::BuildOverFrames() {
    // Loaded here rather than by the entrance that starts it, whose frame draws all of the view for the first time.
    for (const auto& clip : {AudioClipLibrary().Music_Main1(), AudioClipLibrary().Music_Main2()}) {
        Retained(clip, this);
    }
    // Has to be made before the parts below, which draw with it or take its texture.
    commonMat = CreateMaterial(TextureLibrary().SeasonAnnouncement(), ShaderStore::AlphaSelfIllum());
    BuildHeader();

    const auto body = CreateHexagonBackground({.Parent = this, .Layout = Fill().Rect(0, HeaderHeight), .Name = "body"},
                                              VtxColors::GetForSeasonAnnouncementHexagons(model->SeasonNum));
    // Starts 230 below the top, 10 above the lower edge of the header, and so covers the seam
    // between header and body.
    ImagePillarbox::Create({.Control = {.Parent = this, .Layout = StretchTop().Rect(0, -230), .Name = "divider"},
                            .Material = commonMat,
                            .Sprites = Atlas.Divider_Gold()});

    BuildTitle(body);
    // The paragraphs are made first, as their lower edge decides where the button goes: an edge at
    // -260 puts it at -275.
    BuildButton(body, BuildParagraphs(body) - 15);
    co_await NextBuildFrame();

    BuildCoach(body);
    PrepareToDraw({}, true);
}

void SeasonAnnouncementView::BuildHeader() {
    const ColorPair hoops = VtxColors::GetBackgroundHoopColorFor_Season(model->SeasonNum);
    const auto header = BackgroundHoops::Create(
        {.Control = {.Parent = this, .Layout = StretchTop().Rect(0, 0, 0, HeaderHeight), .Name = "header"},
         .CenterY = 0.67f,
         .Color1 = hoops.First,
         .Color2 = hoops.Second,
         .Scope = this});
    // The header stretches with the view, so the ratio is taken from its actual width: 480 across
    // gives 480 / 240 = 2.
    header->Material()->SetFloat("_SafeAreaAspectRatio", header->Width() / HeaderHeight);

    const auto picture = Image::Create({.Control = {.Parent = header, .Layout = BottomCenter(), .Name = "image"},
                                        .Texture = TextureLibrary().SeasonAnnouncement_Header(model->SeasonNum)});

    // The title is a child of the picture and is measured from its upper left corner, so it keeps
    // its place in the picture on displays of any width.
    const Engine::Vector2 offset = TitleOffset(model->SeasonNum);
    CreateSeasonTitle(
        {.Parent = picture, .Layout = TopLeft().Offset(offset.x, offset.y), .Name = "title", .RotationZ = 5, .ScaleF = 1.3f},
        commonMat, Atlas, model->SeasonNum);
}

void SeasonAnnouncementView::BuildTitle(const Ref<Control>& body) {
    const auto halftone = Image::Create({.Control = {.Parent = body, .Layout = TopCenter().Offset(0, -36), .Name = "title"},
                                         .Material = commonMat,
                                         .Sprite = Atlas.NewSeason_Halftone()});

    Label::Create({.Control = {.Parent = halftone, .Layout = MiddleCenter().Offset(0, -1), .Name = "text"},
                   .Text = ColoriseText(Texts().Get("screens.seasonAnnouncement.title")),
                   .QdStyle = VtxLabelStyles::DisplayXXLItalic(),
                   .CharacterSpacing = -3,
                   .Face = {0.6f},
                   .HorizontalAlignment = Select(HorizontalTextAlignment::Left, {.nonLatin = HorizontalTextAlignment::Center}),
                   .LineSpacing = -17,
                   .MaxWidth = 350,
                   .Outline = {VtxColors::StrokeBlack, 2.3f}});
}

// Gives the lower edge of the second paragraph. Heights are negative, as they count down from the
// top of the body: if the first one ends at -190, the second starts at -215.
float SeasonAnnouncementView::BuildParagraphs(const Ref<Control>& body) {
    const float bottom = AddParagraph(body, "body1", -140, Texts().Format("screens.seasonAnnouncement.body1", model->SeasonNum),
                                      VtxLabelStyles::HeadingXXXLItalic());
    return AddParagraph(body, "body2", bottom - 25, Texts().Get("screens.seasonAnnouncement.body2"), VtxLabelStyles::UmpireXS());
}

// Gets no handler of its own: `OnTouchStarted` takes the tap for the view.
void SeasonAnnouncementView::BuildButton(const Ref<Control>& body, float y) {
    const auto button = Button::Create({.Control = {.Parent = body, .Layout = TopCenter().Offset(2, y), .Name = "tapButton"},
                                        .Material = commonMat,
                                        .Sprites = Atlas.Button_Gold(),
                                        .Text = Button::CreateText_DisplayXXS(Texts().Get("general.actions.collect")),
                                        .Width = 125});
    button->FreezeAsGraphic();

    ScatterSparkles({.Parent = button,
                     .Spots = {{{-60, 24}, 1}, {{55, 23.5f}, 0.8f}},
                     .Sprite = Atlas.Sparkle(),
                     .Texture = commonMat->MainTexture()});
}

void SeasonAnnouncementView::BuildCoach(const Ref<Control>& body) {
    const auto container = ControlContainer::Create({.Parent = body, .Layout = BottomLeft(), .Name = "coachContainer"});
    // Lowers a picture by its own height, so that its upper edge lies on the lower edge of the
    // body: one 200 high is placed at -200. Moving it to 0 in `AnimateIn` brings it fully into
    // sight.
    const auto belowScreen = [&](std::string name, const Sprite& sprite) {
        return Image::Create({.Control = {.Parent = container, .Layout = BottomLeft().Offset(0, -sprite.Size().y), .Name = name},
                              .Material = commonMat,
                              .Sprite = sprite});
    };
    coachCircle = belowScreen("coachCircle", Atlas.Coach_Circle());
    coachImage = belowScreen("coach", Atlas.Coach_Front());

    // A child of the coach's picture, so it rises along with it. It stays disabled until the coach
    // has arrived.
    speechBubble = SpeechBubble::Create({.Control = {.Parent = coachImage,
                                                     .Enabled = false,
                                                     .Layout = BottomLeft().Offset(122, 78).Width(170),
                                                     .Name = "speechBubble"},
                                         .MaxHeight = 120,
                                         .MinHeight = 75,
                                         .Sprites = &Atlas,
                                         .Text = {Texts().Get("screens.seasonAnnouncement.coach")},
                                         .Texture = commonMat->MainTexture(),
                                         .Title = Texts().Get("general.coach.speech.title")});
}

Task<> SeasonAnnouncementView::OnOpen(bool /*animate*/) {
    // The promise is not awaited, so the opening counts as complete while the entrance still
    // plays. That is why taps are held back by a flag of the view's own.
    AnimateIn();
    FillHiddenMeshes();
    return Task<>::CompletedTask();
}

IPromise<> SeasonAnnouncementView::AnimateIn() {
    BackgroundAudioPlayer().Play_Main(1.5f);
    co_await Wait(0.3f);

    // Not awaited, so the circle and the coach rise together. Both take 0.2, and waiting for the
    // coach below covers the two of them.
    coachCircle->MoveTo(0.2f, {.y = 0}, {.Easing = Ease::OutQuad});
    co_await coachImage->MoveTo(0.2f, {.y = 0}, {.Easing = Ease::OutQuad});

    // The bubble was made disabled and has to be enabled before its own entrance can show.
    speechBubble->Enable();
    co_await speechBubble->AnimateIn();

    // Comes last, so that a tap during the entrance cannot leave the screen before the coach has
    // spoken.
    MakeInteractable(true);
    tapEnabled = true;
}

void SeasonAnnouncementView::OnTouchStarted(TapEventData /*data*/) {
    // Reads and clears the flag in one step, so a second tap does nothing. Without that, quick
    // taps would report the season and start the transition more than once.
    if (std::exchange(tapEnabled, false)) {
        presenter->CollectRequested();
    }
}

} // namespace Quandrel::Games::Vtx::Screens::SeasonAnnouncement
