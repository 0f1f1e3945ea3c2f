#pragma once

#include "Presentation/Screens/Home/EventPanel.h"
#include "Presentation/Texts/TimerTextFormatters.h"

namespace Quandrel::Games::Vtx::Screens::Home {

/// The player's streak and its bonus, over the time left: of their shield while they have one, else of the event.
class WinStreakPanel final : public EventPanel {
public:
    static Ref<WinStreakPanel> Create(const CreateArgs& args, const WinStreakPanelModel& model);

    void UpdateShield(DateTime endTime) { model.EndTime_Shield = endTime; }

private:
    void Build();
    void BuildBonus();
    void ShowShield(bool hasShield);
    void OnFrame(float deltaTime) override;

    WinStreakPanelModel model;
    bool lastHasShield = false;
    CountdownTextFormatter countdownTextFormatter;

    Ref<QdAudioClip> aclShieldDeactivated;
    Ref<Image> iconShield;
    Ref<Label> labelCountdown;
    Ref<Image> shieldTimer;
    Ref<TimerShort> timer;
};

} // namespace Quandrel::Games::Vtx::Screens::Home
