/*
 * Picks the artwork for the event and builds the panel in one of two forms: a meter while the
 * challenge runs, or icons and captions once it is complete. The form is fixed when the panel is
 * built. Within the complete form, Show switches between collecting and the offer, and
 * UpdateToOfferState is the later way into it. Both forms get a timer.
 */
#include "Presentation/Screens/Home/SkinEventPanel.h"

#include "Presentation/Atlases/Home.h"
#include "Presentation/Controls/Timers/Timers.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::Home {

namespace {

struct Theme {
    Sprite Back;
    Sprite BackComplete;
    EventPanel::MeterLook Meter;
};

// An event without a case of its own gets the tennis artwork. Where the last member of the meter's
// look is left out, it takes its default.
Theme ThemeOf(SkinEventId eventId) {
    const auto& atlas = Atlases::Home::Instance;
    switch (eventId) {
    case SkinEventId::School:
        return {atlas.SkinEvent_School_Back(),
                atlas.SkinEvent_School_BackComplete(),
                {atlas.SkinEvent_School_Meter_Fill(), atlas.SkinEvent_School_Front(), 1}};
    case SkinEventId::Halloween:
        return {atlas.SkinEvent_Halloween_Back(),
                atlas.SkinEvent_Halloween_BackComplete(),
                {atlas.SkinEvent_Halloween_Meter_Fill(), atlas.SkinEvent_Halloween_Front(), 0.78f}};
    case SkinEventId::Winter:
        return {atlas.SkinEvent_Winter_Back(),
                atlas.SkinEvent_Winter_BackComplete(),
                {atlas.SkinEvent_Winter_Meter_Fill(), atlas.SkinEvent_Winter_Front()}};
    case SkinEventId::Anniversary:
        return {atlas.SkinEvent_Anniversary_Back(),
                atlas.SkinEvent_Anniversary_BackComplete(),
                {atlas.SkinEvent_Anniversary_Meter_Fill(), atlas.SkinEvent_Anniversary_Front()}};
    default:
        return {atlas.SkinEvent_Tennis_Back(),
                atlas.SkinEvent_Tennis_BackComplete(),
                {atlas.SkinEvent_Anniversary_Meter_Fill(), atlas.SkinEvent_Tennis_Front()}};
    }
}

} // namespace

Ref<SkinEventPanel> SkinEventPanel::Create(const CreateArgs& args, const SkinEventPanelModel& model) {
    auto panel = Prepare<SkinEventPanel>(args.Control, args.Material);
    panel->Build(model);
    return panel;
}

void SkinEventPanel::Build(const SkinEventPanelModel& model) {
    const Theme theme = ThemeOf(model.EventId);

    if (model.IsChallengeComplete()) {
        BuildBackground(theme.BackComplete);
        BuildComplete(model);
    } else {
        BuildBackground(theme.Back);
        // On this path the icons and captions stay null, which is how UpdateToOfferState knows
        // that there is nothing to switch.
        AddMeter(model, theme.Meter);
    }
    AddTimer(model.EndTime);
}

// Creates the controls for both calls at once, so that moving from collect to offer only flips
// their visibility.
void SkinEventPanel::BuildComplete(const SkinEventPanelModel& model) {
    const auto& atlas = Atlases::Home::Instance;
    iconCollect = AddPicture(atlas.SkinEvent_Common_Icon_Collect());
    iconOffer = AddPicture(atlas.SkinEvent_Common_Icon_Offer());
    lblCollect = AddCaption("collect", "screens.home.welcomeParty.collect");
    lblOffer = AddCaption("offer", "screens.home.welcomeParty.offer");

    Show(model.IsCollect, model.IsOffer);

    // Only a skin waiting to be collected calls for attention; the offer stays quiet.
    if (model.IsCollect) {
        Beckon();
    }
}

void SkinEventPanel::UpdateToOfferState() {
    if (iconOffer) {
        Show(false, true);
    }
}

// Needs BuildComplete to have run, as it uses all four controls unchecked. With both flags false,
// none of them shows.
void SkinEventPanel::Show(bool isCollect, bool isOffer) {
    iconCollect->SetEnabled(isCollect);
    lblCollect->SetEnabled(isCollect);
    iconOffer->SetEnabled(isOffer);
    lblOffer->SetEnabled(isOffer);
}

} // namespace Quandrel::Games::Vtx::Screens::Home
