#pragma once

#include "Presentation/Screens/Home/EventPanel.h"

namespace Quandrel::Games::Vtx::Screens::Home {

/// Says whether the weekly league is running, being counted, or has a prize for the player.
class StarLeaguePanel final : public EventPanel {
public:
    static Ref<StarLeaguePanel> Create(const CreateArgs& args, const StarLeaguePanelModel& model);

    void Bind(const StarLeaguePanelModel& model);

private:
    Ref<Label> Create_Label();

    StarLeagueCompetitionUserState state = StarLeagueCompetitionUserState::None;
    Ref<Label> label;
    Ref<TimerShort> timer;
};

} // namespace Quandrel::Games::Vtx::Screens::Home
