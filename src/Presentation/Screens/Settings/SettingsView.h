#pragma once

#include "Presentation/Frame/PopupView.h"
#include "Presentation/Screens/Settings/AccountContent_NotSignedIn.h"
#include "Presentation/Screens/Settings/SettingsModel.h"
#include "Presentation/Screens/Settings/SettingsPage.h"

namespace Quandrel::Games::Vtx::Screens::Settings {

class SettingsPresenter;

class LanguageContent;
class LegalContent;

/// The frame of the settings popup, and the four pages that take turns in it. A page other than the first is made when it is
/// first needed, as its button is pressed or else when it is shown: most visits show one or none of them.
class SettingsView final : public PopupViewOf<SettingsModel, SettingsPresenter> {
public:
    void SwitchTo(SettingsPage page);
    void Prepare(SettingsPage page) { PageOf(page); }

    void SignInSucceeded(AuthProvider provider) { ShowSignedInWith(provider); }
    void DisconnectSucceeded() { ShowSignedInWith(AuthProvider::None); }
    void PrepareToTransitionToTutorial();

private:
    static constexpr const char* AccountPage = "Account_NotSignedIn";
    static constexpr const char* LanguagePage = "Languages";
    static constexpr const char* LegalPage = "Legal";

    Task<> BuildOverFrames() override;
    Task<> OnOpen(bool animate) override;
    /// In the frames after the popup has opened, which have little to do, a few words of their texts each: the pages are
    /// made only as their buttons are pressed, and shaping their words for the first time was most of the making.
    IPromise<> ShapeLaterPagesTexts();
    void CreateHeader() override;
    Ref<Control> CreateContentContainer() override;
    void CreateContent(const Ref<Control>& parent) override;

    /// Its place is among the pages, which keep their order whichever are made first.
    SettingsContent::CreateArgs PageArgs(const char* name, int place) const;
    /// The page, made if it has not been shown yet.
    template <std::derived_from<SettingsContent> T>
    const Ref<T>& Page(Ref<T>& page, const char* name, int place);
    /// The page, made if it has not been shown yet.
    Ref<Control> PageOf(SettingsPage page);
    void ShowSignedInWith(AuthProvider provider);

    Ref<QdMaterial> commonMat;
    Ref<Control> pages;
    int firstPageIndex = 0;
    Ref<AccountContent_NotSignedIn> accountContent_NotSignedIn;
    Ref<LanguageContent> languageContent;
    Ref<LegalContent> legalContent;
    Ref<Control> mainContent;
    Ref<Control> curContent;
};

} // namespace Quandrel::Games::Vtx::Screens::Settings
