#pragma once

#include "Application/UseCases/Summaries/StorePurchaseSummaries.h"
#include "Presentation/Frame/ServiceAccess.h"
#include "Presentation/Screens/SpecialPackConversion/SpecialOfferModel.h"

#include <optional>
#include <variant>

namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion {

struct WelcomeSpecialPackConversionModel {
    int AmountCoins = 0;
    int AmountCredits = 0;
    int AmountTokenDoublers = 0;
};

struct StarPackSpecialPackConversionModel {
    int AmountCredits = 0;
    int AmountGems = 0;
    PowerPackType PowerPack{};
};

/// The offer of the welcome pack or the star pack. The contents decide the popup's layout.
struct SpecialPackConversionModel : SpecialOfferModel {
    std::variant<WelcomeSpecialPackConversionModel, StarPackSpecialPackConversionModel> Contents;
};

class SpecialPackConversionModelBuilder final : public ModelBuilder {
public:
    /// Throws unless the pack is one of the two, and on offer.
    SpecialPackConversionModel Build(SpecialPackType specialPackType, const SpecialPackConversionRewardTarget& target,
                                     PowerPackOpening::PowerPackOpeningReturnTarget returnTarget) const;
};

/// What a bought pack gave. The balances leave out what its power pack holds.
struct SpecialPackConversionPurchaseSucceededModel {
    Vtx::AvatarId AvatarId{};
    UpdatedField<int> FirmBalance;
    UpdatedField<int> HardBalance;
    UpdatedField<int> SoftBalance;
    UpdatedField<int> TokenDoublerBalance;
    std::optional<PowerPackType> PowerPack;

    static SpecialPackConversionPurchaseSucceededModel From(const UserPurchasesSpecialPackSummary& summary);
};

} // namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion
