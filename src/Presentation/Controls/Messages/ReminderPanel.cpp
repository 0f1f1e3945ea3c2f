#include "Presentation/Controls/Messages/ReminderPanel.h"

#include <utility>

namespace Quandrel::Games::Vtx {

Ref<InfoPanel> ReminderPanel::Show(std::string id, const InfoPanel::CreateArgs& args) {
    DisposeIfNotNull(shown);
    if (kept && keptId == id) {
        shown = std::exchange(kept, nullptr);
        shown->Enable();
        shown->SetAsLastSibling(); // where a panel made now would be
    } else {
        shown = InfoPanel::Create(args);
    }
    shownId = std::move(id);
    return shown;
}

void ReminderPanel::Hide(const Callback<IPromise<>(InfoPanel&)>& goOut) {
    const Ref<InfoPanel> panel = std::exchange(shown, nullptr);
    if (!panel) {
        return;
    }
    // One still going out when the next goes is disposed once it is out, as it is not kept.
    leaving = panel;
    leavingId = shownId;
    goOut(*panel).Then([reminder = Weak<ReminderPanel>(this), panel] {
        if (const Ref<ReminderPanel> owner = reminder.Lock(); owner && owner->leaving == panel) {
            owner->KeepLeaving();
        } else {
            panel->Dispose();
        }
    });
}

void ReminderPanel::KeepLeaving() {
    DisposeIfNotNull(kept);
    kept = std::exchange(leaving, nullptr);
    keptId = std::move(leavingId);
    kept->Disable();
}

} // namespace Quandrel::Games::Vtx
