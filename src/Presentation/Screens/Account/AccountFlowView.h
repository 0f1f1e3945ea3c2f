#pragma once

#include "Presentation/Frame/MessageBox.h"
#include "Presentation/Frame/VtxView.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <optional>
#include <vector>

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
    /// From `OnOpen`: shapes the texts of the boxes that the flow may show, a few words a frame, in the frames before it asks
    /// for one, which only wait for an answer, so that the box finds them shaped as it is built. None once a box is asked
    /// for, as it is built in the frames after.
    IPromise<> ShapeTextsOfBoxes(std::vector<MessageBox::Content> boxes);

private:
    /// The next frame, which never comes once a box has been asked for.
    IPromise<> NextFrameBeforeABox();

    struct ProgressToken {
        CompleteToken Token;
        Task<> DelayTask;
    };

    void Build() override {}

    Held<std::optional<ProgressToken>> progressToken{this};
    bool boxAsked = false;
};

} // namespace Quandrel::Games::Vtx::Screens::Account
