#include "Presentation/Screens/Settings/SettingsView.h"

#include "Presentation/Atlases/Settings.h"
#include "Presentation/Audio/BackgroundAudioPlayer.h"
#include "Presentation/Controls/Panels/PopupChrome.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Settings/LanguageContent.h"
#include "Presentation/Screens/Settings/LegalContent.h"
#include "Presentation/Screens/Settings/MainContent.h"
#include "Presentation/Screens/Settings/SettingsPresenter.h"

namespace Quandrel::Games::Vtx::Screens::Settings {

namespace {

const auto& atlas = Atlases::Settings::Instance;

constexpr float MusicFadeTime = 5; // seconds

} // namespace

void SettingsView::PrepareToTransitionToTutorial() {
    BackgroundAudioPlayer().Stop(MusicFadeTime);
}

Task<> SettingsView::BuildOverFrames() {
    commonMat = CreateMaterial(TextureLibrary().Settings(), ShaderStore::AlphaSelfIllum());
    co_await BuildPopupOverFrames({.Size = {atlas.PopUp_Confirmation_TopBar().Size().x, 664}});
}

void SettingsView::CreateHeader() {
    PopupChrome::CreateHeader(this, {.Material = commonMat,
                                     .TopBar = atlas.PopUp_Confirmation_TopBar(),
                                     .Icon = atlas.PopUp_TopLeft_Cog(),
                                     .IconOffset = {15, 5},
                                     .TitleT9nId = "screens.settings.title",
                                     .TitleSpacing = -3,
                                     .CloseButton = atlas.PopUp_CloseBtn(),
                                     .OnClose = {this, &VtxView::Close}});
}

Ref<Control> SettingsView::CreateContentContainer() {
    return PopupChrome::CreateContentContainer(this, atlas.PopUp_Confirmation_TopBar().Size().y);
}

void SettingsView::CreateContent(const Ref<Control>& parent) {
    PopupChrome::CreateBody(parent, commonMat, atlas.PopUp_TileVertical(), atlas.PopUp_Lowerbevel());

    const auto page = [&](const char* name) {
        return SettingsContent::CreateArgs{
            .Control = {.Parent = parent,
                        .Layout = Fill().Rect(2, 0, 2, atlas.PopUp_Lowerbevel().Size().y).Pivot_TopCenter(),
                        .Name = name},
            .Material = commonMat,
            .Presenter = presenter};
    };
    mainContent = SettingsContent::Create<MainContent>(page("Main"), *model);
    accountContent_NotSignedIn = SettingsContent::Create<AccountContent_NotSignedIn>(page("Account_NotSignedIn"), *model);
    languageContent = SettingsContent::Create<LanguageContent>(page("Languages"), *model);
    legalContent = SettingsContent::Create<LegalContent>(page("Legal"), *model);

    accountContent_NotSignedIn->Disable();
    languageContent->Disable();
    legalContent->Disable();
    curContent = mainContent;
}

void SettingsView::SwitchTo(const Ref<Control>& content) {
    curContent->Disable();
    curContent = content;
    curContent->Enable();
}

void SettingsView::ShowSignedInWith(AuthProvider provider) {
    if (accountContent_NotSignedIn->Enabled()) {
        accountContent_NotSignedIn->ShowSignedInWith(provider);
    }
}

} // namespace Quandrel::Games::Vtx::Screens::Settings
