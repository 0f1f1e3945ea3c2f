/*
 * Shows the win streak meter above one of two timers, the event's or the shield's. Create stores
 * the model before Build runs, because Build and its helpers read it from the panel. From then on
 * OnFrame takes a snapshot of the model for the current UTC time, and ShowShield swaps the timers
 * when the shield flag has changed. UpdateShield only writes a new end time into that stored
 * model.
 */
#include "Presentation/Screens/Home/WinStreakPanel.h"

#include "Presentation/Atlases/Home.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Meters/WinStreakMeter.h"
#include "Presentation/Controls/Timers/Timers.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::Home {

Ref<WinStreakPanel> WinStreakPanel::Create(const CreateArgs& args, const WinStreakPanelModel& model) {
    auto panel = Prepare<WinStreakPanel>(args.Control, args.Material);
    panel->model = model;
    panel->Build();
    return panel;
}

void WinStreakPanel::Build() {
    const auto& atlas = Atlases::Home::Instance;
    aclShieldDeactivated = Retained(AudioClipLibrary().Common_Flock(), this);

    BuildBackground(atlas.WinStreakPanel());
    WinStreakMeter::Create({.Control = {.Parent = this, .Layout = BottomRight().Offset(-4, 21), .ScaleF = 0.65f},
                            .Material = material,
                            .Sprites = &atlas},
                           model.Meter);

    timer = AddTimer(model.EndTime);
    // Parent of the countdown label, so enabling or disabling this one image in ShowShield covers
    // the text too.
    shieldTimer = AddImage("shieldTimer", BottomRight().Offset(-3, 5.5f), atlas.TimerShort_Background());
    iconShield = AddImage("shield", MiddleLeft().Pivot_MiddleCenter(), atlas.WinStreak_Shield(), shieldTimer);
    labelCountdown =
        Label::Create({.Control = {.Parent = shieldTimer, .Layout = MiddleLeft().Offset(13, 0).Size(44, 20), .Name = "countdown"},
                       .QdStyle = VtxLabelStyles::HeadingSItalic(),
                       .Alignment = TextAlignment::MiddleLeft,
                       .CharacterSpacing = 5,
                       .Color = VtxColors::TextPowerBlue,
                       .Face = {-0.3f}});
    ListenTo(Engine::FramePhase::Frame);
    // Needs both timers, the icon and the label to exist. It also sets lastHasShield to the true
    // state, so the first frame sees no change and a panel opened without a shield plays no sound.
    ShowShield(model.GetSnapshot(UtcClock::Now()).HasShield);

    if (model.Bonus >= 1) {
        BuildBonus();
    }
}

void WinStreakPanel::BuildBonus() {
    // One text supplies both lines, which are split so that each can have its own size, colour and
    // spacing.
    const auto [first, second] = Texts().Format("screens.home.winStreak.bonus", model.Bonus).SplitToTwoLines();

    Label::Create({.Control = {.Parent = this, .Layout = BottomLeft().Offset(8, 26).Size(45, 24), .Name = "lblBonus1"},
                   .Text = first,
                   .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
                   .Alignment = TextAlignment::MiddleCenter,
                   .CharacterSpacing = -3,
                   .Face = {1.5f},
                   .Outline = {VtxColors::StrokeBlack, 3}});
    Label::Create({.Control = {.Parent = this, .Layout = BottomLeft().Offset(7, 17).Size(45, 16), .Name = "lblBonus2"},
                   .Text = second,
                   .QdStyle = VtxLabelStyles::HeadingSItalic(),
                   .Alignment = TextAlignment::MiddleCenter,
                   .CharacterSpacing = Select(-3.0f, {.ko = 3}),
                   .Color = VtxColors::TextOrange,
                   .Face = {1.5f},
                   .Outline = {VtxColors::StrokeBlack, 3.8f}});
}

// Records the state, shows exactly one of the two timers and clears what the formatter kept from
// an earlier countdown.
void WinStreakPanel::ShowShield(bool hasShield) {
    lastHasShield = hasShield;
    shieldTimer->SetEnabled(hasShield);
    timer->SetEnabled(!hasShield);
    countdownTextFormatter.Reset();
    if (hasShield) {
        iconShield->AttractAttentionContinuously(0.15f, 1.1f, 2);
    }
}

void WinStreakPanel::OnFrame(float /*deltaTime*/) {
    const auto [hasShield, remaining] = model.GetSnapshot(UtcClock::Now());
    // When a shield runs out, lastHasShield is still true and hasShield is false: the event timer
    // comes back and the clip plays once, since ShowShield has stored false by the next frame. A
    // shield that starts makes no sound.
    if (hasShield != lastHasShield) {
        ShowShield(hasShield);
        if (!hasShield) {
            PlayAudioClip(aclShieldDeactivated);
        }
    }

    // Without a shield the formatter is not asked at all. With one it may still return nothing,
    // and the label then keeps its text.
    if (auto text = hasShield ? countdownTextFormatter.TryFormat(remaining) : std::nullopt) {
        labelCountdown->SetText(std::move(*text));
    }
}

} // namespace Quandrel::Games::Vtx::Screens::Home
