/*
 * Keeps a label in step with a time source, asked anew on every refresh. `Follow` needs the label
 * to exist.
 */
#include "Presentation/Controls/Timers/TimerControl.h"

#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"

#include <utility>

namespace Quandrel::Games::Vtx {

void TimerControl::Follow(TimeLeft source, std::unique_ptr<TimerTextFormatter> wording) {
    timeLeft = std::move(source);
    formatter = std::move(wording);
    Refresh();
    ListenTo(Engine::FramePhase::Frame);
}

void TimerControl::Refresh() {
    if (IsDisposed()) {
        return;
    }
    // No text means the wording stands, so the label is left untouched.
    if (const std::optional<Text> text = formatter->TryFormat(timeLeft())) {
        label->SetText(*text);
    }
}

void TimerControl::RefreshAfresh() {
    formatter->Reset();
    Refresh();
}

} // namespace Quandrel::Games::Vtx
