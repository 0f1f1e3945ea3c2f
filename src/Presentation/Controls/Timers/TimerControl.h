#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Controls/Timers/TimerModels.h"
#include "Presentation/Texts/TimerTextFormatters.h"
#include "Quandrel.Core/Lifetime/Held.h"

#include <memory>

namespace Quandrel::Games {
class Label;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// The base of the countdowns and timers: a label that follows the time left for as long as the control is enabled.
class TimerControl : public VtxControl {
protected:
    void Follow(TimeLeft source, std::unique_ptr<TimerTextFormatter> wording);

    /// Rewrites the label if the wording of the time has changed.
    void Refresh();

    /// As `Refresh`, also when the time has gone up.
    void RefreshAfresh();

    Ref<Label> label;
    Held<TimeLeft> timeLeft{this};

private:
    void OnFrame(float) override { Refresh(); }

    std::unique_ptr<TimerTextFormatter> formatter;
};

} // namespace Quandrel::Games::Vtx
