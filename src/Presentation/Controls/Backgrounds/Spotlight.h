#pragma once

#include "Presentation/Bases/VtxControl.h"

namespace Quandrel::Games::Vtx {

class SimpleModalLayer;

/// Leaves a new player one thing to tap: it dims the screen and lets a control pulse above the dimming.
class Spotlight final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        float Darkness = 0.7f;
        Ref<Games::Control> Lifted;
        float PulseInterval = 2;     ///< Seconds.
        Ref<Games::Control> Pulsing; ///< A part of the lifted control; else all of it pulses.
    };

    /// It shows nothing and takes no touch until `Execute`.
    static Ref<Spotlight> Create(const CreateArgs& args);

    /// Ends as the pulsing begins.
    IPromise<> Execute();

    /// Puts the control back, and disposes the spotlight once the dimming has faded.
    IPromise<> Clear(float fadeTime = 0);

private:
    float darkness = 0;
    Ref<Control> lifted;
    Ref<SimpleModalLayer> modalLayer;
    float pulseInterval = 0;
    Ref<Control> pulsing;
    Ref<HierarchyRestorer> restorer;
};

} // namespace Quandrel::Games::Vtx
