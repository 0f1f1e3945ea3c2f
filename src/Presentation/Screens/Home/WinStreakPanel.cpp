#include "Presentation/Screens/Home/WinStreakPanel.h"

#include "Presentation/Atlases/Home.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/WinStreakMeter.h"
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
    WinStreakMeter::Create({.Control = {.Parent = this, .Layout = BottomRight().Offset(-10, 11), .ScaleF = 0.65f},
                            .Material = material,
                            .Sprites = &atlas},
                           model.Meter);

    iconClock = AddImage("clock", MiddleLeft().Pivot_MiddleCenter().Offset(11, -25.5f), atlas.TimerShort_Clock());
    iconShield = AddImage("shield", MiddleLeft().Pivot_MiddleCenter().Offset(16.5f, -26.5f), atlas.WinStreak_Shield());
    labelCountdown = Label::Create({.Control = {.Parent = this,
                                                .Layout = BottomLeft().Pivot_MiddleLeft().Offset(31, 6.3f).Size(38, 20),
                                                .Name = "countdown"},
                                    .QdStyle = VtxLabelStyles::HeadingSItalic(),
                                    .Alignment = TextAlignment::MiddleLeft,
                                    .CharacterSpacing = 5,
                                    .Color = VtxColors::TextPowerBlue,
                                    .Face = {-0.3f}});
    labelTimer = AddTimerLabel(45);
    ShowShield(model.GetSnapshot(UtcClock::Now()).HasShield);

    if (model.Bonus >= 1) {
        BuildBonus();
    }
}

void WinStreakPanel::BuildBonus() {
    const auto [first, second] = Texts().Format("screens.home.winStreak.bonus", model.Bonus).SplitToTwoLines();

    const Layout firstPlace =
        BottomLeft().Offset(Select(9.0f, {.es = 3.8f}), Select(18.5f, {.es = 12, .jp = 19.7f, .ko = 20.4f}));
    Label::Create({.Control = {.Parent = this, .Layout = firstPlace, .Name = "lblBonus1"},
                   .Text = first,
                   .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
                   .CharacterSpacing = -3,
                   .Face = {1.5f},
                   .MaxWidth = 40,
                   .Outline = {VtxColors::StrokeBlack, 3}});

    const Layout secondPlace = BottomLeft().Offset(8, Select(12.0f, {.jp = 13.2f, .ko = 13.9f}));
    Label::Create({.Control = {.Parent = this, .Layout = secondPlace, .Name = "lblBonus2"},
                   .Text = second,
                   .QdStyle = VtxLabelStyles::HeadingSItalic(),
                   .CharacterSpacing = Select(-3.0f, {.ko = 3}),
                   .Color = VtxColors::TextOrange,
                   .Face = {1.5f},
                   .MaxWidth = 41,
                   .Outline = {VtxColors::StrokeBlack, 3.8f}});
}

void WinStreakPanel::ShowShield(bool hasShield) {
    lastHasShield = hasShield;
    iconShield->SetEnabled(hasShield);
    labelCountdown->SetEnabled(hasShield);
    iconClock->SetEnabled(!hasShield);
    labelTimer->SetEnabled(!hasShield);

    countdownTextFormatter.Reset();
    timerTextFormatter.Reset();
    if (hasShield) {
        iconShield->AttractAttentionContinuously(0.15f, 1.1f, 2);
    }
}

void WinStreakPanel::OnFrame(float /*deltaTime*/) {
    const auto [hasShield, remaining] = model.GetSnapshot(UtcClock::Now());

    if (hasShield != lastHasShield) {
        ShowShield(hasShield);
        if (!hasShield) {
            PlayAudioClip(aclShieldDeactivated);
        }
    }

    if (hasShield) {
        ShowTime(labelCountdown, countdownTextFormatter, remaining);
    } else {
        ShowTime(labelTimer, timerTextFormatter, remaining);
    }
}

} // namespace Quandrel::Games::Vtx::Screens::Home
