/*
 * Requires an atlas to supply the season lettering and numbers, and gives callers two lookups over
 * them. The lookups are not virtual, so each atlas shares the same choice and differs only in its
 * sprites.
 */
#pragma once

#include "Presentation/Atlases/Sprites.h"
#include "Quandrel.Core/Localisation/Locale.h"

namespace Quandrel::Games::Vtx {

/// The word "season" in each language, and the number of each season.
class ISeasonPassTitleSprites {
public:
    virtual ~ISeasonPassTitleSprites() = default;

    // Pure, unlike the badges in ISeasonBadgeSprites: an atlas that leaves out one of the fifteen
    // stays abstract. A new number added here must therefore be supplied by each concrete atlas.
    virtual Sprite SeasonNumber_1() const = 0;
    virtual Sprite SeasonNumber_2() const = 0;
    virtual Sprite SeasonNumber_3() const = 0;
    virtual Sprite SeasonNumber_4() const = 0;
    virtual Sprite SeasonNumber_5() const = 0;
    virtual Sprite SeasonNumber_6() const = 0;
    virtual Sprite SeasonNumber_7() const = 0;
    virtual Sprite SeasonNumber_8() const = 0;
    virtual Sprite SeasonNumber_9() const = 0;
    virtual Sprite SeasonNumber_10() const = 0;
    virtual Sprite SeasonNumber_11() const = 0;
    virtual Sprite SeasonNumber_12() const = 0;
    virtual Sprite SeasonNumber_13() const = 0;
    virtual Sprite SeasonNumber_14() const = 0;
    virtual Sprite SeasonNumber_15() const = 0;

    virtual Sprite SeasonTitle_EN() const = 0;
    virtual Sprite SeasonTitle_FR() const = 0;
    virtual Sprite SeasonTitle_DE() const = 0;
    virtual Sprite SeasonTitle_IT() const = 0;
    virtual Sprite SeasonTitle_JP() const = 0;
    virtual Sprite SeasonTitle_KR() const = 0;
    // Offered by GetSeasonTitle for Locale::PortugueseBR, just as the ES title is for
    // Locale::SpanishES.
    virtual Sprite SeasonTitle_PTBR() const = 0;
    virtual Sprite SeasonTitle_ES() const = 0;
    virtual Sprite SeasonTitle_TR() const = 0;

    /// The empty sprite for a season that has no number.
    Sprite GetSeasonNumber(int seasonNum) const;
    // Gives the English title when ForLocale finds no match.
    Sprite GetSeasonTitle(const Locale& locale) const;
};

} // namespace Quandrel::Games::Vtx
