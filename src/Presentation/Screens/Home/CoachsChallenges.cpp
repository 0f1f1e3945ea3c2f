/*
 * Builds the challenge section of the home screen and keeps its countdown current. Create stores
 * the refresh time and the size first, then adds the background, the title bar, the More button if
 * the model asks for it, and the panels. The title bar starts the timer, so it depends on those
 * stored values. Afterwards frame events drive UpdateTimer, while taps on the button and the
 * panels are passed on through this control's own events.
 */
#include "Presentation/Screens/Home/CoachsChallenges.h"

#include "Presentation/Atlases/Home.h"
#include "Presentation/Controls/Badges/NotificationBadge.h"
#include "Presentation/Controls/Panels/ChallengePanel.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Home/ButtonXL.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Screens::Home {

namespace {

// Below 30 minutes, which includes a refresh time that has already passed, the text is a fixed
// last call without a number. From 30 to 59 it shows minutes alone, and from 60 on it splits them:
// 95 becomes 1 hour and 35 minutes.
Text TimerText(int minutes) {
    const TextProvider& texts = Control::Texts();
    if (minutes < 30) {
        return texts.Get("screens.home.coachesChallenges.lastChance!");
    }

    const Text time =
        minutes >= 60 ? texts.FormatTime_HoursMinutes(minutes / 60, minutes % 60) : texts.FormatTime_Minutes(minutes);
    return texts.Format("screens.home.coachesChallenges.timer", time);
}

} // namespace

Ref<CoachsChallenges> CoachsChallenges::Create(const CreateArgs& args, const CoachsChallengesModel& model) {
    auto challenges = Prepare<CoachsChallenges>(args.Control, args.Material);
    challenges->refreshTime = model.RefreshTime;
    challenges->SetSizeDelta({DeviceScreen::Instance()->ScreenSizeScaled.x, FullHeight});

    challenges->BuildBackground();
    challenges->BuildTitleBar();
    // The model holds functions here, so both are evaluated now and not when the model was built.
    // Without the button there is no badge either, and notificationBadge stays null.
    if (model.ShowMoreButton()) {
        challenges->BuildMoreButton(model.NotificationCount());
    }
    challenges->BuildPanels(model.Challenges);
    return challenges;
}

void CoachsChallenges::BuildBackground() {
    const auto background = Panel::Create(
        {.Control = {.Parent = this, .Layout = StretchBottom().Rect(0, 0, 0, 264), .Name = "coachesChallenges_background"},
         .Color = QdColor::FromHex("30A4E3")});
    // The diagram has a texture of its own and so needs its own material, which takes over the
    // shared material's render queue.
    Image::Create(
        {.Control = {.Parent = background, .Layout = BottomCenter(), .Name = "coachesChallenges_background_diagram"},
         .Material = QdMaterial::Create(this, ShaderStore::SelfIllum(), TextureLibrary().Home_CoachsChallenges_Background())
                         ->SetRenderQueue(material->RenderQueue()),
         .Size = {{390, 264}}});
}

void CoachsChallenges::BuildTitleBar() {
    const auto& atlas = Atlases::Home::Instance;

    AddImage("coachesChallenges_right", TopRight(), atlas.ChallengeTitle_Right())->SetSizeDelta({Width(), 10});
    AddImage("coachesChallenges_left", TopLeft(), atlas.ChallengeTitle_Left())->SetSizeDelta({Width() / 2, 51});
    const auto mid = AddImage("coachesChallenges_mid", TopCenter().Pivot_TopRight().Offset(40, 0), atlas.ChallengeTitle_Mid());

    Label::Create({.Control = {.Parent = mid, .Layout = TopRight().Offset(-19, -5).Width(196), .Name = "title"},
                   .Text = Texts().Get("screens.home.coachesChallenges.title"),
                   .QdStyle = VtxLabelStyles::HeadingXXL(),
                   .Color = VtxColors::TextBlack,
                   .Underlay = {.Color = VtxColors::TextBlack.WithAlpha(0.15f), .OffsetY = -0.75f}});
    timerLabel = Label::Create({.Control = {.Parent = mid, .Layout = TopRight().Offset(-25, -25).Size(190, 22), .Name = "timer"},
                                .QdStyle = VtxLabelStyles::HeadingXLItalic(),
                                .Color = VtxColors::TextOrange});
    // The label must exist before this call, and the first text is set here so that it is not
    // blank until a frame arrives. Listening starts last because OnFrame goes straight to
    // UpdateTimer, which uses the label.
    UpdateTimer();
    ListenTo(Engine::FramePhase::Frame);
}

