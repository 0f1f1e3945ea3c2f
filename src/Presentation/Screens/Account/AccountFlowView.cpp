/*
 * Holds a waiting box until its minimum time has passed, then lets a notice take its place.
 * Showing stores the box's token with a delay, and hiding awaits that delay before completing the
 * token. Both ways of asking for a box raise `boxAsked`, which ends the text shaping at its next
 * frame.
 */
#include "Presentation/Screens/Account/AccountFlowView.h"

#include "Presentation/Screens/Messages/MessageBoxView.h"

namespace Quandrel::Games::Vtx::Screens::Account {

Task<> AccountFlowView::ShowProgressMessageBox(WaitingBox open, TimeSpan minimumTime) {
    if (!progressToken) {
        boxAsked = true;
        const CompleteToken token = co_await open();
        // The delay starts once the box has given its token: with 1000 ms, a hide that comes after
        // 300 waits about 700 more.
        progressToken = ProgressToken{token, Task<>::Delay(minimumTime)};
    }
}

Task<> AccountFlowView::HideProgressMessageBox() {
    if (progressToken) {
        const ProgressToken progress = *progressToken;
        // Cleared before the wait, so a second hide meanwhile finds no token and cannot complete
        // it twice.
        progressToken = std::nullopt;

        co_await progress.DelayTask;
        progress.Token.Complete();
    }
}

Task<> AccountFlowView::ShowNotice(Notice open) {
    boxAsked = true;
    co_await HideProgressMessageBox();
    co_await open();
}

IPromise<> AccountFlowView::ShapeTextsOfBoxes(std::vector<MessageBox::Content> boxes) {
    for (const MessageBox::Content& box : boxes) {
        for (const Label::CreateArgs& text : Messages::MessageBoxView::TextsOf(box)) {
            co_await ShapeTextOverFrames(text, {this, &AccountFlowView::NextFrameBeforeABox});
        }
    }
}

IPromise<> AccountFlowView::NextFrameBeforeABox() {
    if (boxAsked) {
        return Promise<>(); // nothing settles it, so the shaping ends here
    }
    return WaitForNextFrame();
}

} // namespace Quandrel::Games::Vtx::Screens::Account
