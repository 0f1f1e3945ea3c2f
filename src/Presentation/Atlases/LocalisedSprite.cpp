/*
 * Chooses one translation by comparing the locale with a short table.
 */
#include "Presentation/Atlases/LocalisedSprite.h"

#include <utility>

namespace Quandrel::Games::Vtx {

Sprite ForLocale(const Locale& locale, const LocalisedSprite& sprite) {
    const std::pair<Locale, Sprite> translations[] = {
        {Locale::French, sprite.French},     {Locale::German, sprite.German},   {Locale::Italian, sprite.Italian},
        {Locale::Japanese, sprite.Japanese}, {Locale::Korean, sprite.Korean},   {Locale::PortugueseBR, sprite.Portuguese},
        {Locale::SpanishES, sprite.Spanish}, {Locale::Turkish, sprite.Turkish},
    };

    // English is not in the table. Its own locale therefore matches nothing and reaches the last
    // return, just as an unlisted locale does.
    for (const auto& [language, translation] : translations) {
        if (language == locale) {
            return translation;
        }
    }
    return sprite.English;
}

} // namespace Quandrel::Games::Vtx
