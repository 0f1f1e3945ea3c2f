/*
 * Lays out the daily challenges in numbered parts and keeps the countdown to their refresh. Create
 * only stores what the later steps need; BuildPart then has to be called with rising numbers,
 * since some parts create containers and values that later ones use. Once the title area exists,
 * OnFrame rewords the timer until less than half an hour is left, and then swaps it for a
 * last-chance label. ChallengeUnlocked replaces a single panel, either at once or with a highlight
 * above a modal layer.
 */
#include "Presentation/Screens/SeasonPass/Challenges/SeasonPass_Challenge_Daily_TabContent.h"

#include "Presentation/Atlases/SeasonPass.h"
#include "Presentation/Controls/Backgrounds/HexagonBackground.h"
#include "Presentation/Controls/Panels/ChallengePanel.h"
#include "Presentation/Controls/Panels/ModalLayer.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/SeasonPass/SeasonPassPresenter.h"
#include "Quandrel.Core/Time/Clock.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/View.h"

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

namespace {

const Atlases::SeasonPass& Atlas = Atlases::SeasonPass::Instance;

// Shared by the hexagon background and the container of the bonus panels, which have to cover the
// same strip.
constexpr float BonusAreaHeight = 264;
constexpr TimeSpan LastChance = TimeSpan::FromMinutes(30);

} // namespace

Ref<SeasonPass_Challenge_Daily_TabContent>
SeasonPass_Challenge_Daily_TabContent::Create(const SectionArgs& args,
                                              std::shared_ptr<const SeasonPassChallengesModel_Daily> model) {
    auto tab = Control::Create<SeasonPass_Challenge_Daily_TabContent>(args.Control);
    tab->commonMat = args.Material;
    tab->onCollectRequested = {args.Presenter, &SeasonPassPresenter::CollectChallengeRewardRequested};
    tab->onUnlockRequested = {args.Presenter, &SeasonPassPresenter::UnlockChallengeRequested};
    tab->model = std::move(model);
    return tab;
}

// The standard panels come first, then the title, then the bonus area, then the bonus panels.
// Title and bonus area use up two numbers without being panels, hence the subtraction: with three
// panels in a column, part 5 would build panel 3, the first of the bonus ones.
void SeasonPass_Challenge_Daily_TabContent::BuildPart(int part) {
    if (part < PanelsInAColumn) {
        BuildStandardPanel(part);
    } else if (part == PanelsInAColumn) {
        BuildTitleArea();
    } else if (part == PanelsInAColumn + 1) {
        BuildBonusArea();
    } else {
        BuildBonusPanel(part - 2);
    }
}

void SeasonPass_Challenge_Daily_TabContent::BuildStandardPanel(int index) {
    // The first panel also sets up what others rely on: the area that holds all the standard
    // panels, and the refresh time that OnFrame counts down to. The clip retained here is the one
    // that ChallengeUnlocked plays.
    if (index == 0) {
        AudioClipLibrary().Common_Challenge_Unlocked()->Retain(this);
        refreshTime = model->RefreshTime;
        standardArea =
            ImagePillarbox::Create({.Control = {.Parent = this, .Layout = StretchTop().Rect(0, -51), .Name = "standardArea"},
                                    .Material = commonMat,
                                    .Sprites = Atlas.Challenges_Standard_Background()});
    }
    BuildPanel(standardArea, -24, model->Challenges, 0, index);
}

void SeasonPass_Challenge_Daily_TabContent::BuildTitleArea() {
    const auto titleArea = Image::Create({.Control = {.Parent = this, .Layout = TopLeft(), .Name = "titleArea"},
                                          .Material = commonMat,
                                          .Size = {{Width(), TitleHeight}},
                                          .Sprite = Atlas.Challenges_Title_Strip_Extender()});
    BuildTitle(titleArea, Atlas.Challenges_Title_Coach(), Texts().Get("screens.seasonPass.challenges.title"));
    BuildCountdown(titleArea);
}

