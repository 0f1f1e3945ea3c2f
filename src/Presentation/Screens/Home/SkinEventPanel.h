#pragma once

#include "Presentation/Screens/Home/EventPanel.h"

namespace Quandrel::Games::Vtx::Screens::Home {

/// A themed event's meter; once that is full, its call to collect the skin, and then its offer of the others.
class SkinEventPanel final : public EventPanel {
public:
    static Ref<SkinEventPanel> Create(const CreateArgs& args, const SkinEventPanelModel& model);

    /// Does nothing while the meter shows.
    void UpdateToOfferState();

private:
    void Build(const SkinEventPanelModel& model);
    void BuildComplete(const SkinEventPanelModel& model);
    void Show(bool isCollect, bool isOffer);

    Ref<Image> iconCollect;
    Ref<Image> iconOffer;
    Ref<Label> lblCollect;
    Ref<Label> lblOffer;
};

} // namespace Quandrel::Games::Vtx::Screens::Home