void CoachsChallenges::BuildMoreButton(int notificationCount) {
    const auto& atlas = Atlases::Home::Instance;

    const auto button = ButtonXL::Create(
        {.Control = {.Parent = this, .Layout = TopCenter().Pivot_MiddleCenter().Offset(112, -35), .Name = "More"},
         .Material = material,
         .Sprites = atlas.Button_More(),
         .Text = Texts().Get("screens.home.coachesChallenges.more"),
         .Width = 97});
    button->Tapped().Add(this, [this] { moreTapped.Invoke(); });

    notificationBadge = NotificationBadge::Create(
        {.Control = {.Parent = button, .Enabled = notificationCount > 0, .Layout = TopLeft().Offset(79, 7), .Name = "badge"},
         .Count = notificationCount,
         .Material = material,
         .Sprite = atlas.Badge_Update()});
}

void CoachsChallenges::BuildPanels(const std::vector<ChallengePanelModel>& challenges) {
    // At most three panels are built, and fewer if the list is shorter. Their centres lie 59
    // apart, at -91, -150 and -209.
    const int count = std::min(3, static_cast<int>(challenges.size()));

    for (int index = 0; index < count; ++index) {
        const auto panel =
            ChallengePanel::Create({.Control = {.Parent = this,
                                                .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -91 - 59 * index),
                                                .Name = Format("ChallengePanel{0}", index)},
                                    .Material = material,
                                    .Sprites = &Atlases::Home::Instance,
                                    .Tappable = true},
                                   challenges[index]);
        panel->Tapped().Add(this, [this] { challengeTapped.Invoke(); });
        panels.push_back(panel);
    }
}

void CoachsChallenges::UpdateTimer() {
    const int minutes = static_cast<int>((refreshTime - UtcClock::Now()).TotalMinutes());
    // This runs on every frame, but the text is formatted again just when the whole minute
    // changes. shownMinutes starts empty, and an empty optional differs from any number, so the
    // first call sets the text.
    if (minutes != shownMinutes) {
        shownMinutes = minutes;
        timerLabel->SetText(TimerText(minutes));
    }
}

// Panels start 0.15 seconds apart, at 0, 0.15 and 0.3 with three of them. All have the same
// duration, so the promise of the last one stands for the whole sequence. Without panels the
// promise is already resolved.
IPromise<> CoachsChallenges::AnimateIn_NoProgress() {
    IPromise<> last = Promise<>::Resolved();
    float delay = 0;

    for (const Ref<ChallengePanel>& panel : panels) {
        last = panel->ScaleTo(0.15f, 1.05f, {.Delay = delay, .Looper = BackAndForth(2)});
        delay += 0.15f;
    }
    return last;
}

void CoachsChallenges::UpdateNotificationCount(int count) {
    // An unchanged count returns early, so repeated updates do not pulse again. A count that drops
    // but stays above zero does pulse.
    if (!notificationBadge || count == notificationBadge->Count()) {
        return;
    }

    notificationBadge->SetCount(count);
    notificationBadge->SetEnabled(count > 0);
    if (count > 0) {
        notificationBadge->Pulse();
    }
}

} // namespace Quandrel::Games::Vtx::Screens::Home