void SeasonPass_Challenge_Daily_TabContent::BuildCountdown(const Ref<Control>& titleArea) {
    refreshInLabel = Label::Create({.Control = {.Parent = titleArea,
                                                .Layout = TopCenter().Pivot_TopLeft().Offset(70, -13).Width(110),
                                                .Name = "refreshInLabel"},
                                    .Text = Texts().Get("screens.seasonPass.challenges.refreshIn"),
                                    .QdStyle = VtxLabelStyles::HeadingXLItalic().WithoutCapitals(),
                                    .CharacterSpacing = -2,
                                    .VerticalAlignment = VerticalTextAlignment::Baseline});

    // Has no text yet; OnFrame words it.
    timerLabel = Label::Create({.Control = {.Parent = titleArea,
                                            .Layout = TopCenter().Pivot_TopLeft().Offset(68, -22).Size(70, 22),
                                            .Name = "timerLabel"},
                                .QdStyle = VtxLabelStyles::HeadingXLItalic(),
                                .Color = VtxColors::TextYellow,
                                .VerticalAlignment = VerticalTextAlignment::Top});

    // Lies over the same spot as the two labels above, so it starts disabled and takes their place
    // later. Its enabled state also tells OnFrame that the countdown is over.
    lastChanceLabel = Label::Create({.Control = {.Parent = titleArea,
                                                 .Enabled = false,
                                                 .Layout = TopCenter().Pivot_TopLeft().Offset(70, -5).Size(110, 41),
                                                 .Name = "lastChanceLabel"},
                                     .Text = Texts().Get("screens.seasonPass.challenges.lastChance!"),
                                     .QdStyle = VtxLabelStyles::HeadingXLItalic(),
                                     .CharacterSpacing = -2,
                                     .VerticalAlignment = VerticalTextAlignment::Middle,
                                     .WordWrapping = true});
    // Comes last because OnFrame uses all three labels without checking that they exist.
    ListenTo(Engine::FramePhase::Frame);
}

void SeasonPass_Challenge_Daily_TabContent::BuildBonusArea() {
    CreateHexagonBackground({.Parent = this, .Layout = StretchBottom().Rect(0, 0, 0, BonusAreaHeight), .Name = "bonusBackground"},
                            {QdColor::FromHex("6D6D6D"), QdColor::FromHex("424242")});
    ImagePillarbox::Create({.Control = {.Parent = this, .Layout = StretchBottom().Rect(0, 255), .Name = "divider2"},
                            .Material = commonMat,
                            .Sprites = Atlas.Divider()});

    bonusArea =
        ControlContainer::Create({.Parent = this, .Layout = BottomCenter().Size(422, BonusAreaHeight), .Name = "bonusArea"});
    // An extra bonus challenge needs more room, so the title moves up by 39, from -8 to 31, and
    // BuildBonusPanel moves the panels up by 55, from -100 to -45. Both must test the same
    // condition, or title and panels would no longer fit together.
    BuildBonusTitle(bonusArea, model->HasExtraBonusChallenge() ? 31 : -8);
}

void SeasonPass_Challenge_Daily_TabContent::BuildBonusPanel(int index) {
    // The index runs on from the standard panels, so the first bonus panel has the number
    // PanelsInAColumn, not 0.
    BuildPanel(bonusArea, model->HasExtraBonusChallenge() ? -45 : -100, model->Challenges, PanelsInAColumn, index);
}

void SeasonPass_Challenge_Daily_TabContent::BuildBonusTitle(const Ref<Control>& area, float y) {
    const auto flash = Image::Create(
        {.Control = {.Parent = area, .Layout = TopCenter().Pivot_TopLeft().Offset(-189, y), .Name = "flash", .ScaleF = 0.867f},
         .Material = commonMat,
         .Sprite = Atlas.Challenges_Bonus_Flash()});

    // Both lines are children of the flash and share its scale of 0.867, so an offset of 45 comes
    // to about 39 in the area. The text has to split into two lines, as each has its own style and
    // colour.
    const auto [line1, line2] = Texts().Get("screens.seasonPass.challenges.bonusTitle").SplitToTwoLines();
    Label::Create(
        {.Control = {.Parent = flash, .Layout = TopLeft().Offset(45, -12).Width(135), .Name = "titleLabel1", .RotationZ = 3},
         .Text = line1,
         .QdStyle = VtxLabelStyles::HeadingXXXLItalic(),
         .CharacterSpacing = -0.3f,
         .Face = {1.8f},
         .Outline = {VtxColors::StrokeBlack_80, 3.6f},
         .VerticalAlignment = VerticalTextAlignment::Middle});
    Label::Create(
        {.Control = {.Parent = flash, .Layout = TopLeft().Offset(41, -27).Width(260), .Name = "titleLabel2", .RotationZ = 3},
         .Text = line2,
         .QdStyle = VtxLabelStyles::DisplayXSItalic(),
         .CharacterSpacing = 0,
         .Color = VtxColors::TextYellow,
         .Face = {2},
         .Outline = {VtxColors::StrokeBlack_80, 3.6f},
         .VerticalAlignment = VerticalTextAlignment::Middle});
}

