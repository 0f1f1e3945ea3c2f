/*
 * Shows a caption for the player's league state and, when the model asks for it, a timer. Bind can
 * be called again with a newer model: it replaces the caption only when the state changed and
 * keeps a running timer where possible. Create goes through the same Bind.
 */
#include "Presentation/Screens/Home/StarLeaguePanel.h"

#include "Presentation/Atlases/Home.h"
#include "Presentation/Controls/Timers/Timers.h"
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
    // The state starts as None, so a first model with None builds no caption.
    if (model.State != state) {
        state = model.State;
        DisposeIfNotNull(label);
        label = Create_Label();
    }

    if (!model.ShowTimer()) {
        DisposeIfNotNull(timer);
        // Cleared so that the next Bind creates a new timer instead of binding the disposed one.
        timer = nullptr;
    } else if (timer) {
        // A timer already shown follows the new end where it stands.
        timer->Bind(TimeUntil(*model.EndTime));
    } else {
        // EndTime is read unchecked, so ShowTimer may be true only when it is set.
        timer = AddTimer(*model.EndTime);
    }
}

Ref<Label> StarLeaguePanel::Create_Label() {
    switch (state) {
    case StarLeagueCompetitionUserState::Live: return AddCaption("label", "screens.home.starLeague.live");
    case StarLeagueCompetitionUserState::ResultsPending: return AddCaption("label", "screens.home.starLeague.results");
    case StarLeagueCompetitionUserState::PrizePending: return AddCaption("label", "screens.home.starLeague.collect");
    default: return nullptr;
    }
}

} // namespace Quandrel::Games::Vtx::Screens::Home
