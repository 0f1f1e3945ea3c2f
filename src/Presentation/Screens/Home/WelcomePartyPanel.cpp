/*
 * Fills the welcome party panel once, from its model. A finished challenge gets its own
 * background, a collect icon with a caption and a call for attention; an unfinished one gets a
 * meter instead.
 */
#include "Presentation/Screens/Home/WelcomePartyPanel.h"

#include "Presentation/Atlases/Home.h"
#include "Presentation/Controls/Timers/Timers.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::Home {

Ref<WelcomePartyPanel> WelcomePartyPanel::Create(const CreateArgs& args, const WelcomePartyPanelModel& model) {
    auto panel = Prepare<WelcomePartyPanel>(args.Control, args.Material);
    panel->Build(model);
    return panel;
}

void WelcomePartyPanel::Build(const WelcomePartyPanelModel& model) {
    const auto& atlas = Atlases::Home::Instance;
    if (model.IsChallengeComplete()) {
        BuildBackground(atlas.WelcomeParty_BackComplete());
        AddPicture(atlas.SkinEvent_Common_Icon_Collect());
        AddCaption("collect", "screens.home.welcomeParty.collect");
        Beckon();
    } else {
        BuildBackground(atlas.WelcomeParty_Back());
        AddMeter(model, {.Fill = atlas.WelcomeParty_Meter_Purple(),
                         .Front = atlas.WelcomeParty_Front(),
                         .ConcealMin = 0.88f,
                         .Base = atlas.WelcomeParty_Meter_Base(),
                         .Stroke = atlas.WelcomeParty_Meter_Stroke()});
    }
    // Added after either branch, so the countdown to the model's end time also shows once the
    // challenge is complete.
    AddTimer(model.EndTime);
}

} // namespace Quandrel::Games::Vtx::Screens::Home
