/*
 * Fills a popup with the shared sign-in prompt, sending its two provider buttons to the presenter
 * and its close button straight to the view.
 */
#include "Presentation/Screens/SignInReminder/SignInReminderView.h"

#include "Presentation/Screens/Account/SignInPrompt.h"
#include "Presentation/Screens/SignInReminder/SignInReminderPresenter.h"

namespace Quandrel::Games::Vtx::Screens::SignInReminder {

void SignInReminderView::Build() {
    // The popup takes its size from the prompt, which hangs directly on this view instead of in a
    // popup container.
    BuildPopup({.Size = Account::SignInPrompt::PopupSize, .CreateContainers = false});
    // Select's first value is the default, and the named ones replace it for their language: the
    // title's line spacing is -15, but -40 for jp and ko.
    Account::SignInPrompt::Create({.Parent = this,
                                   .IsApplePlatform = model->IsApplePlatform,
                                   .Language = model->SelectedLocale,
                                   .TitleT9nId = "screens.signInReminder.title",
                                   .TitleLineSpacing = Select(-15.0f, {.jp = -40, .ko = -40}),
                                   .SubtitleT9nId = "screens.signInReminder.subtitle",
                                   .SubtitleLineSpacing = Select(-7.0f, {.jp = -30, .ko = -20}),
                                   .Drop = Select(0.0f, {.jp = 10, .ko = 10}),
                                   .OnApple = {presenter, &SignInReminderPresenter::SignInWithAppleRequested},
                                   .OnGoogle = {presenter, &SignInReminderPresenter::SignInWithGoogleRequested},
                                   .OnClose = {this, &VtxView::Close}});
}

} // namespace Quandrel::Games::Vtx::Screens::SignInReminder
