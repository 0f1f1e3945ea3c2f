#pragma once

#include "Presentation/Bases/VtxControl.h"

namespace Quandrel::Games::Vtx::Screens::Home {

/// Leaves a new player one thing to tap: it dims the screen for good, and lets a control pulse above the dimming.
class HighlightTask final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        float Darkness = 0;
        float PulseInterval = 0; ///< Seconds.
    };

    /// Ends as the pulsing begins.
    static IPromise<> Execute(CreateArgs args, Ref<Control> highlighted);
};

} // namespace Quandrel::Games::Vtx::Screens::Home