void SeasonPass_Challenge_Daily_TabContent::OnFrame(float /*deltaTime*/) {
    // The switch to the last chance is final for this tab, so no time is worked out after it.
    if (lastChanceLabel->Enabled()) {
        return;
    }

    const TimeSpan remaining = refreshTime - UtcClock::Now();
    // Exactly 30 minutes still shows the timer. A refresh time already past gives a negative
    // remainder, which also ends up here, so the code below never words a negative time.
    if (remaining < LastChance) {
        timerLabel->Disable();
        refreshInLabel->Disable();
        lastChanceLabel->Enable();
        return;
    }

    // Worded only when a minute has gone, rather than every frame.
    const std::pair time(static_cast<int>(remaining.TotalHours()), remaining.Minutes());
    // The exchange stores the new time and compares the old one in a single step, so the next
    // frame already finds it up to date.
    if (std::exchange(shownTime, time) == time) {
        return;
    }
    const auto [hours, minutes] = time;
    // TotalHours does not wrap at a day, so 25 hours and 10 minutes stay 25 and 10. With 90
    // minutes left the pair is 1 and 30 and both are worded; with 45 it is 0 and 45 and only the
    // minutes are.
    timerLabel->SetText(hours > 0 ? Texts().FormatTime_HoursMinutes(hours, minutes) : Texts().FormatTime_Minutes(minutes));
}

// The model parameter hides the tab's own model, which is left unchanged here. Without the
// highlight, the new panel simply replaces the old one and the coroutine ends without waiting.
IPromise<> SeasonPass_Challenge_Daily_TabContent::ChallengeUnlocked(int index, ChallengePanelModel model, bool highlight) {
    const Ref<ChallengePanel> oldPanel = GetChallengePanel(index);
    if (!highlight) {
        CreateSuccessor(index, model)->Enable();
        oldPanel->Dispose();
        co_return;
    }

    // Parented to the view rather than to this tab, so that it can fill the whole view.
    const auto modalLayer = SimpleModalLayer::Create({.Parent = TryGetView(), .Enabled = false, .Layout = Fill()});
    // The old panel is lifted to the layer's owner, and its former parent and sibling index are
    // kept in place for the end of the animation.
    const auto place = oldPanel->Surface(modalLayer->Owner());
    const auto newPanel = CreateSuccessor(index, model);

    co_await modalLayer->AnimateIn(0.2f, 0.7f);
    co_await Wait(0.1f);
    // A slight shrink and a short pause lead up to the swap. With the layer's entry and the first
    // wait, that makes 0.2 + 0.1 + 0.15 + 0.06 = 0.51 seconds before the new panel pops in.
    co_await oldPanel->ScaleTo(0.15f, 0.97f, {.Pivot = Pivot::MiddleCenter});
    co_await Wait(0.06f);

    PlayAudioClip(AudioClipLibrary().Common_Challenge_Unlocked());
    oldPanel->Dispose();
    co_await PopIn(newPanel);
    co_await Wait(0.3f);
    co_await modalLayer->AnimateOut(0.2f);

    // The new panel was never in the old one's original position, so it is given the parent and
    // index remembered from the old panel. This waits until the layer has faded out, as the panel
    // would otherwise drop behind it while still highlighted.
    Make<HierarchyRestorer>(&newPanel->Owner(), place->OriginalParent(), place->OriginalSiblingIndex())
        ->RestoreSetting_OriginalSiblingIndex();
    modalLayer->Dispose();
}

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
