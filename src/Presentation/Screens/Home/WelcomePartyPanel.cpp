#include "Presentation/Screens/Home/WelcomePartyPanel.h"

#include "Presentation/Atlases/Home.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::Home {

Ref<WelcomePartyPanel> WelcomePartyPanel::Create(const CreateArgs& args, const WelcomePartyPanelModel& model) {
    auto panel = Prepare<WelcomePartyPanel>(args.Control, args.Material);
    panel->model = model;
    panel->Build();
    return panel;
}

void WelcomePartyPanel::Build() {
    const auto& atlas = Atlases::Home::Instance;

    BuildBackground(atlas.WelcomeParty_Back());
    AddImage("clock", MiddleLeft().Pivot_MiddleCenter().Offset(8, -30), atlas.TimerShort_Clock());
    timerLabel = AddTimerLabel(41);

    if (model.IsChallengeComplete()) {
        AddImage("icon", BottomRight().Offset(-13, 16), atlas.SkinEvent_Common_Icon_Collect());
        AddCaption("collect", "screens.home.welcomeParty.collect", {-5.5f, -50.5f});
        Beckon();
    } else {
        BuildMeter();
    }
}

void WelcomePartyPanel::BuildMeter() {
    const auto& atlas = Atlases::Home::Instance;

    const auto meter = AddImage("meter", BottomLeft().Offset(12.2f, 19.1f), atlas.WelcomeParty_Meter_Base());
    meter->SetScale({1, 0.89f});
    AddImage("fill", BottomLeft().Offset(1, 2.5f), atlas.WelcomeParty_Meter_Purple(), meter)
        ->ConcealX(0.88f * (1 - model.ProgressPct()));
    AddProgress(meter, model, {3, -2.5f});
    AddImage("cover", BottomLeft().Offset(1.5f, 0.5f), atlas.WelcomeParty_Meter_Stroke(), meter);
    AddImage("hat", BottomLeft().Offset(-5, -7.5f), atlas.WelcomeParty_Front(), meter);
}

} // namespace Quandrel::Games::Vtx::Screens::Home
