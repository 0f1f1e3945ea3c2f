#pragma once

#include "Presentation/Screens/Home/EventPanel.h"

namespace Quandrel::Games::Vtx::Screens::Home {

/// A new player's points towards their party skin, and the time left to earn it.
class WelcomePartyPanel final : public EventPanel {
public:
    static Ref<WelcomePartyPanel> Create(const CreateArgs& args, const WelcomePartyPanelModel& model);

private:
    void Build(const WelcomePartyPanelModel& model);
};

} // namespace Quandrel::Games::Vtx::Screens::Home
