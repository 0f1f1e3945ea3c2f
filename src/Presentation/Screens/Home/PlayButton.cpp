/*
 * Builds the button once and afterwards only swaps the contents of a state container. Each change
 * of state goes through ChangeState, which disposes the old container, stores the new state and
 * lets the matching Enter overload fill a fresh one. OnFrame polls the wait for new tokens and
 * moves on to the state stored with it, while UpdateTokens animates the count and may change the
 * state at its end. The timer, icon and count controls are usable only while curState holds the
 * alternative whose Enter created them.
 */
#include "Presentation/Screens/Home/PlayButton.h"

#include "Presentation/Atlases/Home.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Math/Numbers.h"

namespace Quandrel::Games::Vtx::Screens::Home {

namespace {

// Shows the coarsest unit that fits. Total hours are truncated, not wrapped at a day, so 26 h 5
// min gives 26 and 5; 59 min 30 s gives 59 minutes, and 45 s gives 45 seconds.
Text FormatTime(TimeSpan span) {
    if (span.TotalHours() >= 1) {
        return Control::Texts().FormatTime_HoursMinutes(static_cast<int>(span.TotalHours()), span.Minutes());
    }
    return span.Minutes() < 1 ? Control::Texts().FormatTime_Seconds(span.Seconds())
                              : Control::Texts().FormatTime_Minutes(span.Minutes());
}

Text TimerText(TimeSpan remaining) {
    return Control::Texts().Format("screens.home.button.play.unavailable.timer", FormatTime(remaining));
}

} // namespace

Ref<PlayButton> PlayButton::Create(CreateArgs args, const PlayButtonModel& model) {
    args.Control.TapAudioClip = AudioClipLibrary().Home_ButtonPlay();

    auto button = Prepare<PlayButton>(args.Control, args.Material);
    button->Build(model);
    return button;
}

void PlayButton::Build(const PlayButtonModel& model) {
    // The button has no size of its own: it takes that of the background image.
    SetSizeDelta(AddImage("background", TopCenter(), Atlases::Home::Instance.PlayButton_Base())->SizeDelta());
    Label::Create({.Control = {.Parent = this, .Layout = MiddleCenter().Offset(0, 7).Width(135), .Name = "title"},
                   .Text = Texts().Get("screens.home.button.play.title"),
                   .QdStyle = VtxLabelStyles::DisplayXXL().Outline(VtxColors::StrokeDkRed),
                   .Alignment = {HorizontalTextAlignment::Center, VerticalTextAlignment::Geometry}});
    ChangeState(model.StateModel);
    ListenTo(Engine::FramePhase::Frame);

    MakeInteractable();
    SwellOnTap(this);
}

void PlayButton::ChangeState(const PlayButtonModel::IStateModel& newState) {
    DisposeIfNotNull(container);
    container = ControlContainer::Create({.Parent = this, .Layout = Fill(), .Name = "StateContainer"});

    // Stored before the visit because Enter receives a reference into curState. A new alternative
    // in the variant needs its own Enter overload, or the visit does not compile.
    curState = newState;
    std::visit([this](const auto& tokens) { Enter(tokens); }, curState);
}

void PlayButton::Enter(const PlayButtonModel::TokensAvailable& tokens) {
    tokensAvailable =
        Label::Create({.Control = {.Parent = container, .Layout = BottomLeft().Offset(22, 0), .Name = "tokensAvailable"},
                       .Text = Format("{0:N0}", tokens.TokenAvailable),
                       .QdStyle = VtxLabelStyles::HeadingXXXLItalic(),
                       .Alignment = TextAlignment::BottomRight,
                       .Color = VtxColors::TextOrange});
    // Child of the count, with its bottom left pivot on the count's bottom right corner, so that
    // "/max" begins where the count ends.
    Label::Create(
        {.Control = {.Parent = tokensAvailable, .Layout = BottomRight().Pivot_BottomLeft().Offset(2, 5), .Name = "tokenMax"},
         .Text = Format("/{0:N0}", tokens.TokenMax),
         .QdStyle = VtxLabelStyles::HeadingLItalic()});
    tokenIcon = AddImage("tokenIcon", BottomLeft().Pivot_MiddleCenter().Offset(6, 21), Atlases::Home::Instance.PlayButton_Token(),
                         container);
}

void PlayButton::Enter(const PlayButtonModel::TokensUnavailable& tokens) {
    const auto newTokens = Label::Create(
        {.Control = {.Parent = container, .Layout = BottomLeft().Offset(16, 12), .Name = "newTokens"},
         .Text = Texts().Format("screens.home.button.play.unavailable.newTokens", Format("{0:N0}", tokens.RefreshCount)),
         .QdStyle = VtxLabelStyles::HeadingLItalic()});

    lastRemaining = tokens.RefreshTimeSpan();
    timer = Label::Create({.Control = {.Parent = newTokens, .Layout = BottomLeft().Offset(0, -8).Width(135), .Name = "timer"},
                           .Text = TimerText(lastRemaining),
                           .QdStyle = VtxLabelStyles::HeadingXSItalic(),
                           .Color = VtxColors::TextYellow});
}

void PlayButton::OnFrame(float /*deltaTime*/) {
    const auto* waiting = std::get_if<PlayButtonModel::TokensUnavailable>(&curState);
    if (!waiting) {
        return;
    }

    // The text is renewed only after a full second has passed since the last renewal: with 65.0 s
    // shown, 64.3 s changes nothing and 64.0 s does. Exactly zero still counts as waiting.
    const TimeSpan remaining = waiting->RefreshTimeSpan();
    if (remaining < TimeSpan::Zero) {
        // `waiting` points into curState, which this call overwrites, so it must not be read
        // afterwards.
        ChangeState(waiting->Next);
    } else if (lastRemaining - remaining >= QdTime::Secs(1)) {
        lastRemaining = remaining;
        timer->SetText(TimerText(remaining));
    }
}

Engine::Vector2 PlayButton::GetTokenIconPosInSpaceOf(const Engine::Transform& target) const {
    // The icon goes with its container when the state changes, so the state is checked before the
    // reference is used.
    const bool hasIcon = std::holds_alternative<PlayButtonModel::TokensAvailable>(curState);
    return hasIcon ? tokenIcon->GetPositionInSpaceOf(target, {1, 3, 0}) : Engine::Vector2{};
}

// The optional is taken by value, so the coroutine keeps its own copy across the waits. Without
// tokens on show the count is skipped, but the pause and the change of state still happen.
IPromise<> PlayButton::UpdateTokens(float time, int target, std::optional<PlayButtonModel::TokensUnavailable> tokensUnavailable) {
    if (const auto* tokens = std::get_if<PlayButtonModel::TokensAvailable>(&curState)) {
        const auto show = [this](float value) { tokensAvailable->SetText(Text(RoundToInt(value))); };
        co_await tokensAvailable->Tween(time, show, tokens->TokenAvailable, target, {.DestroyAllTweens = true});
    }

    // Leaves the final count readable for a moment before the container is replaced.
    co_await Wait(1.2f);
    if (tokensUnavailable) {
        ChangeState(*tokensUnavailable);
    }
}

} // namespace Quandrel::Games::Vtx::Screens::Home
