#pragma once

#include "Presentation/Controls/Messages/InfoPanel.h"

#include <string>

namespace Quandrel::Games::Vtx {

/// The one reminder that a view shows at a time, in an info panel. The same reminder often comes again, at each serve or at
/// each prompt of a lesson: the panel last taken away is kept, hidden, once it has gone out, and shown again for the same
/// reminder, rather than made and filled anew in the frame that asks for it.
class ReminderPanel final : public virtual Object {
public:
    /// The panel of reminder `id`, in front of the view's other parts, in place of the one shown: the panel kept, if it was
    /// made for `id`, else one made from `args`. The caller brings it in.
    Ref<InfoPanel> Show(std::string id, const InfoPanel::CreateArgs& args);
    /// Sends the panel shown out by `goOut`, and keeps it once it is out.
    void Hide(const Callback<IPromise<>(InfoPanel&)>& goOut);

private:
    void KeepLeaving();

    Ref<InfoPanel> shown;
    std::string shownId;
    Ref<InfoPanel> leaving;
    std::string leavingId;
    Ref<InfoPanel> kept;
    std::string keptId;
};

} // namespace Quandrel::Games::Vtx
