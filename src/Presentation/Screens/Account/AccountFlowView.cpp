#include "Presentation/Screens/Account/AccountFlowView.h"

namespace Quandrel::Games::Vtx::Screens::Account {

Task<> AccountFlowView::ShowProgressMessageBox(WaitingBox open, TimeSpan minimumTime) {
    if (!progressToken) {
        const CompleteToken token = co_await open();
        progressToken = ProgressToken{token, Task<>::Delay(minimumTime)};
    }
}

Task<> AccountFlowView::HideProgressMessageBox() {
    if (progressToken) {
        const ProgressToken progress = *progressToken;
        progressToken = std::nullopt;

        co_await progress.DelayTask;
        progress.Token.Complete();
    }
}

Task<> AccountFlowView::ShowNotice(Notice open) {
    co_await HideProgressMessageBox();
    co_await open();
}

} // namespace Quandrel::Games::Vtx::Screens::Account
