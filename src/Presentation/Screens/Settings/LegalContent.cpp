/*
 * Builds the legal page from its frame and one further part with the buttons, whose presses and
 * taps go straight to the presenter.
 */
#include "Presentation/Screens/Settings/LegalContent.h"

#include "Presentation/Atlases/Settings.h"
#include "Presentation/Screens/Settings/SettingsPresenter.h"

namespace Quandrel::Games::Vtx::Screens::Settings {

bool LegalContent::MakePart(int part, const SettingsModel& model) {
    if (part < FrameParts) {
        // 147 against 89 leaves 58 more for the second button, which sits 55 below the first. This
        // condition must match the one that makes the button.
        Create_FramePart(part, SettingsPage::Legal, Atlases::Settings::Instance.Scene_Legal(),
                         model.ShowAdsConsentButton ? 147 : 89);
        return true;
    }

    Create_Button(panel, {"privacy", "screens.settings.legal.privacy", -25, {presenter, &SettingsPresenter::PrivacyRequested}});
    if (model.ShowAdsConsentButton) {
        const auto button = Create_Button(
            panel,
            {"adSettings", "screens.settings.legal.adSettings", -80, {presenter, &SettingsPresenter::AdSettingsRequested}});
        // The dialog comes in the frame of the tap, which then has only to show it.
        button->TouchStarted().Add(button, {presenter, &SettingsPresenter::AdSettingsPressed});
    }
    // The buttons share one part, so nothing is left after it.
    return false;
}

} // namespace Quandrel::Games::Vtx::Screens::Settings
