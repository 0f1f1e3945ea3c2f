#pragma once

#include "Domain.Static/Models/SpecialPack.h"
#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningReturnTarget.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Games.Core/Commerce/Money.h"

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx {
class CurrencyTray;
class ProfileTray;
class TokenDoublerPanel;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion {

/// The counters that the screen under an offer lends as landing points.
struct SpecialPackConversionRewardTarget {
    Ref<CurrencyTray> FirmCurrencyTray;
    Ref<CurrencyTray> HardCurrencyTray;
    Ref<Vtx::ProfileTray> ProfileTray;
    Ref<CurrencyTray> SoftCurrencyTray;
    Ref<Vtx::TokenDoublerPanel> TokenDoublerPanel;

    template <class TView>
    static SpecialPackConversionRewardTarget Of(const Ref<TView>& view) {
        return {view->FirmCurrencyTray(), view->HardCurrencyTray(), view->ProfileTray(), view->SoftCurrencyTray(),
                view->TokenDoublerPanel()};
    }
};

/// What it takes to sell a special pack, whichever popup shows it.
struct SpecialOfferModel {
    SpecialPackType PackId{};
    /// None in a popup that does not lead on to a power pack's opening.
    std::optional<PowerPackOpening::PowerPackOpeningReturnTarget> PowerPackOpeningReturnTarget;
    std::optional<Money> Price; ///< None until the store has given one.
    std::string ProductId;
    SpecialPackConversionRewardTarget RewardTarget;
};

} // namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion
