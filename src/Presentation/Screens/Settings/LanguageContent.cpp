#include "Presentation/Screens/Settings/LanguageContent.h"

#include "Presentation/Atlases/Settings.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Settings/SettingsPresenter.h"

namespace Quandrel::Games::Vtx::Screens::Settings {

namespace {

const auto& atlas = Atlases::Settings::Instance;

} // namespace

void LanguageContent::Build(const SettingsModel& model) {
    const Language languages[] = {
        {"englishGB", Locale::EnglishGB, atlas.Language_en_gb()},
        {"englishUS", Locale::EnglishUS, atlas.Language_en_us()},
        {"french", Locale::French, atlas.Language_fr()},
        {"italian", Locale::Italian, atlas.Language_it()},
        {"german", Locale::German, atlas.Language_de()},
        {"spanish", Locale::SpanishES, atlas.Language_es()},
        {"portuguese", Locale::PortugueseBR, atlas.Language_pt_br()},
        {"turkish", Locale::Turkish, atlas.Language_tr()},
        {"korean", Locale::Korean, atlas.Language_ko()},
        {"japanese", Locale::Japanese, atlas.Language_ja()},
    };

    Create_Frame(SettingsPage::Language, atlas.Scene_Language());
    const auto panel = Create_ContentPanel(250);
    for (int index = 0; const Language& language : languages) {
        Create_LanguageButton(panel, language, index++, language.Locale == model.SelectedLocale);
    }
}

void LanguageContent::Create_LanguageButton(const Ref<Control>& panel, const Language& language, int index, bool isCurrent) {
    const int row = index / 2;
    const float x = index % 2 == 0 ? -84 : 84;

    const auto button =
        Image3Patch::Create({.Control = {.Parent = panel,
                                         .Layout = TopCenter().Pivot_MiddleCenter().Offset(x, -32.0f - 46.0f * row).Width(156),
                                         .Name = language.Name},
                             .Interactable = !isCurrent,
                             .Material = commonMat,
                             .Sprites = isCurrent ? atlas.Button_Language_Off() : atlas.Button_Language_On()});
    Image::Create({.Control = {.Parent = button, .Layout = MiddleCenter().Offset(0, -0.5f), .Name = "text"},
                   .Material = commonMat,
                   .Sprite = language.Lettering});

    SwellOnTap(button);
    button->Tapped().Add(this, [this, locale = language.Locale] { presenter->ChangeLanguageRequested(locale); });
}

} // namespace Quandrel::Games::Vtx::Screens::Settings
