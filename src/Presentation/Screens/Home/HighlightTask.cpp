/*
 * Dims the screen around one control, waits briefly, then sets that control pulsing.
 */
#include "Presentation/Screens/Home/HighlightTask.h"

#include "Presentation/Controls/ModalLayer.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::Home {

// Both parameters are taken by value because the coroutine still uses them after it has been
// suspended.
IPromise<> HighlightTask::Execute(CreateArgs args, Ref<Control> highlighted) {
    const auto task = Control::Create<HighlightTask>(args.Control);
    const auto modalLayer = SimpleModalLayer::Create({.Parent = task, .Enabled = false});
    highlighted->Surface(task->Owner());

    co_await modalLayer->AnimateIn(0.5f, args.Darkness);
    co_await task->Wait(0.2f);
    highlighted->AttractAttentionContinuously(0.15f, 1.05f, args.PulseInterval);
}

} // namespace Quandrel::Games::Vtx::Screens::Home
