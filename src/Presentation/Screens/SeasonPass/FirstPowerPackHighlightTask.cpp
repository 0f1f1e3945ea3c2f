/*
 * Draws attention to the first power pack in a fixed sequence: the pack is surfaced, the modal
 * layer animates in, and after a short pause the pack invites collection. `Create` leaves the
 * layer disabled, so nothing is held back until `Execute` runs.
 */
#include "Presentation/Screens/SeasonPass/FirstPowerPackHighlightTask.h"

#include "Presentation/Controls/Panels/ModalLayer.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/SeasonPass/Rewards/RewardContent.h"

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

Ref<FirstPowerPackHighlightTask> FirstPowerPackHighlightTask::Create(const CreateArgs& args) {
    auto task = Control::Create<FirstPowerPackHighlightTask>(args.Control);
    task->firstPowerPack = args.FirstPowerPack;
    task->modalLayer = SimpleModalLayer::Create({.Parent = task, .Enabled = false, .Layout = Fill()});
    return task;
}

IPromise<> FirstPowerPackHighlightTask::Execute() {
    firstPowerPack->Surface(Owner());
    co_await modalLayer->AnimateIn(0.5f, 0.7f);
    co_await Wait(0.2f);
    firstPowerPack->InviteCollection();
}

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
