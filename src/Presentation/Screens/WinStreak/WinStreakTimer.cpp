/*
 * Builds a large timer with the wording of an offer that ends. The arguments come by value, so the
 * two texts are replaced in this copy only, before Build reads them.
 */
#include "Presentation/Screens/WinStreak/WinStreakTimer.h"

#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::WinStreak {

Ref<WinStreakTimer> WinStreakTimer::Create(CreateArgs args, const WinStreakTimerModel& model) {
    args.RunningText = Texts().Get("general.timer.running.offerEnds");
    args.ExpiredText = Texts().Get("general.timer.expired.lastChance");

    auto timer = Control::Create<WinStreakTimer>(args.Control);
    timer->Build(args, model.EndTime, VtxLabelStyles::HeadingMItalic());
    return timer;
}

} // namespace Quandrel::Games::Vtx::Screens::WinStreak
