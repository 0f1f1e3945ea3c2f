/*
 * Builds the language page part by part: the shared frame first, then the language buttons in
 * groups of four. MakePart works out its group from the part number alone, so it keeps no count of
 * its own and relies on MakeNextPart to hand it the numbers in order from 0. A tap passes the
 * button's locale to the presenter, while the button of the locale in use is drawn as off and is
 * not interactable.
 */
#include "Presentation/Screens/Settings/LanguageContent.h"

#include "Presentation/Atlases/Settings.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Settings/SettingsPresenter.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace Quandrel::Games::Vtx::Screens::Settings {

namespace {

const auto& atlas = Atlases::Settings::Instance;

/// About a frame's worth of making.
constexpr std::size_t ButtonsAPart = 4;

} // namespace

bool LanguageContent::MakePart(int part, const SettingsModel& model) {
    if (part < FrameParts) {
        Create_FramePart(part, SettingsPage::Language, atlas.Scene_Language(), 250);
        return true;
    }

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

    // Ten languages take three parts after the frame: indices 0 to 3, then 4 to 7, then 8 and 9,
    // where the minimum cuts the end from 12 to 10.
    const std::size_t first = static_cast<std::size_t>(part - FrameParts) * ButtonsAPart;
    const std::size_t end = std::min(first + ButtonsAPart, std::size(languages));
    for (std::size_t index = first; index < end; ++index) {
        const Language& language = languages[index];
        Create_LanguageButton(language, static_cast<int>(index), language.Locale == model.SelectedLocale);
    }
    // False on the part that reaches the last language, so that no empty part follows: 4 and 8 are
    // below 10, 10 is not.
    return end < std::size(languages);
}

void LanguageContent::Create_LanguageButton(const Language& language, int index, bool isCurrent) {
    // Even indices go left and odd ones right. Index 5 gives row 2, x 84 and y -32 - 46 * 2 =
    // -124.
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
    // The locale is copied into the handler, because `language` refers to an array that is gone
    // once MakePart returns.
    button->Tapped().Add(this, [this, locale = language.Locale] { presenter->ChangeLanguageRequested(locale); });
}

} // namespace Quandrel::Games::Vtx::Screens::Settings
