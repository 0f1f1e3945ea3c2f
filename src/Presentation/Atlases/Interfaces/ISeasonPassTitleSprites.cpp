/*
 * Turns a season number or a locale into one sprite of the atlas. The number goes through a switch
 * and the locale through ForLocale, and both draw on the getters that the concrete atlas
 * overrides.
 */
#include "Presentation/Atlases/Interfaces/ISeasonPassTitleSprites.h"

#include "Presentation/Atlases/LocalisedSprite.h"

namespace Quandrel::Games::Vtx {

Sprite ISeasonPassTitleSprites::GetSeasonNumber(int seasonNum) const {
    switch (seasonNum) {
    // Seasons count from one: 7 gives SeasonNumber_7, while 0, -1 and 16 reach the default. A
    // further season needs a getter in the interface and a case here.
    case 1: return SeasonNumber_1();
    case 2: return SeasonNumber_2();
    case 3: return SeasonNumber_3();
    case 4: return SeasonNumber_4();
    case 5: return SeasonNumber_5();
    case 6: return SeasonNumber_6();
    case 7: return SeasonNumber_7();
    case 8: return SeasonNumber_8();
    case 9: return SeasonNumber_9();
    case 10: return SeasonNumber_10();
    case 11: return SeasonNumber_11();
    case 12: return SeasonNumber_12();
    case 13: return SeasonNumber_13();
    case 14: return SeasonNumber_14();
    case 15: return SeasonNumber_15();
    default: return Sprite::None;
    }
}

Sprite ISeasonPassTitleSprites::GetSeasonTitle(const Locale& locale) const {
    // All nine getters run before the locale is compared, whichever one is wanted. The
    // initialisers must keep the order of the fields in LocalisedSprite.
    return ForLocale(locale, {.English = SeasonTitle_EN(),
                              .French = SeasonTitle_FR(),
                              .German = SeasonTitle_DE(),
                              .Italian = SeasonTitle_IT(),
                              .Japanese = SeasonTitle_JP(),
                              .Korean = SeasonTitle_KR(),
                              .Portuguese = SeasonTitle_PTBR(),
                              .Spanish = SeasonTitle_ES(),
                              .Turkish = SeasonTitle_TR()});
}

} // namespace Quandrel::Games::Vtx
