/*
 * Registers the skin event's popup and sets its vertical position by event.
 */
#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/SkinEvent/SkinEventPresenter.h"
#include "Presentation/Screens/SkinEvent/SkinEventView.h"

namespace Quandrel::Games::Vtx::Screens::SkinEvent {

/// The popup of a themed skin event.
class SkinEventScreen final : public ScreenOf<SkinEventView> {
    // Anniversary sits at 10 and every other event at -20, so 30 units apart.
    float GetPosY() const override { return model->EventId == SkinEventId::Anniversary ? 10 : -20; }
};

const ScreenRegistration<SkinEventScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::SkinEvent
