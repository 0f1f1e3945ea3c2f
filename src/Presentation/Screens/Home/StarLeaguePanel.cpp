#include "Presentation/Screens/Home/StarLeaguePanel.h"

#include "Presentation/Atlases/Home.h"
#include "Presentation/Controls/Timers.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::Home {

Ref<StarLeaguePanel> StarLeaguePanel::Create(const CreateArgs& args, const StarLeaguePanelModel& model) {
    auto panel = Prepare<StarLeaguePanel>(args.Control, args.Material);
    panel->BuildBackground(Atlases::Home::Instance.StarLeague_Back());
    panel->Bind(model);

    if (model.State == StarLeagueCompetitionUserState::PrizePending) {
        panel->Beckon();
    }
    return panel;
}

void StarLeaguePanel::Bind(const StarLeaguePanelModel& model) {
    if (model.State != state) {
        state = model.State;
        DisposeIfNotNull(label);
        label = Create_Label();
    }

    DisposeIfNotNull(timer);
    if (model.ShowTimer()) {
        timer = TimerShort::Create({.Control = {.Parent = this, .Layout = TopRight().Pivot_TopLeft().Offset(-73.5f, -53)},
                                    .Material = material,
                                    .Sprites = &Atlases::Home::Instance},
                                   TimeUntil(*model.EndTime));
    }
}

Ref<Label> StarLeaguePanel::Create_Label() {
    switch (state) {
    case StarLeagueCompetitionUserState::Live: return AddCaption("label", "screens.home.starLeague.live", {-5.5f, -41.5f});
    case StarLeagueCompetitionUserState::ResultsPending:
        return AddCaption("label", "screens.home.starLeague.results", {-5.5f, -44.5f});
    case StarLeagueCompetitionUserState::PrizePending:
        return AddCaption("label", "screens.home.starLeague.collect", {-5.5f, -44.5f});
    default: return nullptr;
    }
}

} // namespace Quandrel::Games::Vtx::Screens::Home
