#pragma once

#include "Presentation/Frame/VtxView.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <optional>

namespace Quandrel::Games::Vtx::Screens::Account {

/// The empty view of a screen that only shows message boxes. It keeps a waiting box up for long enough to be read.
class AccountFlowView : public VtxView {
protected:
    using WaitingBox = Task<CompleteToken> (*)();
    using Notice = Task<> (*)();

    /// A waiting box that is already up stays in place of the new one.
    Task<> ShowProgressMessageBox(WaitingBox open, TimeSpan minimumTime = QdTime::Ms(1000));
    Task<> HideProgressMessageBox();
    /// Ends when the player dismisses the notice, which opens once any waiting box has gone.
    Task<> ShowNotice(Notice open);

private:
    struct ProgressToken {
        CompleteToken Token;
        Task<> DelayTask;
    };

    void Build() override {}

    Held<std::optional<ProgressToken>> progressToken{this};
};

} // namespace Quandrel::Games::Vtx::Screens::Account
